#pragma once

#include "FileError.h"
#include "FileFailureText.h"

#include <QString>

#include <functional>

namespace quorvel {

class FileUi;

// Whether the operation shows the hourglass itself, or runs inside a step
// that sets the pointer on its own.
enum class Hourglass { Show, Keep };

// Runs one file operation on the file named fileName and, when it fails,
// tells the host in the task's message box. Gives the operation's result.
FileError RunFileOperation(FileUi& ui, FileTask task, const QString& fileName,
                           const std::function<FileError()>& operation,
                           Hourglass hourglass = Hourglass::Show);

} // namespace quorvel
