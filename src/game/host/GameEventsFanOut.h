/*
 * Passes one call on to a list of receivers. Each override names its own base-class member and
 * hands it with the arguments to ToEach, which calls that member on the receivers one after
 * another, in the caller's own call. With no receivers added, a moment passes without effect.
 */
#pragma once

#include "GameEvents.h"

#include <vector>

namespace quorvel {

// Hands each of the game's moments to everything that keeps track of them
// (the history, the players' page), in the order they were added.
class GameEventsFanOut : public GameEvents {
public:
    // Only the address is kept, so the receiver must outlive the calls made here. One added twice
    // is told twice.
    void Add(GameEvents& events) { sinks.push_back(&events); }

    void QuestionsLoaded(const GameState& state) override {
        ToEach(&GameEvents::QuestionsLoaded, state);
    }
    void GameStarted(const GameState& state) override { ToEach(&GameEvents::GameStarted, state); }
    void QuestionAsked(const GameState& state) override {
        ToEach(&GameEvents::QuestionAsked, state);
    }
    void AnswersCounted(const GameState& state) override {
        ToEach(&GameEvents::AnswersCounted, state);
    }
    void QuestionClosed(const GameState& state) override {
        ToEach(&GameEvents::QuestionClosed, state);
    }
    void ResultsPosted(const GameState& state) override {
        ToEach(&GameEvents::ResultsPosted, state);
    }
    void PlayersCorrected(const GameState& state) override {
        ToEach(&GameEvents::PlayersCorrected, state);
    }
    void PlacesAwarded(const GameState& state, int places) override {
        ToEach(&GameEvents::PlacesAwarded, state, places);
    }
    void RaffleModeSwitched(const GameState& state) override {
        ToEach(&GameEvents::RaffleModeSwitched, state);
    }
    void RaffleDrawn(const GameState& state) override { ToEach(&GameEvents::RaffleDrawn, state); }
    void RaffleLeft(const GameState& state) override { ToEach(&GameEvents::RaffleLeft, state); }
    void GameRecovered(const GameState& state, const GameLogContent& log) override {
        ToEach(&GameEvents::GameRecovered, state, log);
    }
    void GameSetAside(const GameState& state) override { ToEach(&GameEvents::GameSetAside, state); }
    void GameCleared(const GameState& state) override { ToEach(&GameEvents::GameCleared, state); }

private:
    // A moment added to GameEvents needs an override here too, or its empty base body swallows it.
    // PlacesAwarded with places 3 arrives as args (state, 3) and goes to each sink as that pair.
    template <typename Moment, typename... Args> void ToEach(Moment moment, const Args&... args) {
        // A receiver must not call Add from inside a moment: push_back may move the vector's
        // storage under this loop.
        for (GameEvents* sink : sinks)
            (sink->*moment)(args...);
    }

    std::vector<GameEvents*> sinks;
};

} // namespace quorvel
