#pragma once

#include <QHash>
#include <QString>

namespace quorvel {

struct GameState;

// The host's groups of answers: the text each grouped answer counts under,
// both in lower case. An answer it does not hold counts as itself.
using KeptTexts = QHash<QString, QString>;

// Groups the players' answers, in lower case, into answerTally 1..
// tallyPointer, highest count first. Equal counts come out in the order a
// plain exchange sort leaves them (x 1, y 1, z 2 become z, y, x).
void TallyAnswers(GameState& state, const KeptTexts& kept = {});

// Every player scores the count of his answer's tally entry, kept in
// points and added to score. Players without an answer keep their score.
void ScorePlayers(GameState& state, const KeptTexts& kept = {});

} // namespace quorvel
