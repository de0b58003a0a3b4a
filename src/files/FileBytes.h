#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

// A whole file in one read. A missing file fails with "File not found".
[[nodiscard]] FileError ReadFileBytes(const QString& path, QByteArray& bytes);

// Replaces the file in one step: a write that fails or is cut short leaves
// the old file as it was.
[[nodiscard]] FileError WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace quorvel
