#pragma once

#include "files/FileError.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace quorvel {

struct LoggedPlayer {
    QString name;
    float score = 0.0f;
};

// One closed question. The values are as the log holds them; the caller
// checks them against its tables (questions 1..50, players 1..127).
struct LoggedQuestion {
    qint16 questionNumber = 0;
    qint16 questionIndex = 0;
    QList<LoggedPlayer> players; // highest total first
};

struct LoggedRaffle {
    qint16 raffleNumber = 0; // as read, not checked against 1..10
    QString winner;
    QString prize;
};

struct GameLogContent {
    QString questionFilePath;
    QString hostName;
    QList<LoggedQuestion> questions; // in the order closed
    QList<LoggedRaffle> raffles;     // in the order drawn
};

// Reads a game log written by GameLog. Fails when the file cannot be read
// or ends before the host line. The separator rows are known by their whole
// form (exactly 80 "+" or "*"), so no answer or name can end a block early;
// a block cut off before its row of "*" is left out.
FileError ReadGameLog(const QString& path, GameLogContent& content);

} // namespace quorvel
