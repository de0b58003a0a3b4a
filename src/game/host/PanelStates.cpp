/*
 * Sets up window states that several commands share, so each caption or button change comes with
 * the GameState flag that goes with it. MarkGameStarted, OpenScoresList and ShowNextQuestionStatus
 * write both the state and the view. OfferStart and QuestionBoxText only read the state, so it
 * must be up to date before they are called.
 */
#include "PanelStates.h"

#include "game/model/GameState.h"
#include "game/rules/PlayerList.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void SetButtonsEnabled(MainView& view, std::initializer_list<Button> buttons, bool enabled) {
    for (Button button : buttons)
        view.SetButtonEnabled(button, enabled);
}

// ScoreCommands takes list line n as player n + 1, so the lines have to keep the order of the
// player table. Call this again after each sort.
void ShowPlayers(GameState& state, MainView& view) {
    view.ClearPlayerList();
    for (const QString& line : PlayerListLines(state))
        view.AddPlayerLine(line);
}

void OfferStart(const GameState& state, MainView& view) {
    view.SetButtonCaption(Button::Start,
                          state.gamePhase == GamePhase::NoQuestions ? u"Load"_s : u"Start"_s);
    view.SetButtonEnabled(Button::Start, true);
}

void MarkGameStarted(GameState& state, MainView& view, bool started) {
    state.gameStarted = started;
    view.SetMenuEnabled(Menu::Recover, !started);
    view.SetMenuEnabled(Menu::Load, !started);
    view.SetMenuEnabled(Menu::ConnectIrc, !started);
    view.SetMenuEnabled(Menu::NewGame, started);
}

void OpenScoresList(GameState& state, MainView& view, bool open) {
    state.scoresListOpen = open;
    view.SetButtonEnabled(Button::Scores, open);
}

void ShowNextQuestionStatus(GameState& state, MainView& view, bool noneLeft, qint16 number) {
    view.SetText(TextBox::Text3,
                 noneLeft ? u"No More Questions"_s : u"Question "_s + QString::number(number));
    view.SetButtonCaption(Button::Ask, noneLeft ? u"Done"_s : u"Ask"_s);
    // AskQuestion starts the answer clock only while this flag is set, so the next Ask counts as a
    // first asking.
    state.firstAsking = !noneLeft;
}

void ShowNextQuestion(GameState& state, MainView& view, bool noneLeft) {
    ShowNextQuestionStatus(state, view, noneLeft, state.questionNumber);
    view.SetText(TextBox::Seconds, noneLeft ? u" "_s : QString::number(state.elapsedSeconds));
}

// The number indexes both arrays unchecked, so the caller must pass one that lies within them.
QString QuestionBoxText(const GameState& state, qint16 question, AskedNote note) {
    return state.questionAsked[question] ? AskedQuestionText(question, note)
                                         : state.questions[question];
}

} // namespace quorvel
