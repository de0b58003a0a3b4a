#pragma once

#include <QFile>
#include <QObject>
#include <QString>

namespace room {

class Room;

// The host's view of the room written as it grows, one CR LF line at a time,
// so that a reader sees every line as soon as it is shown.
class TranscriptFile : public QObject {
public:
    explicit TranscriptFile(Room& room, QObject* parent = nullptr);

    // An empty path writes to standard output. The lines shown so far come first.
    bool Open(const QString& path, QString* error);

private:
    void Write(const QString& line);

    Room& room;
    QFile file;
};

} // namespace room
