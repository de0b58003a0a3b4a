#include "FileOperation.h"

#include "FileUi.h"

namespace quorvel {

FileError RunFileOperation(FileUi& ui, FileTask task, const QString& fileName,
                           const std::function<FileError()>& operation, Hourglass hourglass) {
    if (hourglass == Hourglass::Show)
        ui.SetPointer(Pointer::Hourglass);
    const FileError error = operation();
    if (hourglass == Hourglass::Show)
        ui.SetPointer(Pointer::Default);
    if (error.IsError()) {
        const FailureMessage message = FailureMessageFor(task, error, fileName);
        ui.ShowMessage(message.text, message.title);
    }
    return error;
}

} // namespace quorvel
