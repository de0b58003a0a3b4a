#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace quorvel {

struct GameState;

// Places that Finish awards: one per game prize, at most one per player.
int PlacesToAward(const GameState& state);

// The tied players of the first tie that touches a prize place.
struct TieGroup {
    int place = 0;
    QString names; // "Bob & Cy"
};

// Looks at the table as sorted, highest score first, for the first run of
// equal scores inside the places, and for one that reaches past the last
// place down to where the scores part (or the last player). Ties below the
// last place are no matter. Scores compare for exact equality.
std::optional<TieGroup> FindPrizeTie(const GameState& state, int places);

// "We have a tie for 2nd place.", "Bob & Cy please select a die."
QStringList TieLines(const TieGroup& tie);

} // namespace quorvel
