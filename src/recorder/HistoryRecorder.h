#pragma once

#include "game/host/GameEvents.h"
#include "history/GameRecord.h"

#include <optional>

namespace quorvel {

class Clock;
class History;

// Keeps the running game in the history: it enters at its first closed
// question and is brought up to date by every Count Down, by Finish and by
// every raffle left behind; a recovered game goes on in the record of the
// game its log began. A game put aside by New Game keeps its record as it
// stands. The game log stays the record that Recover reads.
class HistoryRecorder : public GameEvents {
public:
    HistoryRecorder(History& history, const Clock& clock);

    void GameStarted(const GameState& state) override;
    void QuestionClosed(const GameState& state) override;
    void PlacesAwarded(const GameState& state, int places) override;
    void RaffleLeft(const GameState& state) override;
    void GameRecovered(const GameState& state, const GameLogContent& log) override;
    void GameSetAside(const GameState& state) override;

private:
    // The game as its log holds it, for a history that lacks it.
    GameBackfill LogBackfill() const;

    History& history;
    const Clock& clock;
    std::optional<GameHeader> header; // of the game running
    QString logPath;
};

} // namespace quorvel
