/*
 * Turns the records of the history into table cells, each with a text to show and, where the text
 * would sort wrongly, a key to sort by. Each kind of table has a function for its headers and one
 * for its rows, and the two have to keep the same columns in the same order. The functions hold no
 * state and read only what they are given.
 */
#include "StandingsTexts.h"

#include "files/TextRules.h"
#include "game/rules/ScoreText.h"
#include "history/StandingsRange.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

TableCell Number(int value) {
    return {QString::number(value), value};
}

// The key keeps the value as a double, apart from the float that the text is made from.
TableCell Score(double value) {
    return {ScoreText(float(value)), value};
}

// "1st Ann (Tiara), 2nd Bob (Crown)"; places of a game without Finish have no prize.
QString WinnersText(const QList<PlaceRecord>& winners) {
    QStringList texts;
    for (const PlaceRecord& place : winners) {
        QString text = OrdinalText(place.place) + u' ' + place.name;
        if (!place.prize.isEmpty())
            text += u" ("_s + place.prize + u')';
        texts << text;
    }
    return texts.join(u", "_s);
}

QString RafflesText(const QList<RaffleRecord>& raffles) {
    QStringList texts;
    for (const RaffleRecord& raffle : raffles)
        texts << raffle.winner + u" ("_s + raffle.prize + u')';
    return texts.join(u", "_s);
}

// The file's name alone, also of a path written on Windows.
QString FileNameOf(const QString& path) {
    // The later of the two separators ends the folder: in "C:\Quiz\a.txt" it is at 7, and the name
    // starts at 8. With neither, both searches give -1 and the whole text is the name.
    return path.mid(qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

} // namespace

QString StartText(const QDateTime& when) {
    return when.toString(u"yyyy-MM-dd HH:mm"_s);
}

QStringList PlayerHeaders() {
    return {u"Player"_s, u"Games"_s,   u"Wins"_s,     u"Top 3"_s,
            u"Points"_s, u"Average"_s, u"Best Game"_s};
}

// Names sort by their lower case, or "bob" would come after "Zed". The average sorts by its full
// value, so 12.34 stands above 12.31 in a falling order though both read 12.3.
TableRow PlayerRow(const PlayerStanding& player) {
    const double average = player.Average();
    return {{player.name, player.name.toLower()},
            Number(player.games),
            Number(player.wins),
            Number(player.topThree),
            Score(player.points),
            {QString::number(average, 'f', 1), average},
            Score(player.best)};
}

QStringList GameHeaders() {
    return {u"Date"_s,      u"Question File"_s, u"Host"_s,          u"Players"_s,
            u"Questions"_s, u"Winners"_s,       u"Raffle Winners"_s};
}

// The question file shows and sorts by its bare name and has the full path as its tooltip. Winners
// and raffles have an empty key and so sort by their text.
TableRow GameRow(const GameSummary& game) {
    return {{StartText(game.startedAt), StoredTime(game.startedAt)},
            {FileNameOf(game.questionFile), {}, game.questionFile},
            {game.host, game.host.toLower()},
            Number(game.players),
            Number(game.questions),
            {WinnersText(game.winners), {}},
            {RafflesText(game.raffles), {}}};
}

QStringList GameTableHeaders(const GameDetail& game) {
    QStringList headers{u"Place"_s, u"Player"_s, u"Total"_s};
    // One column for each question after the three fixed ones; GameTableRows adds its cells in the
    // same order.
    for (const QuestionRecord& question : game.questions)
        headers << u"Q"_s + QString::number(question.number);
    return headers;
}

QList<TableRow> GameTableRows(const GameDetail& game) {
    QList<QHash<QString, int>> points; // per question, by name
    for (const QuestionRecord& question : game.questions) {
        // The reference is used only until the next question is added, when the list may move its
        // items.
        QHash<QString, int>& byName = points.emplace_back();
        // Should a name stand twice in a question, the later points replace the earlier.
        for (const PlayerLine& player : question.players)
            byName.insert(player.name, player.points);
    }
    QList<TableRow> rows;
    for (const FinalStanding& player : game.players) {
        TableRow row{
            Number(player.place), {player.name, player.name.toLower()}, Score(player.total)};
        // The place in the list links a question to its points, not the question's number.
        for (qsizetype question = 0; question < game.questions.size(); ++question) {
            const auto found = points[question].constFind(player.name);
            // A player with no line for the question gets an empty cell, not a 0. Its key of -1
            // sorts it below those who played and got 0 points.
            row << (found == points[question].cend() ? TableCell{QString(), -1} : Number(*found));
        }
        rows << row;
    }
    return rows;
}

} // namespace quorvel
