/*
 * Joins whole-file byte access to line-wise reading and writing, and wraps each result in a
 * FileOutcome. Loading calls read only once the bytes are in.
 */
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

FileOutcome SaveBytes(const QString& path, const QString& shownName, const QByteArray& bytes) {
    return {FileTask::Write, shownName, WriteFileBytes(path, bytes)};
}

FileOutcome SaveLines(const QString& path, const QString& shownName,
                      const std::function<void(LineWriter&)>& write) {
    // Lines gather in memory, so the file is untouched until write has returned; shownName only
    // labels the outcome.
    LineWriter out;
    write(out);
    return SaveBytes(path, shownName, out.Bytes());
}

} // namespace quorvel
