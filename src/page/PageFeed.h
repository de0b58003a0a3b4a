#pragma once

#include "game/host/GameEvents.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace quorvel {

struct GameState;

// One line of the season's standings, as the page shows it between games.
struct SeasonRow {
    int place = 0;
    QString name;
    QString points; // as the room is told it
    int wins = 0;
};

// What the players' page knows of the game: built from the game's moments,
// whole for a page that opens (the snapshot) and as changes for the pages
// open. It holds no answer's text, nor who sent what, before Count Down
// closes the question.
class PageFeed : public GameEvents {
public:
    using Send = std::function<void(const QByteArray& message)>;
    using Season = std::function<QList<SeasonRow>()>;

    PageFeed(const GameState& state, Send send, Season season);

    QByteArray Snapshot() const;

private:
    const GameState& state;
    Send send;
    Season season;
};

} // namespace quorvel
