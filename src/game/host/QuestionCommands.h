#pragma once

#include "game/rules/HostName.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

class HostDesk;

// The questions of the game: loading them, Start with the host's name, Ask
// and paging through them.
class QuestionCommands {
public:
    explicit QuestionCommands(HostDesk& desk);

    void LoadQuestions();
    void StartGame();
    void AskQuestion();
    void NextQuestion();
    void PreviousQuestion();
    // The announcement lines from the one numbered first (0 is the welcome
    // line), each followed by a pause.
    void PostStartLines(qsizetype first, qint16 pauseUnits);

private:
    std::optional<HostNameReading> CaptureWelcome();
    void PostAskLines(qint16 question);
    void StartAnswerClock();
    void ShowQuestion();

    HostDesk& desk;
};

} // namespace quorvel
