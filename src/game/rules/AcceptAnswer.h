#pragma once

#include <QString>
#include <QStringView>

namespace quorvel {

struct GameState;
class PlayerIndex;

// What taking one ESP changed, for the caller to show and send.
struct AcceptOutcome {
    int player = 0; // the sender's index in players; 0 when not in the table
    // The sender was not yet a player: lblPlayers shows playerCount anew,
    // whether or not the sender was added.
    bool unknownSender = false;
    // The sender would have been added, but the table holds 127 players
    // already; the game goes on without him.
    bool tableFull = false;
    // The answer equals one the host removed and the player has not been
    // told in this question: send the removal notice by ESP to noticeTo.
    bool sendRemovalNotice = false;
    QString noticeTo;
};

QString RemovalNoticeText();

// Takes one ESP into the player table under answerMode: 1 keeps the first
// answer, 2 the last one, 3 the last one flagged with "=" (and only a
// flagged answer makes a new sender a player). Names match in lower case;
// an entry keeps the form first seen. An answer that is the same as a
// removed one, as the tally counts answers, empties the player's answer.
AcceptOutcome AcceptAnswer(GameState& state, const QString& name, const QString& answer);
// The same with an index of the table, which it keeps up to date.
AcceptOutcome AcceptAnswer(GameState& state, PlayerIndex& index, QStringView name,
                           QStringView answer);

} // namespace quorvel
