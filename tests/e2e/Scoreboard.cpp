/*
 * Keeps the players with their current answer, points and running total, and formats them as lines
 * of the player list. For each question Collect comes first and Score follows once, since every
 * call of Score adds to the totals. Players stay in the order of their first counted ESP, and
 * names and answers are compared without regard to case.
 */
#include "Scoreboard.h"

Scoreboard::Player* Scoreboard::Find(const QString& name) {
    for (Player& player : players) {
        if (player.name.compare(name, Qt::CaseInsensitive) == 0)
            return &player;
    }
    return nullptr;
}

void Scoreboard::Collect(const QList<Esp>& esps) {
    // Only answer and points start over; the player and the total carry on into the next question.
    for (Player& player : players) {
        player.answer.clear();
        player.points = 0;
    }
    for (const Esp& esp : esps)
        Take(esp);
}

void Scoreboard::Take(const Esp& esp) {
    const bool flagged = esp.text.startsWith(QLatin1Char('='));
    if (mode == Flagged && !flagged)
        return;
    const QString answer = mode == Flagged ? esp.text.mid(1) : esp.text;
    Player* player = Find(esp.sender);
    if (!player) {
        players.append({esp.sender, answer});
        return;
    }
    // With FirstEsp, "pear" and then "plum" keeps pear; the other modes overwrite, so plum stays.
    if (mode != FirstEsp || player->answer.isEmpty())
        player->answer = answer;
}

QMap<QString, int> Scoreboard::Tally() const {
    QMap<QString, int> counts;
    for (const Player& player : players) {
        if (!player.answer.isEmpty())
            ++counts[player.answer.toLower()];
    }
    return counts;
}

void Scoreboard::Score() {
    // "pear" and "Pear" fall under one lower-case key, so both players get 2 points.
    const QMap<QString, int> counts = Tally();
    for (Player& player : players) {
        player.points = player.answer.isEmpty() ? 0 : counts.value(player.answer.toLower());
        player.total += player.points;
    }
}

int Scoreboard::AnswerCount() const {
    int answered = 0;
    for (const Player& player : players)
        answered += player.answer.isEmpty() ? 0 : 1;
    return answered;
}

QString PlayerListLine(int total, bool answered, const QString& name) {
    // Totals of 3, 42 and 100 get 3, 2 and 1 spaces, which makes each four characters wide.
    const int pad = total < 10 ? 3 : total < 100 ? 2 : 1;
    return QString(pad, QChar(0x00A0)) + QString::number(total) +
           (answered ? QStringLiteral(" + ") : QStringLiteral(" -- ")) + name;
}

QStringList PlayerListLines(const Scoreboard& board) {
    QStringList lines;
    for (const Scoreboard::Player& player : board.Players())
        lines << PlayerListLine(player.total, !player.answer.isEmpty(), player.name);
    return lines;
}

QString ProperCaseWords(const QString& text) {
    QString cased = text.toLower();
    for (qsizetype i = 0; i < cased.size(); ++i) {
        if (i == 0 || cased[i - 1] == QLatin1Char(' '))
            cased[i] = cased[i].toUpper();
    }
    return cased;
}
