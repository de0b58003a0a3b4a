#pragma once

#include "support/FastTicker.h"
#include "support/FixedClock.h"

#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "link/WApi.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <memory>

// The game's handlers over a chat library and a window of the test's choice,
// in a fresh temporary program folder with fast timers and a fixed clock.
// Test classes derive from it and call Build from init().
class HostRig {
public:
    std::unique_ptr<QTemporaryDir> folder;
    quorvel::GameState state;
    FastTicker timer1;
    FastTicker secondTimer;
    FixedClock clock;
    bool anotherInstance = false;
    // The raffle's chance; the clock-seeded generator when null.
    quorvel::RandomSource* raffleRandom = nullptr;
    // Told of the game's moments when set.
    quorvel::GameEvents* events = nullptr;
    std::unique_ptr<quorvel::WApi> link;
    std::unique_ptr<quorvel::GameHost> game;

    void Build(quorvel::PluginLibrary& library, quorvel::MainView& view) {
        game.reset();
        folder = std::make_unique<QTemporaryDir>();
        state = quorvel::GameState{};
        anotherInstance = false;
        link = std::make_unique<quorvel::WApi>(library, [] { return QStringLiteral("quorvel"); });
        NewGame(view, folder->path());
    }

    // Build, with a short wait for the chat text, and the window's load step.
    void BuildLoaded(quorvel::PluginLibrary& library, quorvel::MainView& view) {
        Build(library, view);
        link->SetCaptureTimeout(std::chrono::milliseconds(100));
        QCOMPARE(game->Load(), quorvel::GameHost::LoadResult::Running);
    }

    // The handlers again over the same state and link, in another folder.
    void NewGame(quorvel::MainView& view, const QString& programFolder) {
        game = std::make_unique<quorvel::GameHost>(
            state, view, *link,
            quorvel::GameEnvironment{programFolder, timer1, secondTimer, clock,
                                     [this] { return anotherInstance; }, raffleRandom});
        if (events)
            game->AddEvents(*events);
    }
};
