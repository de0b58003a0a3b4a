#pragma once

#include "game/rules/RoomPoster.h"

#include <QStringList>

// Records what an announcement posts and how it paces it, in order: each
// line as it is, each pause as "<pause n>".
class RecordingPoster : public quorvel::RoomPoster {
public:
    QStringList events;

    void Post(const QString& line) override { events << line; }
    void Pause(qint16 units) override { events << PauseOf(units); }

    static QString PauseOf(qint16 units) { return QStringLiteral("<pause %1>").arg(units); }

    // The lines alone, without the pauses.
    QStringList Lines() const {
        QStringList lines;
        for (const QString& event : events) {
            if (!event.startsWith(QLatin1String("<pause ")))
                lines << event;
        }
        return lines;
    }
};
