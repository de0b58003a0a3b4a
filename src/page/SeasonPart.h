#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

namespace quorvel {

// One line of the season's standings, as the page shows it between games.
struct SeasonRow {
    int place = 0;
    QString name;
    QString points; // as the room is told it
    int wins = 0;
};

// The rows of the places 1 to 10 (a tie at the tenth brings all of its
// players): [{"place":1,"name":"Ann","points":"42","wins":3}, ...].
QJsonArray SeasonPart(const QList<SeasonRow>& rows);

} // namespace quorvel
