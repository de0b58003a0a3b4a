#pragma once

namespace quorvel {

struct GameState;
struct GameLogContent;

// The moments of a game that something outside the game keeps track of
// (the history of games). The game calls them as they happen, after the
// game log has been written; they change nothing in the game. Each does
// nothing unless overridden.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // Start has announced the game and written the log's header.
    virtual void GameStarted(const GameState&) {}
    // Count Down has tallied and scored the question and logged its block;
    // the tally is still in lower case and the answers are still there.
    virtual void QuestionClosed(const GameState&) {}
    // Finish has awarded the places 1 to places.
    virtual void PlacesAwarded(const GameState&, int /*places*/) {}
    // The host has moved on from a raffle, drawn or found without a winner.
    virtual void RaffleLeft(const GameState&) {}
    // Recover has rebuilt the game from its log.
    virtual void GameRecovered(const GameState&, const GameLogContent&) {}
    // New Game puts the game aside as it stands, before clearing it: the
    // next game is another one. Its log stays for Recover.
    virtual void GameSetAside(const GameState&) {}
};

} // namespace quorvel
