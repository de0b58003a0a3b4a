/*
 * Applies one chat answer to the player table under the current answer mode. FindOrAddSender finds
 * the sender or gives him a new entry, and TakeAnswer decides whether the answer replaces the
 * stored one. AcceptAnswer then checks it against the removed answers and, on a match, empties the
 * stored answer and asks the caller to send a notice. Nothing is sent from here: AcceptOutcome
 * tells the caller what to do. Players and removed answers are counted from index 1, so player 0
 * means none.
 */
#include "AcceptAnswer.h"

#include "GameState.h"
#include "files/TextRules.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

bool IsAscii(QStringView text) {
    for (QChar ch : text) {
        if (ch.unicode() >= 0x80)
            return false;
    }
    return true;
}

// name.toLower() == other.toLower(), without building two strings for every
// player on every line when both are plain ASCII, as avatar names mostly
// are.
bool SameInLowerCase(const QString& name, bool nameIsAscii, const QString& other) {
    // Both names must be ASCII for the short way: a letter outside ASCII can have an ASCII lower
    // case, as the Kelvin sign becomes "k", and lowering can change a text's length, which would
    // mislead the size test below.
    if (!nameIsAscii || !IsAscii(other))
        return name.toLower() == other.toLower();
    if (name.size() != other.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (AsciiLower(name[i]) != AsciiLower(other[i]))
            return false;
    }
    return true;
}

// Gives the index of the first player with that name in any letter case, or 0. The sender's name
// is tested for ASCII once, outside the loop.
int FindPlayer(const GameState& state, const QString& name) {
    const bool nameIsAscii = IsAscii(name);
    for (int p = 1; p <= state.playerCount; ++p) {
        if (SameInLowerCase(name, nameIsAscii, state.players[p].name))
            return p;
    }
    return 0;
}

bool IsFlagged(const QString& answer) {
    return answer.startsWith(u'=');
}

// Any mode but First and Last counts flagged answers only, as the rule line
// that Ask posts for it says.
bool IsFlaggedMode(qint16 answerMode) {
    return answerMode != AnswerFirst && answerMode != AnswerLast;
}

// Flagged answers count without their "=".
QString Unflagged(const QString& answer, qint16 answerMode) {
    return IsFlaggedMode(answerMode) && IsFlagged(answer) ? answer.sliced(1) : answer;
}

bool AddsNewPlayer(const QString& answer, qint16 answerMode) {
    return !IsFlaggedMode(answerMode) || IsFlagged(answer);
}

// First keeps the stored answer until it is empty, Last always replaces it, and the other modes
// take only flagged ones: "=blue" stores "blue", while a plain "blue" leaves the stored answer
// alone.
void TakeAnswer(PlayerEntry& player, const QString& answer, qint16 answerMode) {
    if (answerMode == AnswerFirst) {
        if (player.answer.isEmpty())
            player.answer = answer;
    } else if (answerMode == AnswerLast) {
        player.answer = answer;
    } else if (IsFlagged(answer)) {
        player.answer = answer.sliced(1);
    }
}

// The match is exact, letter case included: with "Red" removed, "red" still counts. Callers pass
// the answer without its flag.
bool IsRemoved(const GameState& state, const QString& answer) {
    for (int i = 1; i <= state.removedAnswerCount; ++i) {
        if (state.removedAnswers[i] == answer)
            return true;
    }
    return false;
}

// Looks the sender up and appends him when the mode lets him in.
void FindOrAddSender(GameState& state, const QString& name, const QString& answer,
                     AcceptOutcome& outcome) {
    outcome.player = FindPlayer(state, name);
    if (outcome.player != 0) {
        TakeAnswer(state.players[outcome.player], answer, state.answerMode);
        return;
    }
    // Set before the mode and the table size are looked at, so it also holds for a sender who is
    // not added; outcome.player then stays 0.
    outcome.unknownSender = true;
    if (!AddsNewPlayer(answer, state.answerMode))
        return;
    if (state.playerCount >= kMaxPlayers) {
        outcome.tableFull = true;
        return;
    }
    // Counting up first gives the new entry its index, so the first player lands at 1 and the last
    // one allowed at kMaxPlayers.
    outcome.player = ++state.playerCount;
    state.players[outcome.player] = {name, Unflagged(answer, state.answerMode), 0, 0.0f, kFalse};
}

} // namespace

QString RemovalNoticeText() {
    return u"Your answer has been removed. Please try again."_s;
}

AcceptOutcome AcceptAnswer(GameState& state, const QString& name, const QString& answer) {
    AcceptOutcome outcome;
    FindOrAddSender(state, name, answer, outcome);
    // The flag is dropped as it was for storing, so in a flagged mode "=red" matches a removed
    // "red". Without a player there is no entry to clear and nobody to notify.
    if (outcome.player == 0 || !IsRemoved(state, Unflagged(answer, state.answerMode)))
        return outcome;
    PlayerEntry& player = state.players[outcome.player];
    // An empty answer lets the player try again even in First mode, where TakeAnswer accepts only
    // while nothing is stored.
    player.answer.clear();
    // Each player gets one notice until removalNotified is reset elsewhere; later removed answers
    // are cleared without another message.
    if (player.removalNotified != kTrue) {
        player.removalNotified = kTrue;
        outcome.sendRemovalNotice = true;
        outcome.noticeTo = player.name;
    }
    return outcome;
}

} // namespace quorvel
