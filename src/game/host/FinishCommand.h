#pragma once

#include <functional>

namespace quorvel {

class HostDesk;
struct TieGroup;

// Finish: the scores, a tie that touches a prize place, or the places
// awarded; once awarded, the winners again.
class FinishCommand {
public:
    // The award lists the scores as the Scores button does, handler and all.
    FinishCommand(HostDesk& desk, std::function<void()> scoresClick);

    void Finish();

private:
    void ReportTie(const TieGroup& tie);
    void AwardPrizes(int places);

    HostDesk& desk;
    std::function<void()> scoresClick;
};

} // namespace quorvel
