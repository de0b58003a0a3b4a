#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct ScriptedEsp {
    QString name;
    QString answer;
};

// A game that a seed fixes: the questions, and for each question the ESPs
// that the players send, one each at most. The same seed gives the host
// program and the test the same game, and the test its expected totals,
// worked out here by the players' own rule and not by the program's code.
class GameScript {
public:
    explicit GameScript(quint32 seed);

    int QuestionCount() const { return int(esps.size()); }
    QStringList Questions() const;
    const QList<ScriptedEsp>& EspsOf(int number) const { return esps[number - 1]; }
    QStringList PlayerNames() const { return names; }

    // Every player's total after the first closed questions: each scores
    // as many points as players gave the same answer, in lower case.
    QMap<QString, int> TotalsAfter(int closed) const;

private:
    QStringList names;
    QList<QList<ScriptedEsp>> esps;
};
