#include "PlayerList.h"

#include "ScoreText.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QChar kNoBreakSpace = u'\u00A0';

// Keeps the scores of up to four digits in line in a proportional font.
QString PaddedScore(float score) {
    const int pad = score < 10 ? 3 : score < 100 ? 2 : score < 1000 ? 1 : 0;
    return QString(pad, kNoBreakSpace) + ScoreText(score);
}

} // namespace

QStringList PlayerListLines(GameState& state) {
    QStringList lines;
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        if (!player.answer.isEmpty())
            ++state.answerCount;
        const QString marker = player.answer.isEmpty() ? u" -- "_s : u" + "_s;
        lines.append(PaddedScore(player.score) + marker + player.name);
    }
    return lines;
}

} // namespace quorvel
