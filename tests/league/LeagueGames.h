#pragma once

#include "history/GameRecord.h"

#include <QDateTime>

#include <utility>

// Games as a host's program sends them to the league, made small.
namespace leaguetest {

using Totals = QList<std::pair<QString, double>>;

// A game of one question per round of totals given, its final table the
// last round's, highest total first as the game keeps it.
inline quorvel::SharedGame GameOf(const QString& startLine, const QDateTime& startedAt,
                                  const QList<Totals>& rounds) {
    quorvel::SharedGame game;
    game.record.header = {{startLine, QStringLiteral("Evening.txt"), QStringLiteral("Quizzer")},
                          startedAt};
    for (qsizetype round = 0; round < rounds.size(); ++round) {
        quorvel::QuestionRecord question{int(round) + 1,
                                         int(round) + 4,
                                         QStringLiteral("Question %1").arg(round + 1),
                                         {{QStringLiteral("blue"), 2}},
                                         {}};
        for (const auto& [name, total] : rounds[round])
            question.players << quorvel::PlayerLine{name, QStringLiteral("blue"), 1, total};
        game.record.questions << question;
    }
    if (!rounds.isEmpty())
        game.finalTable = game.record.questions.last().players;
    return game;
}

inline quorvel::SharedGame GameOf(const QString& startLine, const Totals& totals) {
    return GameOf(startLine, QDateTime(QDate(2026, 3, 2), QTime(20, 0)), {totals});
}

} // namespace leaguetest
