/*
 * Builds the result lines from the sorted tally and rewrites its answers in proper case.
 * ScorePlayers looks answers up in lower case, so it must run before this.
 */
#include "ResultLines.h"

#include "ProperCase.h"
#include "WinnersLine.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QStringList ResultLines(GameState& state) {
    if (state.tallyPointer < 1)
        return {u"No answers were received."_s};
    QStringList lines{state.tallyPointer == 1 ? u"The following answer was received:"_s
                                              : u"The following answers were received:"_s};
    // The tally is sorted by count, so entry 1 holds the highest; the early return above
    // guarantees that it exists.
    const qint16 topCount = state.answerTally[1].count;
    QStringList topAnswers;
    for (int i = 1; i <= state.tallyPointer; ++i) {
        TallyEntry& entry = state.answerTally[i];
        entry.answer = ProperCase(entry.answer);
        // Ties for the top are gathered here: counts 2, 2, 1 name the first two.
        if (entry.count == topCount)
            topAnswers.append(entry.answer);
        lines.append(entry.answer + u" - "_s + QString::number(entry.count));
    }
    lines.append(u"+o+o+o+"_s);
    lines.append(WinnersLine(topAnswers, topCount));
    return lines;
}

} // namespace quorvel
