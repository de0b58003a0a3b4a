#pragma once

#include "game/rules/ChatLineReader.h"

#include <QString>

namespace quorvel {

class HostDesk;

// The answers to the question asked: Get Answers, and Count Down, which
// collects them a last time, scores them and closes the question.
class AnswerCommands {
public:
    explicit AnswerCommands(HostDesk& desk);

    // Inside Count Down the countdown keeps the busy bracket and the buttons.
    void GetAnswers();
    void CountDown();
    // "Your answer has been removed..." by ESP, then the pacing pause.
    void SendRemovalNotice(const QString& name);

private:
    void CollectAnswersSinceMarker();
    void ShowCollected();
    void ShowQuestionClosed();

    HostDesk& desk;
    ChatLineReader lineReader;
    bool tableFullShown = false;
};

} // namespace quorvel
