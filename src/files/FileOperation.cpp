#include "FileOperation.h"

#include "FileBytes.h"
#include "FileUi.h"
#include "LineReader.h"
#include "LineWriter.h"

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

FileError LoadLines(FileUi& ui, FileTask task, const QString& path,
                    const std::function<FileError(LineReader&)>& read) {
    return RunFileOperation(ui, task, path, [&] {
        QByteArray bytes;
        if (const FileError error = ReadFileBytes(path, bytes); error.IsError())
            return error;
        LineReader in(bytes);
        return read(in);
    });
}

FileError SaveLines(FileUi& ui, const QString& path, const QString& shownName,
                    const std::function<void(LineWriter&)>& write, Hourglass hourglass) {
    const auto save = [&] {
        LineWriter out;
        write(out);
        return WriteFileBytes(path, out.Bytes());
    };
    return RunFileOperation(ui, FileTask::Write, shownName, save, hourglass);
}

} // namespace quorvel
