#include "Tally.h"

#include "ExchangeSort.h"
#include "game/model/GameState.h"

#include <algorithm>

namespace quorvel {
namespace {

// The tally index of an answer given in lower case, or 0.
int FindTallyEntry(const GameState& state, const QString& lowerAnswer) {
    for (int i = 1; i <= state.tallyPointer; ++i) {
        if (state.answerTally[i].answer == lowerAnswer)
            return i;
    }
    return 0;
}

// With "hound" kept under "dog", both count as "dog"; the lookup is a single step, so a kept text
// is not looked up again.
QString TalliedText(const KeptTexts& kept, const QString& lowerAnswer) {
    return kept.value(lowerAnswer, lowerAnswer);
}

void CountAnswer(QList<TallyEntry>& tally, const QString& lowerAnswer) {
    for (TallyEntry& entry : tally) {
        if (entry.answer == lowerAnswer) {
            ++entry.count;
            return;
        }
    }
    // New answers go to the end, so before the sort the tally is in order of first appearance.
    tally.append({lowerAnswer, 1});
}

// A unit below U+0100 in lower case.
char16_t LowerLatin1(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + (u'a' - u'A'));
    return c < 0x80 ? c : QChar(c).toLower().unicode();
}

// Whether two units below U+0100 differ in lower case.
bool DifferLowered(QChar a, QChar b) {
    return (a.unicode() | b.unicode()) < 0x100 && a != b &&
           LowerLatin1(a.unicode()) != LowerLatin1(b.unicode());
}

} // namespace

QString TalliedForm(QStringView answer) {
    return answer.toString().toLower();
}

// Below U+0100 a letter lowers to one letter, so two such answers compare
// letter by letter, without the copies that an ESP read at each press would
// cost; elsewhere lowering may change the length. Letters below U+0100
// that differ in lower case at the same place from the start, or from the
// end, tell the answers apart whatever stands beside them: the ends, most
// often told apart at once, are looked at first.
bool IsSameAnswer(QStringView answer, QStringView other) {
    if (!answer.isEmpty() && !other.isEmpty() &&
        (DifferLowered(answer.front(), other.front()) ||
         DifferLowered(answer.back(), other.back())))
        return false;
    const qsizetype common = std::min(answer.size(), other.size());
    for (qsizetype i = 0; i < common; ++i) {
        if ((answer[i].unicode() | other[i].unicode()) >= 0x100)
            return TalliedForm(answer) == TalliedForm(other);
        if (DifferLowered(answer[i], other[i]))
            return false;
    }
    const QStringView longer = answer.size() > common ? answer : other;
    if (std::all_of(longer.begin() + common, longer.end(),
                    [](QChar ch) { return ch.unicode() < 0x100; }))
        return answer.size() == other.size();
    return TalliedForm(answer) == TalliedForm(other);
}

QList<TallyEntry> TallyOf(std::span<const PlayerEntry> players, const KeptTexts& kept) {
    QList<TallyEntry> tally;
    for (const PlayerEntry& player : players) {
        if (!player.answer.isEmpty())
            CountAnswer(tally, TalliedText(kept, TalliedForm(player.answer)));
    }
    ExchangeSort(std::span(tally),
                 [](const TallyEntry& a, const TallyEntry& b) { return a.count > b.count; });
    return tally;
}

void TallyAnswers(GameState& state, const KeptTexts& kept) {
    const QList<TallyEntry> tally =
        TallyOf(std::span(state.players).subspan(1, state.playerCount), kept);
    // Entries past tallyPointer keep their old contents, so readers must stop there.
    state.tallyPointer = qint16(tally.size());
    std::copy(tally.begin(), tally.end(), state.answerTally.begin() + 1);
}

void ScorePlayers(GameState& state, const KeptTexts& kept) {
    for (int p = 1; p <= state.playerCount; ++p) {
        PlayerEntry& player = state.players[p];
        if (const int entry =
                FindTallyEntry(state, TalliedText(kept, TalliedForm(player.answer)))) {
            player.points = state.answerTally[entry].count;
            player.score += float(player.points);
        }
    }
}

} // namespace quorvel
