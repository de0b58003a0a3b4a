#pragma once

#include "AnswerBoard.h"
#include "files/Flag.h"
#include "files/StoredSettings.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The one store shared by every window and operation for the whole run.
// Tables are fixed in size; entries live from index 1 up to the count kept
// beside them (the substitutions use 0 to 9). Flags hold 0 or -1.

namespace quorvel {

constexpr int kMaxQuestions = 50;
constexpr int kMaxPlayers = 127;
constexpr int kMaxRemovedAnswers = 50;

enum GamePhase : qint16 {
    PhaseGameRunning = 4,
    PhaseRaffle = 8,
    PhaseNoQuestions = 16,
    PhaseQuestionsLoaded = 32,
};

enum AnswerMode : qint16 {
    AnswerFirst = 1,
    AnswerLast = 2,
    AnswerFlagged = 3,
};

struct PlayerEntry {
    QString name;
    QString answer;
    qint16 points = 0;
    float score = 0.0f;
    qint16 removalNotified = 0;
};

struct TallyEntry {
    QString answer;
    qint16 count = 0;
};

// One entrant of a raffle draw, copied from the player table.
struct RaffleEntry {
    QString name;
    qint16 drawn = 0; // -1: drawn already, or left out of the draw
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
    qint16 gamePhase = 0;
    std::array<QString, kMaxQuestions + 1> questions{};
    qint16 questionCount = 0;
    qint16 currentQuestion = 0;
    std::array<qint16, kMaxQuestions + 1> questionAsked{};
    qint16 questionNumber = 0;
    QString questionFilePath;
    QString hostName;
    QString logFilePath;
    qint16 elapsedSeconds = 0;
    qint16 countdownActive = 0;

    // Players and answers
    std::array<PlayerEntry, kMaxPlayers + 1> players{};
    qint16 playerCount = 0;
    std::array<TallyEntry, kMaxPlayers + 1> answerTally{};
    qint16 tallyPointer = 0;
    qint16 answerCount = 0;
    std::array<QString, kMaxRemovedAnswers + 1> removedAnswers{};
    qint16 removedAnswerCount = 0;
    AnswerBoard answerBoard;

    // Finish
    std::array<PlaceWinner, kMaxPlaces + 1> placeWinners{};
    qint16 gameFinished = 0;

    // Raffle
    std::array<qint16, kMaxRafflePrizes + 1> raffleAwarded{};
    qint16 shownRafflePrize = 0;
    std::array<RaffleEntry, kMaxPlayers + 1> rafflePool{};
    qint16 rafflePoolCount = 0;
    std::array<qint16, kMaxPlayers + 1> raffleCandidates{};
    std::array<RaffleWinner, kMaxRafflePrizes + 1> raffleWinners{};
    qint16 raffleWinnerCount = 0;
    std::array<RaffleWinner, kMaxPlayers + 1> redrawnWinners{};
    qint16 redrawnWinnerCount = 0;
    qint16 redrawRunning = 0;

    // The chat text as last captured
    QString chatText;
};

} // namespace quorvel
