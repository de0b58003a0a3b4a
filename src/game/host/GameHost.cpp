/*
 * Turns the window's clicks into calls on the command objects, which all share the one desk and
 * through it the game state. The game phase picks the command where a button has two meanings, and
 * a phase without a meaning for it leaves the click without effect. Handlers that may pause or
 * wait run between BeginBusy and EndBusy, so that StepRunning tells other entry points a step is
 * under way. The remaining calls go straight through to the desk or the session.
 */
#include "GameHost.h"

#include "game/model/GameState.h"

namespace quorvel {

// The members are built in the order the header declares them, so desk must stay first, answers
// ahead of scores, questions ahead of recover and session ahead of newGame. Finish lists the
// scores through the button's handler, which opens a second bracket inside the first: the busy
// depth goes 1, 2, 1, and the step still counts as running.
GameHost::GameHost(GameState& gameState, MainView& view, WApi& link, GameEnvironment environment)
    : desk(gameState, view, link, std::move(environment)), session(desk), questions(desk),
      answers(desk), board(desk), scores(desk, answers),
      finish(desk, [this] { cmdScoresBtnClick(); }), raffle(desk), recover(desk, questions),
      newGame(desk, session) {}

bool GameHost::InPhase(GamePhase phase) const {
    return desk.state.gamePhase == phase;
}

GameHost::LoadResult GameHost::Load() {
    return session.Load();
}

bool GameHost::ExitAllowed() {
    return session.MayExit();
}

void GameHost::Unload(const UnloadProgress& progress) {
    session.Unload(progress);
}

void GameHost::BeginBusy() {
    desk.BeginBusy();
}

void GameHost::EndBusy() {
    desk.EndBusy();
}

void GameHost::Pause(qint16 units) {
    desk.Pause(units);
}

void GameHost::Post(const QString& line) {
    desk.Post(line);
}

void GameHost::DelayItemClick(qint16 level) {
    session.DelayItemClick(level);
}

void GameHost::ModeItemClick(AnswerMode mode) {
    session.ModeItemClick(mode);
}

void GameHost::StayOnTopClick() {
    session.StayOnTopClick();
}

void GameHost::mnuLookAlikeClick() {
    session.LookAlikeClick();
}

void GameHost::AboutClick() {
    session.AboutClick();
}

void GameHost::mnuMacroItemClick() {
    session.OpenEditor(Editor::Macros);
}

void GameHost::mnuSubsClick() {
    session.OpenEditor(Editor::Substitutions);
}

void GameHost::mnuPrizeItemClick() {
    session.OpenEditor(Editor::Prizes);
}

void GameHost::mnuRPrizeClick() {
    session.OpenEditor(Editor::RafflePrizes);
}

// Not while a game step runs: it would go on over the cleared game.
void GameHost::mnuNewGameClick() {
    if (!StepRunning())
        newGame.NewGame();
}

void GameHost::mnuLoadClick() {
    questions.LoadQuestions();
}

void GameHost::cmdStartClick() {
    BeginBusy();
    // The else keeps one click to one step: a load that moves the phase on does not run into
    // StartGame in the same click.
    if (InPhase(GamePhase::NoQuestions))
        questions.LoadQuestions();
    else if (InPhase(GamePhase::QuestionsLoaded))
        questions.StartGame();
    EndBusy();
}

void GameHost::GameOrRaffle(const std::function<void()>& inGame,
                            const std::function<void()>& inRaffle) {
    // The phase is looked at once, before either action runs, so an action that switches the
    // phase, as entering raffle mode may, does not set off the other one.
    BeginBusy();
    if (InPhase(GamePhase::GameRunning))
        inGame();
    else if (InPhase(GamePhase::Raffle))
        inRaffle();
    EndBusy();
}

void GameHost::cmdAskBtnClick() {
    GameOrRaffle([this] { questions.AskQuestion(); }, [this] { raffle.Draw(); });
}

// Before Start the host may page through the loaded questions too.
void GameHost::Page(int step) {
    BeginBusy();
    // The questions have a method for each direction, while the raffle takes the step itself, 1 or
    // -1.
    if (InPhase(GamePhase::GameRunning) || InPhase(GamePhase::QuestionsLoaded))
        step > 0 ? questions.NextQuestion() : questions.PreviousQuestion();
    else if (InPhase(GamePhase::Raffle))
        raffle.BrowseRafflePrizes(step);
    EndBusy();
}

void GameHost::cmdNextBtnClick() {
    Page(1);
}

void GameHost::cmdPrevBtnClick() {
    Page(-1);
}

// Get Answers keeps a busy bracket of its own, which Count Down leaves out.
void GameHost::cmdGetAnswersClick() {
    // The return keeps the game's case out of the bracket below, which serves the raffle's meaning
    // of the button.
    if (InPhase(GamePhase::GameRunning)) {
        answers.GetAnswers();
        return;
    }
    BeginBusy();
    if (InPhase(GamePhase::Raffle))
        raffle.NextRaffle();
    EndBusy();
}

void GameHost::cmdCountDownClick() {
    GameOrRaffle([this] { answers.CountDown(); }, [this] { raffle.Redraw(); });
}

void GameHost::mnuRecoverItemClick() {
    BeginBusy();
    // Recovery is taken up only before a game runs; in the other phases the click opens and closes
    // the bracket and changes nothing.
    if (InPhase(GamePhase::NoQuestions) || InPhase(GamePhase::QuestionsLoaded))
        recover.RecoverGame();
    EndBusy();
}

void GameHost::cmdAddBtnClick() {
    BeginBusy();
    scores.AddTenth();
    EndBusy();
}

void GameHost::cmdRemoveBtnClick() {
    BeginBusy();
    scores.RemoveSelectedAnswer();
    EndBusy();
}

void GameHost::mnuDeleteItemClick() {
    scores.DeleteSelectedPlayer();
}

void GameHost::cmdScoresBtnClick() {
    GameOrRaffle([this] { scores.PostScores(); }, [this] { raffle.PostWinners(); });
}

void GameHost::cmdFinishClick() {
    BeginBusy();
    finish.Finish();
    EndBusy();
}

void GameHost::cmdRaffleBtnClick() {
    GameOrRaffle([this] { raffle.EnterRaffleMode(); }, [this] { raffle.LeaveRaffleMode(); });
}

// Without a busy bracket: nothing waits, and the countdown lets them in.
bool GameHost::cmdSameAnswerClick(const QList<int>& groups) {
    return board.SameAnswer(groups);
}

bool GameHost::cmdSplitClick(int group) {
    return board.Split(group);
}

bool GameHost::cmdKeepTextClick(int group, const QString& text) {
    return board.KeepText(group, text);
}

} // namespace quorvel
