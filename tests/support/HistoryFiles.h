/*
 * Builds question records and game headers from a few values, so a history test can state just
 * what it checks. Questions get a generated text and players who default to no points and an empty
 * answer.
 */
#pragma once

#include "history/GameRecord.h"

#include "support/SqlRows.h"

#include <QStringList>

// Games made by hand for the history's tests.

struct FixturePlayer {
    QString name;
    float total = 0.0f;
    qint16 points = 0;
    QString answer = {};
};

// A question closed with the players in the order given, highest total first.
inline quorvel::QuestionRecord FixtureQuestion(int number, const QList<FixturePlayer>& players,
                                               const QList<quorvel::TallyLine>& tally = {}) {
    // The one number fills both leading fields and the text: 3 gives 3, 3 and "Question text 3".
    quorvel::QuestionRecord question{
        number, number, QStringLiteral("Question text %1").arg(number), tally, {}};
    // Nothing is sorted here, so the caller's order is the record's order. Points go before the
    // total, the reverse of FixturePlayer.
    for (const FixturePlayer& player : players)
        question.players << quorvel::PlayerLine{player.name, player.answer, player.points,
                                                player.total};
    return question;
}

inline quorvel::GameHeader FixtureHeader(const QDateTime& startedAt,
                                         const QString& host = QStringLiteral("Quiz Master")) {
    // The start is kept twice, as text and as the time itself; 15:07 on 2 March 2004 reads
    // "3:07pm, Tuesday, March 2, 2004".
    return {{startedAt.toString(QStringLiteral("h:mmap, dddd, MMMM d, yyyy")),
             QStringLiteral("C:\\Quiz\\questions.txt"), host},
            startedAt};
}
