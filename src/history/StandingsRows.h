#pragma once

#include "GameRecord.h"

#include <QtGlobal>

namespace quorvel {

// One player over the games of a range.
struct PlayerStanding {
    qint64 playerId = 0;
    QString name;
    int games = 0;
    int wins = 0;     // games in 1st place
    int topThree = 0; // games in 1st, 2nd or 3rd place
    double points = 0.0;
    double best = 0.0; // the highest total of one game

    double Average() const { return games > 0 ? points / games : 0.0; }
};

struct GameSummary {
    qint64 id = 0; // 0: no such game
    QDateTime startedAt;
    QString questionFile;
    QString host;
    bool finished = false;
    int players = 0;
    int questions = 0;
    // The places that Finish awarded, with their prizes; for a game without
    // them, the 1st to 3rd places of the final totals, without prizes.
    QList<PlaceRecord> winners;
    QList<RaffleRecord> raffles;
};

} // namespace quorvel

// A list of a hundred thousand games grows by moving their bytes.
Q_DECLARE_TYPEINFO(quorvel::GameSummary, Q_RELOCATABLE_TYPE);

namespace quorvel {

struct FinalStanding {
    QString name;
    double total = 0.0;
    int place = 0;
};

// A game's course: every question with its tally and the players' points
// and totals after it, and the final table.
struct GameDetail {
    GameSummary summary;
    QList<QuestionRecord> questions;
    QList<FinalStanding> players; // by place
};

} // namespace quorvel
