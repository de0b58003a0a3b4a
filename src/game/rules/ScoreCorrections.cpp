/*
 * Edits the player table in place, where entries 1 to playerCount are in use and index 0 means no
 * player. Removing an answer leaves points and score untouched. Deleting a player shifts the later
 * entries, so an index found before must be looked up again.
 */
#include "ScoreCorrections.h"

#include "ScoreText.h"
#include "Tally.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString AddTenth(PlayerEntry& player) {
    const float old = player.score;
    player.score = float(double(old) + 0.1);
    // ScoreText rounds to 7 significant digits, so 3 lifted to about 3.0999999 reads 3.1.
    return player.name + u" - score increased from "_s + ScoreText(old) + u" to "_s +
           ScoreText(player.score);
}

int FindPlayerNamed(const GameState& state, const QString& name) {
    for (int p = 1; p <= state.playerCount; ++p) {
        if (state.players[p].name == name)
            return p;
    }
    return 0;
}

QStringList RemoveAnswer(GameState& state, int player) {
    if (state.removedAnswerCount < kMaxRemovedAnswers)
        state.removedAnswers[++state.removedAnswerCount] = state.players[player].answer;
    const QString removed = state.removedAnswers[state.removedAnswerCount];
    QStringList told;
    for (int p = 1; p <= state.playerCount; ++p) {
        PlayerEntry& entry = state.players[p];
        if (!IsSameAnswer(entry.answer, removed))
            continue;
        entry.answer.clear();
        entry.removalNotified = true;
        told << entry.name;
    }
    return told;
}

void DeletePlayer(GameState& state, int player) {
    for (int p = player; p < state.playerCount; ++p)
        state.players[p] = state.players[p + 1];
    // The shift leaves the last entry standing twice (deleting 2 of 4 copies 3 and 4 up), so place
    // 4 is emptied.
    state.players[state.playerCount] = PlayerEntry{};
    --state.playerCount;
}

} // namespace quorvel
