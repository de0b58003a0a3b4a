#pragma once

#include "game/log/GameRecovery.h"

namespace quorvel {

class HostDesk;
class QuestionCommands;

// Recover: the game rebuilt from the game log in place of Start.
class RecoverCommand {
public:
    // The recovered game is announced with Start's lines.
    RecoverCommand(HostDesk& desk, QuestionCommands& questions);

    void RecoverGame();

private:
    void ShowRecoveredGame(NextQuestion next);
    void ReportDamagedLog(bool damaged, bool mended);

    HostDesk& desk;
    QuestionCommands& questions;
};

} // namespace quorvel
