#pragma once

#include "support/FastTicker.h"
#include "support/FixedClock.h"
#include "support/MemoryPasswords.h"

#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "ui/league/LeagueWiring.h"
#include "ui/league/SyncedLeague.h"
#include "ui/main/frmQuorvel.h"
#include "ui/page/PageWiring.h"
#include "ui/standings/HistoryWiring.h"

#include <QTest>

#include <chrono>
#include <memory>

// The real program over the chat client that WADAPI_SOCKET names: the
// plug-in library, the link, the main window, the game, its history and the
// players' page (served as the folder's quorvel-page.ini says) and the
// league (sent as the folder's quorvel-league.ini says) in a program folder,
// with fast timers and a fixed clock. Test classes derive from it.
class LiveProgram {
public:
    quorvel::GameState state;
    FixedClock clock;
    std::unique_ptr<quorvel::WadapiLibrary> library;
    std::unique_ptr<quorvel::WApi> link;
    std::unique_ptr<quorvel::frmQuorvel> window;
    std::unique_ptr<quorvel::GameHost> game;
    std::unique_ptr<quorvel::HistoryWiring> history;
    std::unique_ptr<quorvel::PageWiring> page;
    MemoryPasswords passwords;
    std::unique_ptr<quorvel::SyncedLeague> league;
    std::unique_ptr<quorvel::LeagueWiring> leagueWiring;

    // A fresh program; the window can be set up before StartProgram.
    void BuildProgram(const QString& programFolder) {
        CloseProgram();
        state = quorvel::GameState{};
        timer1 = std::make_unique<FastTicker>();
        secondTimer = std::make_unique<FastTicker>();
        library = std::make_unique<quorvel::WadapiLibrary>();
        link = std::make_unique<quorvel::WApi>(*library);
        link->SetCaptureTimeout(std::chrono::seconds(2));
        window = std::make_unique<quorvel::frmQuorvel>();
        game = std::make_unique<quorvel::GameHost>(state, *window, *link,
                                                   quorvel::GameEnvironment{programFolder, *timer1,
                                                                            *secondTimer, clock,
                                                                            [] { return false; }});
        window->Attach(*game);
        history = std::make_unique<quorvel::HistoryWiring>(*window, *game, programFolder, clock);
        page =
            std::make_unique<quorvel::PageWiring>(*window, *game, *history, programFolder, clock);
        league = std::make_unique<quorvel::SyncedLeague>(history->Records());
        leagueWiring = std::make_unique<quorvel::LeagueWiring>(*window, *history, *league,
                                                               passwords, programFolder);
    }

    // The window's load step, and the window shown.
    void StartProgram() {
        QCOMPARE(game->Load(), quorvel::GameHost::LoadResult::Running);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The unload step, then everything gone in the order it was built.
    void CloseProgram() {
        if (game)
            game->Unload();
        leagueWiring.reset();
        league.reset();
        page.reset();
        history.reset();
        game.reset();
        window.reset();
        link.reset();
        library.reset();
        timer1.reset();
        secondTimer.reset();
    }

private:
    std::unique_ptr<FastTicker> timer1;
    std::unique_ptr<FastTicker> secondTimer;
};
