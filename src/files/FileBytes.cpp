#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvel {
namespace {

FileError ReadOpenFailure(const QString& path) {
    if (path.isEmpty())
        return FileError::BadFileName();
    const QFileInfo info(path);
    if (!info.dir().exists())
        return FileError::PathNotFound();
    if (!info.exists())
        return FileError::FileNotFound();
    return FileError::PathAccess();
}

// Never "File not found": writers pass that one over silently, and a folder
// that refuses a new file must still be reported.
FileError WriteOpenFailure(const QString& path) {
    if (!QFileInfo(path).dir().exists())
        return FileError::PathNotFound();
    return FileError::PathAccess();
}

FileError WriteFailure(const QFileDevice& file) {
    if (file.error() == QFileDevice::ResourceError)
        return FileError::DiskFull();
    return FileError::DeviceIo();
}

} // namespace

FileError ReadFileBytes(const QString& path, QByteArray& bytes) {
    // Only plain files: a device or a pipe named in a settings file could
    // never be read to its end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ReadOpenFailure(path);
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError::DeviceIo();
    return {};
}

FileError WriteFileBytes(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return FileError::BadFileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOpenFailure(path);
    // commit() alone can report success after its last buffered write failed
    // and leave a cut-off file; a failed flush must cancel the save instead.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const FileError failure = WriteFailure(file);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return WriteFailure(file);
    return {};
}

} // namespace quorvel
