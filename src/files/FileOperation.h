#pragma once

#include "FileOutcome.h"

#include <QString>

#include <functional>

namespace quorvel {

class LineReader;
class LineWriter;

// The whole file at path, handed to read line by line, as one operation. A
// host may have written it in any editor: see FromEditedText.
[[nodiscard]] FileOutcome LoadLines(FileTask task, const QString& path,
                                    const std::function<FileError(LineReader&)>& read);

// The bytes saved at path in one step, as one operation whose failure names
// the file shownName.
[[nodiscard]] FileOutcome SaveBytes(const QString& path, const QString& shownName,
                                    const QByteArray& bytes);

// The lines that write puts out, saved at path in one step, as one operation
// whose failure names the file shownName.
[[nodiscard]] FileOutcome SaveLines(const QString& path, const QString& shownName,
                                    const std::function<void(LineWriter&)>& write);

} // namespace quorvel
