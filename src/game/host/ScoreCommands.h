#pragma once

namespace quorvel {

class HostDesk;
class AnswerCommands;

// The host's corrections to the player list, and the scores in the room.
class ScoreCommands {
public:
    ScoreCommands(HostDesk& desk, AnswerCommands& answers);

    void AddTenth();
    void RemoveSelectedAnswer();
    void DeleteSelectedPlayer();
    void PostScores();

private:
    int SelectedPlayer() const;

    HostDesk& desk;
    AnswerCommands& answers;
};

} // namespace quorvel
