#pragma once

#include "AnswerCommands.h"
#include "BoardCommands.h"
#include "FinishCommand.h"
#include "HostDesk.h"
#include "NewGameCommand.h"
#include "QuestionCommands.h"
#include "RaffleCommands.h"
#include "RecoverCommand.h"
#include "ScoreCommands.h"
#include "SessionCommands.h"
#include "game/rules/RoomPoster.h"

#include <functional>

namespace quorvel {

struct GameState;
class MainView;
class WApi;
enum class AnswerMode : qint16;
enum class GamePhase;

// The logic of the main window frmQuorvel. The window's signals call these
// handlers; each hands the click to the part whose job it is, by what the
// game phase makes of the button, inside the busy bracket where the game
// handlers have it.
class GameHost : public RoomPoster {
public:
    using LoadResult = quorvel::LoadResult;

    GameHost(GameState& state, MainView& view, WApi& link, GameEnvironment environment);

    // The editor windows work on the lists of the game state directly.
    GameState& State() { return desk.state; }
    const QString& ProgramFolder() const { return desk.environment.programFolder; }
    // The answers of the open question in groups, which the board window shows.
    const AnswerBoard& Board() const { return desk.board; }
    // Told of the game's moments from now on.
    void AddEvents(GameEvents& events) { desk.AddEvents(events); }

    LoadResult Load();
    // File > Exit and the window's close: false when the host would rather
    // go on with the game that runs.
    bool ExitAllowed();
    void Unload(const UnloadProgress& progress = {});

    void BeginBusy();
    void EndBusy();
    // Inside a handler's busy bracket, which lets events through in its
    // pauses and waits.
    bool StepRunning() const { return desk.StepRunning(); }
    // Lines from outside the game's handlers, such as the season's standings.
    bool PostAnnouncement(const QStringList& lines) { return desk.PostAsStep(lines); }
    void Pause(qint16 units) override;
    // A line in the room.
    void Post(const QString& line) override;

    void DelayItemClick(qint16 level);
    void ModeItemClick(AnswerMode mode);
    void StayOnTopClick();
    void mnuLookAlikeClick();
    void AboutClick();
    void mnuMacroItemClick();
    void mnuSubsClick();
    void mnuPrizeItemClick();
    void mnuRPrizeClick();

    void mnuNewGameClick();
    void mnuLoadClick();
    void cmdStartClick();
    void cmdAskBtnClick();
    void cmdNextBtnClick();
    void cmdPrevBtnClick();
    void cmdGetAnswersClick();
    void cmdCountDownClick();
    void mnuRecoverItemClick();
    void cmdAddBtnClick();
    void cmdRemoveBtnClick();
    void mnuDeleteItemClick();
    void cmdScoresBtnClick();
    void cmdFinishClick();
    void cmdRaffleBtnClick();
    // The answers board's commands on its groups; false when refused.
    bool cmdSameAnswerClick(const QList<int>& groups);
    bool cmdSplitClick(int group);
    bool cmdKeepTextClick(int group, const QString& text);

private:
    bool InPhase(GamePhase phase) const;
    // A game button that means one thing in the game and another in raffle
    // mode, inside the busy bracket.
    void GameOrRaffle(const std::function<void()>& inGame, const std::function<void()>& inRaffle);
    // Next (1) and Prev (-1).
    void Page(int step);

    HostDesk desk;
    SessionCommands session;
    QuestionCommands questions;
    AnswerCommands answers;
    BoardCommands board;
    ScoreCommands scores;
    FinishCommand finish;
    RaffleCommands raffle;
    RecoverCommand recover;
    NewGameCommand newGame;
};

} // namespace quorvel
