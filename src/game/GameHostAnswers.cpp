/*
 * Reads the room's chat and turns it into collected answers, at the host's request or at the end
 * of a countdown. A run captures the chat into state.chatText, goes through it with lineReader,
 * lets CollectAnswers work on the game state and call back through two hooks, and then refreshes
 * the board. In raffle mode the same button moves on to the next raffle instead.
 */
#include "GameHost.h"

#include "AcceptAnswer.h"
#include "AnswerCollection.h"
#include "GameState.h"
#include "MainView.h"
#include "PlayerList.h"
#include "link/WApi.h"

namespace quorvel {

void GameHost::cmdGetAnswersClick() {
    if (state.gamePhase == PhaseGameRunning) {
        GetAnswers();
        return;
    }
    BeginBusy();
    if (state.gamePhase == PhaseRaffle)
        NextRaffle();
    EndBusy();
}

void GameHost::GetAnswers() {
    // A countdown already holds the busy state and goes on to tally the answers, so a call from
    // there leaves BeginBusy, EndBusy, the answer count and the buttons to CountDown.
    const bool insideCountdown = state.countdownActive == kTrue;
    if (!insideCountdown)
        BeginBusy();
    for (Button off : {Button::GetAnswers, Button::Ask, Button::CountDown})
        view.SetButtonEnabled(off, false);
    if (CaptureChat())
        CollectAnswersSinceMarker();
    UpdateAnswersBoard();
    if (!insideCountdown) {
        state.answerCount = 0;
        ShowPlayers();
        view.SetText(TextBox::Answers, QString::number(state.answerCount));
        for (Button on : {Button::GetAnswers, Button::Ask, Button::CountDown})
            view.SetButtonEnabled(on, true);
        EndBusy();
    }
}

// The game keeps the text it reads; a failed capture leaves none.
bool GameHost::CaptureChat() {
    const std::optional<QString> text = link.CaptureChatText();
    state.chatText = text.value_or(QString());
    return text.has_value();
}

void GameHost::SendRemovalNotice(const QString& name) {
    link.SendChat(ChatEsp, name, RemovalNoticeText());
    Pause(state.delayLevel);
}

void GameHost::CollectAnswersSinceMarker() {
    BeginAnswerReading(lineReader, state.chatText, state.questionNumber,
                       KnownHostName(state.hostName));
    const CollectionHooks hooks{
        [this](const QString& name) { SendRemovalNotice(name); },
        [this] { view.SetText(TextBox::Players, QString::number(state.playerCount)); }};
    // The notice shows once per question: tableFullShown stays set across repeated readings until
    // CountDown clears it.
    if (CollectAnswers(state, lineReader, hooks).tableFull && !tableFullShown) {
        tableFullShown = true;
        view.SetText(TextBox::Text3,
                     QStringLiteral("The player list is full: new players are not taken in."));
    }
}

void GameHost::ShowPlayers() {
    view.ClearPlayerList();
    for (const QString& line : PlayerListLines(state))
        view.AddPlayerLine(line);
}

} // namespace quorvel
