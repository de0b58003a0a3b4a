#pragma once

#include "files/FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace quorvel {

struct LoggedPlayer {
    QString name;
    float score = 0.0f;
    // The first 20 characters of the answer, and the points of the question:
    // for the history only, so read without judging the block by them.
    QString answer;
    qint16 points = 0;
};

struct LoggedTally {
    QString answer; // in lower case, as tallied
    qint16 count = 0;
};

// One closed question: a question number of 1 to 32766 (one more still fits
// the counter), an index into the question table (1..50), at most 127
// players.
struct LoggedQuestion {
    qint16 questionNumber = 0;
    qint16 questionIndex = 0;
    QList<LoggedPlayer> players; // highest total first
    QString text;                // the question as asked
    QList<LoggedTally> tally;    // highest count first; lines that do not read are left out
};

struct LoggedRaffle {
    qint16 raffleNumber = 0; // 1..10
    QString winner;
    QString prize;
};

struct GameLogContent {
    QString startLine; // "3:07pm, Tuesday, March 2, 2004"
    QString questionFilePath;
    QString hostName;
    QList<LoggedQuestion> questions; // in the order closed
    QList<LoggedRaffle> raffles;     // in the order drawn
    // A record that is cut off or holds a number that cannot be read or lies
    // outside its table ends the reading: the records before it are kept,
    // and keptLength is where it begins. A lone CR at the very end, half a
    // line end, lies behind keptLength too.
    bool damaged = false;
    qsizetype keptLength = 0;
};

// Reads a game log written by GameLog. Fails when the log ends before its
// host line is complete. The separator rows are known by their whole form
// (exactly 80 "+" or "*"), so no answer or name can end a block early.
GameLogContent ReadGameLogBytes(const QByteArray& bytes, FileError& error);
// Whether the bytes begin as a game log does, with a line of "****": tells
// a file that is no game log (a table, a letter) from a log cut short.
bool BeginsAsGameLog(const QByteArray& bytes);
FileError ReadGameLog(const QString& path, GameLogContent& content);

} // namespace quorvel
