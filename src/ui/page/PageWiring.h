#pragma once

#include "page/PageFeed.h"
#include "pageserver/PageServer.h"

#include <QList>
#include <QPointer>

namespace quorvel {

class Clock;
class GameHost;
class HistoryWiring;
class frmPlayersPage;
class frmQuorvel;

// Wires the players' page to the game: the feed kept up to date from the
// game's moments, its messages pushed through the server, the season's
// standings from the history, and View > Players' Page.... The page is served
// from the start when quorvel-page.ini says so; a port that cannot be opened
// is told in the window and the status line, and the game goes on.
class PageWiring {
public:
    // After the history's wiring, so the season is up to date when the feed
    // is told of a question closed.
    PageWiring(frmQuorvel& window, GameHost& game, HistoryWiring& history,
               const QString& programFolder, const Clock& clock);
    ~PageWiring();

    void PlayersPageClick();

    frmPlayersPage& PlayersPageWindow() const;
    PageServer& Server() { return server; }

private:
    HistoryWiring& history;
    const Clock& clock;
    PageServer server;
    PageFeed feed;
    QPointer<frmPlayersPage> page;
};

} // namespace quorvel
