/*
 * Writes the lines already in the room to a file or to standard output, then follows the room's
 * shown signal for later ones.
 */
#include "TranscriptFile.h"

#include "Room.h"

#include <cstdio>

namespace room {

TranscriptFile::TranscriptFile(Room& chatRoom, QObject* parent) : QObject(parent), room(chatRoom) {}

bool TranscriptFile::Open(const QString& path, QString* error) {
    const bool opened = path.isEmpty() ? file.open(stdout, QIODevice::WriteOnly)
                                       : (file.setFileName(path),
                                          file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened) {
        *error = file.errorString();
        return false;
    }
    // The backlog is written before connecting, so old lines precede new ones and none is written
    // twice.
    for (const QString& line : room.Transcript())
        Write(line);
    connect(&room, &Room::shown, this, &TranscriptFile::Write);
    return true;
}

void TranscriptFile::Write(const QString& line) {
    file.write((line + QStringLiteral("\r\n")).toUtf8());
    file.flush();
}

} // namespace room
