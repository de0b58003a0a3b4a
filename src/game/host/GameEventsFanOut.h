#pragma once

#include "GameEvents.h"

#include <vector>

namespace quorvel {

// Hands each of the game's moments to everything that keeps track of them
// (the history, the players' page), in the order they were added.
class GameEventsFanOut : public GameEvents {
public:
    void Add(GameEvents& events) { sinks.push_back(&events); }

    void GameStarted(const GameState& state) override {
        for (GameEvents* sink : sinks)
            sink->GameStarted(state);
    }
    void QuestionClosed(const GameState& state) override {
        for (GameEvents* sink : sinks)
            sink->QuestionClosed(state);
    }
    void PlacesAwarded(const GameState& state, int places) override {
        for (GameEvents* sink : sinks)
            sink->PlacesAwarded(state, places);
    }
    void RaffleLeft(const GameState& state) override {
        for (GameEvents* sink : sinks)
            sink->RaffleLeft(state);
    }
    void GameRecovered(const GameState& state, const GameLogContent& log) override {
        for (GameEvents* sink : sinks)
            sink->GameRecovered(state, log);
    }
    void GameSetAside(const GameState& state) override {
        for (GameEvents* sink : sinks)
            sink->GameSetAside(state);
    }

private:
    std::vector<GameEvents*> sinks;
};

} // namespace quorvel
