#pragma once

namespace quorvel {

struct GameState;
struct GameLogContent;

// The moments of a game that something outside the game keeps track of
// (the history of games, the players' page). The game calls them as they
// happen, after the game log has been written; they change nothing in the
// game. Each does nothing unless overridden.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // Load has read the question file.
    virtual void QuestionsLoaded(const GameState&) {}
    // Start has announced the game and written the log's header.
    virtual void GameStarted(const GameState&) {}
    // Ask has posted the question, the first time or again.
    virtual void QuestionAsked(const GameState&) {}
    // The answers of the open question have been counted again: Get Answers
    // has taken the chat's into the player table, Remove has taken one out,
    // or Count Down has begun its countdown (countdownActive). They stay the
    // players' own until the question is closed.
    virtual void AnswersCounted(const GameState&) {}
    // Count Down has tallied and scored the question and logged its block;
    // the tally is still in lower case and the answers are still there.
    virtual void QuestionClosed(const GameState&) {}
    // Count Down's result lines are in the room; the question's answers are
    // still there.
    virtual void ResultsPosted(const GameState&) {}
    // The host has corrected the players: Add .1 or Delete Player.
    virtual void PlayersCorrected(const GameState&) {}
    // Finish has awarded the places 1 to places.
    virtual void PlacesAwarded(const GameState&, int /*places*/) {}
    // The Raffle button has gone over to raffle mode or back to the game.
    virtual void RaffleModeSwitched(const GameState&) {}
    // Draw or Redraw has drawn the raffle's winner and announced him.
    virtual void RaffleDrawn(const GameState&) {}
    // The host has moved on from a raffle, drawn or found without a winner.
    virtual void RaffleLeft(const GameState&) {}
    // Recover has rebuilt the game from its log.
    virtual void GameRecovered(const GameState&, const GameLogContent&) {}
    // New Game puts the game aside as it stands, before clearing it: the
    // next game is another one. Its log stays for Recover.
    virtual void GameSetAside(const GameState&) {}
    // New Game has cleared the game: everything is as start-up left it.
    virtual void GameCleared(const GameState&) {}
};

} // namespace quorvel
