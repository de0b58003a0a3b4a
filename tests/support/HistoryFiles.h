#pragma once

#include "history/GameRecord.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Games made by hand for the history's tests, and a look at a history file
// with plain SQL of the test's own.

struct FixturePlayer {
    QString name;
    float total = 0.0f;
    qint16 points = 0;
    QString answer = {};
};

// A question closed with the players in the order given, highest total first.
inline quorvel::QuestionRecord FixtureQuestion(int number, const QList<FixturePlayer>& players,
                                               const QList<quorvel::TallyLine>& tally = {}) {
    quorvel::QuestionRecord question{number, number, QStringLiteral("Question text %1").arg(number),
                                     tally, {}};
    for (const FixturePlayer& player : players)
        question.players << quorvel::PlayerLine{player.name, player.answer, player.points,
                                                player.total};
    return question;
}

inline quorvel::GameHeader FixtureHeader(const QDateTime& startedAt,
                                         const QString& host = QStringLiteral("Quiz Master")) {
    return {{startedAt.toString(QStringLiteral("h:mmap, dddd, MMMM d, yyyy")),
             QStringLiteral("C:\\Quiz\\questions.txt"), host},
            startedAt};
}

// The rows that sql (the test's own text) gives on the history file, each
// as its values joined by "|".
inline QStringList QueryRows(const QString& path, const QString& sql) {
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test-look"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(sql, db);
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << values.join(u'|');
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-look"));
    return rows;
}

// A whole table; the tables without row ids come in the order of their keys.
inline QStringList TableRows(const QString& path, const QString& table) {
    return QueryRows(path, QStringLiteral("SELECT * FROM ") + table);
}
