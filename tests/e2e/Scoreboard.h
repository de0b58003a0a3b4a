#pragma once

#include "RoomTranscript.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The game's rule as the players know it, kept apart from the program's own
// code: which ESP counts under the answer mode, how many players gave each
// answer, and every player's running total.
class Scoreboard {
public:
    enum Mode { FirstEsp = 1, LastEsp = 2, Flagged = 3 };

    struct Player {
        QString name; // as first seen
        QString answer;
        int points = 0;
        int total = 0;
    };

    explicit Scoreboard(int answerMode) : mode(answerMode) {}

    // Takes one question's ESPs, in the order they came; the answers of the
    // question before are forgotten.
    void Collect(const QList<Esp>& esps);
    // Lower-case answer -> how many players gave it.
    QMap<QString, int> Tally() const;
    // Every player scores the count of his answer.
    void Score();

    const QList<Player>& Players() const { return players; }
    int AnswerCount() const;

private:
    Player* Find(const QString& name);
    void Take(const Esp& esp);

    int mode;
    QList<Player> players;
};

// "   3 + Ann", as the player list shows a player: no-break spaces keep the
// scores in line.
QString PlayerListLine(int total, bool answered, const QString& name);
// The list's lines for the board's players, in the board's order.
QStringList PlayerListLines(const Scoreboard& board);

// "new york" -> "New York", "o'neil" -> "O'neil": words part at spaces only.
QString ProperCaseWords(const QString& text);
