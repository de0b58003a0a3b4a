/*
 * Finds one tie in two passes that share a Growing: the first looks inside the prize places, the
 * second carries a run on past the last place or starts one there. Both compare neighbours only,
 * so the table must be sorted by score beforehand. With scores 9, 7, 7, 5 and two places, the
 * first pass finds nothing and the second groups players 2 and 3 for place 2.
 */
#include "PrizeTie.h"

#include "files/TextRules.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A group of tied players as it grows, and the last of them.
struct Growing {
    TieGroup group;
    // 0 until a group is started, as players are numbered from 1.
    int lastMember = 0;

    void Start(const GameState& state, int place) {
        group = {place, state.players[place].name};
        lastMember = place;
    }
    void Add(const GameState& state, int player) {
        group.names += u" & "_s + state.players[player].name;
        lastMember = player;
    }
    bool Started() const { return lastMember != 0; }
};

// Reads the entry after player too, so player must be below playerCount.
bool SameScore(const GameState& state, int player) {
    return state.players[player].score == state.players[player + 1].score;
}

void TieInsideThePlaces(const GameState& state, int places, Growing& tie) {
    for (int i = 1; i < places; ++i) {
        if (SameScore(state, i)) {
            if (!tie.Started())
                tie.Start(state, i);
            tie.Add(state, i + 1);
        } else if (tie.Started()) {
            return;
        }
    }
}

void TieAcrossTheLastPlace(const GameState& state, int places, Growing& tie) {
    if (places < 1 || places >= state.playerCount)
        return;
    // A tie that ended before the last place stands alone: 9, 9, 7, 7 with three places reports
    // players 1 and 2 only.
    if (tie.Started() && tie.lastMember != places)
        return;
    for (int p = places; p < state.playerCount && SameScore(state, p); ++p) {
        if (!tie.Started())
            tie.Start(state, p);
        tie.Add(state, p + 1);
    }
}

} // namespace

int PlacesToAward(const GameState& state) {
    return qBound(0, int(qMin(state.gamePrizeCount, state.playerCount)), kMaxPlaces);
}

std::optional<TieGroup> FindPrizeTie(const GameState& state, int places) {
    Growing tie;
    TieInsideThePlaces(state, places, tie);
    TieAcrossTheLastPlace(state, places, tie);
    if (!tie.Started())
        return std::nullopt;
    return tie.group;
}

QStringList TieLines(const TieGroup& tie) {
    return {u"We have a tie for "_s + OrdinalText(tie.place) + u" place."_s,
            tie.names + u" please select a die."_s};
}

} // namespace quorvel
