#include "FileOperation.h"

#include "FileBytes.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "codec/EditedText.h"

namespace quorvel {

FileOutcome LoadLines(FileTask task, const QString& path,
                      const std::function<FileError(LineReader&)>& read) {
    QByteArray bytes;
    FileError error = ReadFileBytes(path, bytes);
    if (!error.IsError()) {
        LineReader in(FromEditedText(bytes));
        error = read(in);
    }
    return {task, path, error};
}

FileOutcome SaveLines(const QString& path, const QString& shownName,
                      const std::function<void(LineWriter&)>& write) {
    LineWriter out;
    write(out);
    return {FileTask::Write, shownName, WriteFileBytes(path, out.Bytes())};
}

} // namespace quorvel
