#pragma once

#include "FileError.h"
#include "FileFailureText.h"

#include <QString>

#include <functional>

namespace quorvel {

class FileUi;
class LineReader;
class LineWriter;

// Whether the operation shows the hourglass itself, or runs inside a step
// that sets the pointer on its own.
enum class Hourglass { Show, Keep };

// Runs one file operation on the file named fileName and, when it fails,
// tells the host in the task's message box. Gives the operation's result.
FileError RunFileOperation(FileUi& ui, FileTask task, const QString& fileName,
                           const std::function<FileError()>& operation,
                           Hourglass hourglass = Hourglass::Show);

// The whole file at path, handed to read line by line, as one operation.
FileError LoadLines(FileUi& ui, FileTask task, const QString& path,
                    const std::function<FileError(LineReader&)>& read);

// The lines that write puts out, saved at path in one step, as one operation
// whose failure box names the file shownName.
FileError SaveLines(FileUi& ui, const QString& path, const QString& shownName,
                    const std::function<void(LineWriter&)>& write,
                    Hourglass hourglass = Hourglass::Show);

} // namespace quorvel
