#pragma once

#include "files/StoredSettings.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The one store shared by every window and operation for the whole run.
// Tables are fixed in size; entries live from index 1 up to the count kept
// beside them (the substitutions use 0 to 9). Flags are bools; the files'
// 0/-1 and True/False stay where the files are read and written.

namespace quorvel {

constexpr int kMaxQuestions = 50;
constexpr int kMaxPlayers = 127;
constexpr int kMaxRemovedAnswers = 50;

// What the game buttons mean at the moment: every handler branches on it.
enum class GamePhase { NoQuestions, QuestionsLoaded, GameRunning, Raffle };

// Which answer of a player counts. The values are the codes of the settings
// file, where the mode is kept.
enum class AnswerMode : qint16 { First = 1, Last = 2, Flagged = 3 };

// The mode that a settings code stands for: any code but First's and Last's
// counts flagged answers, as the rule line posted for it says.
constexpr AnswerMode AnswerModeOf(qint16 code) {
    if (code == qint16(AnswerMode::First) || code == qint16(AnswerMode::Last))
        return AnswerMode(code);
    return AnswerMode::Flagged;
}

struct PlayerEntry {
    QString name;
    QString answer;
    qint16 points = 0;
    float score = 0.0f;
    bool removalNotified = false; // told this question that his answer was removed
};

struct TallyEntry {
    QString answer;
    qint16 count = 0;
};

// One entrant of a raffle draw, copied from the player table.
struct RaffleEntry {
    QString name;
    bool drawn = false; // drawn already, or left out of the draw
};

struct RaffleWinner {
    QString name;
    QString prize;
};

struct PlaceWinner {
    QString winner;
    QString prize;
};

// The settings, the macros and the prize lists are the files' own records,
// held here as they are, so a file is read straight into the tables in use.
struct GameState : StoredSettings {
    // Game flow
    GamePhase gamePhase = GamePhase::NoQuestions;
    std::array<QString, kMaxQuestions + 1> questions{};
    qint16 questionCount = 0;
    qint16 currentQuestion = 0;
    std::array<bool, kMaxQuestions + 1> questionAsked{}; // closed by its countdown
    qint16 questionNumber = 0;
    QString questionFilePath;
    QString hostName;
    QString logFilePath;
    qint16 elapsedSeconds = 0;
    bool countdownActive = false;
    // The next Ask announces the question under the running number; after
    // that, until a countdown closes it, Ask repeats it under the same number.
    bool firstAsking = true;
    // Scores (Winners in raffle mode) may list: shut while a question is out.
    bool scoresListOpen = false;
    // Start or Recover has opened a game: Load and Recover stay shut until
    // New Game puts it aside.
    bool gameStarted = false;

    // Players and answers
    std::array<PlayerEntry, kMaxPlayers + 1> players{};
    qint16 playerCount = 0;
    std::array<TallyEntry, kMaxPlayers + 1> answerTally{};
    qint16 tallyPointer = 0;
    qint16 answerCount = 0;
    std::array<QString, kMaxRemovedAnswers + 1> removedAnswers{};
    qint16 removedAnswerCount = 0;

    // Finish
    std::array<PlaceWinner, kMaxPlaces + 1> placeWinners{};
    bool gameFinished = false; // the places have been awarded

    // Raffle
    std::array<bool, kMaxRafflePrizes + 1> raffleAwarded{};
    qint16 shownRafflePrize = 0;
    std::array<RaffleEntry, kMaxPlayers + 1> rafflePool{};
    qint16 rafflePoolCount = 0;
    std::array<qint16, kMaxPlayers + 1> raffleCandidates{};
    std::array<RaffleWinner, kMaxRafflePrizes + 1> raffleWinners{};
    qint16 raffleWinnerCount = 0;
    std::array<RaffleWinner, kMaxPlayers + 1> redrawnWinners{};
    qint16 redrawnWinnerCount = 0;
    bool redrawRunning = false;
    // The raffle on show can be drawn no more: it has been drawn, it has no
    // prize, or the finish has shut Ask. Going back to the game moves on.
    bool raffleClosed = false;

    // The chat text as last captured
    QString chatText;
};

} // namespace quorvel
