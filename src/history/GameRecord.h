#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A game as the history takes it: plain values, whoever gathered them (the
// running game or a log read afterwards).

namespace quorvel {

// What tells one game from another: the same three lines head its log.
struct GameKey {
    QString startLine; // "3:07pm, Tuesday, March 2, 2004"
    QString questionFile;
    QString host;

    friend bool operator==(const GameKey&, const GameKey&) = default;
};

struct GameHeader {
    GameKey key;
    QDateTime startedAt; // for the ranges; the start line has minutes only

    friend bool operator==(const GameHeader&, const GameHeader&) = default;
};

struct TallyLine {
    QString answer; // in lower case, as tallied
    int count = 0;

    friend bool operator==(const TallyLine&, const TallyLine&) = default;
};

struct PlayerLine {
    QString name;
    QString answer;
    int points = 0;
    double total = 0.0; // a single-precision score, exactly

    friend bool operator==(const PlayerLine&, const PlayerLine&) = default;
};

struct QuestionRecord {
    int number = 0; // as announced: 1, 2, 3 ...
    int index = 0;  // the line of the question file
    QString text;
    QList<TallyLine> tally;    // highest count first
    QList<PlayerLine> players; // highest total first

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

struct PlaceRecord {
    int place = 0;
    QString name;
    double score = 0.0;
    QString prize;

    friend bool operator==(const PlaceRecord&, const PlaceRecord&) = default;
};

struct RaffleRecord {
    QString winner;
    QString prize;

    friend bool operator==(const RaffleRecord&, const RaffleRecord&) = default;
};

struct GameRecord {
    GameHeader header;
    QList<QuestionRecord> questions; // in the order closed
    QList<RaffleRecord> raffles;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The whole game as far as its log holds it, asked for only when the
// history lacks the game: a history started afresh in the middle of a game
// gets its earlier questions back.
using GameBackfill = std::function<std::optional<GameRecord>()>;

// A whole game as a league takes it from the history: its course, and how
// it ended as far as it has.
struct SharedGame {
    GameRecord record;
    QList<PlayerLine> finalTable; // highest total first
    QList<PlaceRecord> places;    // as Finish awarded them; empty before
    bool finished = false;

    friend bool operator==(const SharedGame&, const SharedGame&) = default;
};

} // namespace quorvel
