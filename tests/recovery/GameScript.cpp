/*
 * Draws a whole game from one seeded generator in the constructor, then only reads it back to word
 * the questions and add up the scores.
 */
#include "GameScript.h"

#include <QRandomGenerator>

namespace {

// Some names begin like the log's own records, two are too long for the
// log's name column.
const QStringList kNames{
    QStringLiteral("Ann"),
    QStringLiteral("Bob Smith"),
    QStringLiteral("Questor"),
    QStringLiteral("Raffles"),
    QStringLiteral("Dee Dee"),
    QStringLiteral("Forty characters make this name too long"),
    QStringLiteral("Sir Reginald Featherstonehaugh of Wessex, Esq"),
    QStringLiteral("Eve"),
};
// The first two count as one answer in TotalsAfter.
const QStringList kAnswers{QStringLiteral("dog"), QStringLiteral("Dog"), QStringLiteral("cat"),
                           QStringLiteral("fish"),
                           QStringLiteral("an answer much longer than twenty")};

} // namespace

// Adding, dropping or reordering a draw changes the game that a seed gives.
GameScript::GameScript(quint32 seed) {
    QRandomGenerator random(seed);
    QStringList pool = kNames;
    const int players = random.bounded(2, int(kNames.size()) + 1);
    // Taking names out of the pool keeps them unique, as the totals are keyed by name.
    for (int p = 0; p < players; ++p)
        names << pool.takeAt(random.bounded(int(pool.size())));
    const int questions = random.bounded(3, 8);
    for (int q = 0; q < questions; ++q) {
        QList<ScriptedEsp> sent;
        for (const QString& name : names) {
            // About one time in five a player stays silent, so a question may have no ESPs.
            if (random.bounded(5) != 0)
                sent.append({name, kAnswers[random.bounded(int(kAnswers.size()))]});
        }
        esps.append(sent);
    }
}

QStringList GameScript::Questions() const {
    QStringList questions;
    for (int number = 1; number <= QuestionCount(); ++number)
        questions << QStringLiteral("Name thing number %1.").arg(number);
    return questions;
}

// closed may be at most QuestionCount(). A player without an answer so far has no entry, not a
// zero.
QMap<QString, int> GameScript::TotalsAfter(int closed) const {
    QMap<QString, int> totals;
    for (int q = 0; q < closed; ++q) {
        QMap<QString, int> alike;
        for (const ScriptedEsp& esp : esps[q])
            ++alike[esp.answer.toLower()];
        // Needs the finished counts: dog, Dog and cat score 2, 2 and 1.
        for (const ScriptedEsp& esp : esps[q])
            totals[esp.name] += alike[esp.answer.toLower()];
    }
    return totals;
}
