#pragma once

#include <QByteArrayView>
#include <QString>

#include <span>

namespace quorvel {

// The only paths the server answers with a file, each a resource built into
// the program: a request's path is looked up here, byte for byte, and never
// reaches the file system.
struct PageFile {
    QByteArrayView path;
    QString resource;
    QByteArrayView type;
};

std::span<const PageFile> PageFiles();
const PageFile* FindPageFile(QByteArrayView path);

// Where a page opens its feed.
inline constexpr QByteArrayView kFeedPath = "/ws";

} // namespace quorvel
