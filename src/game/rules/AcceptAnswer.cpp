#include "AcceptAnswer.h"

#include "PlayerIndex.h"
#include "Tally.h"
#include "game/model/GameState.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

bool IsFlagged(QStringView answer) {
    return answer.startsWith(u'=');
}

// Flagged answers count without their "=".
QStringView Unflagged(QStringView answer, AnswerMode answerMode) {
    return answerMode == AnswerMode::Flagged && IsFlagged(answer) ? answer.sliced(1) : answer;
}

bool AddsNewPlayer(QStringView answer, AnswerMode answerMode) {
    return answerMode != AnswerMode::Flagged || IsFlagged(answer);
}

// An answer is a few words: a library call for each copy costs more than
// the copy, where eight units go at once, the last eight overlapping.
void CopyUnits(QStringView from, char16_t* to) {
    const char16_t* units = from.utf16();
    const qsizetype size = from.size();
#if defined(__SSE2__)
    if (size >= 8) {
        const auto copyEight = [&](qsizetype at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at)));
        };
        for (qsizetype at = 0; at + 8 < size; at += 8)
            copyEight(at);
        copyEight(size - 8);
        return;
    }
#endif
    for (qsizetype at = 0; at < size; ++at)
        to[at] = units[at];
}

// Into the storage that the answer had: a sender who changes his answer
// line after line costs no allocation. Storage shared with a copy of the
// table is compared first, so that an answer repeated is not detached.
void StoreAnswer(QString& stored, QStringView answer) {
    if (!stored.isDetached() && stored == answer)
        return;
    if (stored.size() != answer.size())
        stored.resize(answer.size());
    CopyUnits(answer, reinterpret_cast<char16_t*>(stored.data()));
}

void TakeAnswer(PlayerEntry& player, QStringView answer, AnswerMode answerMode) {
    if (answerMode == AnswerMode::First) {
        if (player.answer.isEmpty())
            StoreAnswer(player.answer, answer);
    } else if (answerMode == AnswerMode::Last) {
        StoreAnswer(player.answer, answer);
    } else if (IsFlagged(answer)) {
        StoreAnswer(player.answer, answer.sliced(1));
    }
}

bool IsRemoved(const GameState& state, QStringView answer) {
    for (int i = 1; i <= state.removedAnswerCount; ++i) {
        if (IsSameAnswer(state.removedAnswers[i], answer))
            return true;
    }
    return false;
}

// Looks the sender up and appends him when the mode lets him in.
void FindOrAddSender(GameState& state, PlayerIndex& index, QStringView name, QStringView answer,
                     AcceptOutcome& outcome) {
    const AnswerMode mode = AnswerModeOf(state.answerMode);
    outcome.player = index.Find(name);
    if (outcome.player != 0) {
        TakeAnswer(state.players[outcome.player], answer, mode);
        return;
    }
    outcome.unknownSender = true;
    if (!AddsNewPlayer(answer, mode))
        return;
    if (state.playerCount >= kMaxPlayers) {
        outcome.tableFull = true;
        return;
    }
    outcome.player = ++state.playerCount;
    state.players[outcome.player] = {name.toString(), Unflagged(answer, mode).toString(), 0, 0.0f,
                                     false};
    index.Add(state.players[outcome.player].name, outcome.player);
}

} // namespace

QString RemovalNoticeText() {
    return u"Your answer has been removed. Please try again."_s;
}

AcceptOutcome AcceptAnswer(GameState& state, const QString& name, const QString& answer) {
    PlayerIndex index(state);
    return AcceptAnswer(state, index, name, answer);
}

AcceptOutcome AcceptAnswer(GameState& state, PlayerIndex& index, QStringView name,
                           QStringView answer) {
    AcceptOutcome outcome;
    FindOrAddSender(state, index, name, answer, outcome);
    if (outcome.player == 0 || !IsRemoved(state, Unflagged(answer, AnswerModeOf(state.answerMode))))
        return outcome;
    PlayerEntry& player = state.players[outcome.player];
    // Emptied in its storage, which the player's next answer takes again.
    player.answer.truncate(0);
    if (!player.removalNotified) {
        player.removalNotified = true;
        outcome.sendRemovalNotice = true;
        outcome.noticeTo = player.name;
    }
    return outcome;
}

} // namespace quorvel
