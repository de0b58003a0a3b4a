#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <span>

namespace quorvel {

struct GameState;
struct PlayerEntry;
struct TallyEntry;

// The one rule for "the same answer": answers equal in lower case. The tally
// counts them as one, and Remove takes them out together.
QString TalliedForm(QStringView answer);
bool IsSameAnswer(QStringView answer, QStringView other);

// The host's groups of answers: the text each grouped answer counts under,
// both in lower case. An answer it does not hold counts as itself.
using KeptTexts = QHash<QString, QString>;

// The players' answers grouped in lower case, highest count first. Equal
// counts come out in the order a plain exchange sort leaves them (x 1, y 1,
// z 2 become z, y, x).
QList<TallyEntry> TallyOf(std::span<const PlayerEntry> players, const KeptTexts& kept = {});

// The tally of the table's players into answerTally 1.. tallyPointer.
void TallyAnswers(GameState& state, const KeptTexts& kept = {});

// Every player scores the count of his answer's tally entry, kept in
// points and added to score. Players without an answer keep their score.
void ScorePlayers(GameState& state, const KeptTexts& kept = {});

} // namespace quorvel
