#pragma once

#include "ChatLineReader.h"
#include "GameRecovery.h"
#include "HostName.h"
#include "Pacer.h"
#include "RaffleRandom.h"
#include "RoomPoster.h"

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct GameState;
class MainView;
class WApi;
class Ticker;
class Clock;
struct TieGroup;

// What the program is given from outside: its folder, its timers, the clock,
// whether another instance runs and the raffle's chance (a generator
// reseeded from the clock when none is given). Tests hand in a temporary
// folder, fast timers and a chance of their own.
struct GameEnvironment {
    QString programFolder;
    Ticker& timer1;
    Ticker& secondTimer;
    const Clock& clock;
    std::function<bool()> anotherInstanceRunning;
    RandomSource* raffleRandom = nullptr;
};

// The logic of the main window frmQuorvel. The window's signals call these
// handlers; they set the window's controls through MainView.
class GameHost : public RoomPoster {
public:
    enum class LoadResult { Running, EndProgram };

    GameHost(GameState& state, MainView& view, WApi& link, GameEnvironment environment);

    // The editor windows work on the lists of the game state directly.
    GameState& State() { return state; }

    LoadResult Load();
    void Unload();
    // File > Exit; the caller ends the program afterwards.
    void ExitClick();

    void BeginBusy();
    void EndBusy();
    void Pause(qint16 units) override;
    // A line in the room.
    void Post(const QString& line) override;

    void DelayItemClick(qint16 level);
    void ModeItemClick(qint16 mode);
    void StayOnTopClick();
    void mnuLookAlikeClick();
    void AboutClick();
    void mnuMacroItemClick();
    void mnuSubsClick();
    void mnuPrizeItemClick();
    void mnuRPrizeClick();
    void Frame1MouseMove();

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

private:
    bool InitGameState();
    void SetStartupButtons();
    void ShowDelayMarks();
    void ShowModeMarks();
    void PlaceWindow();
    void OnSecondTick();

    void LoadQuestions();
    void StartGame();
    std::optional<HostNameReading> CaptureWelcome();
    void PostStartLines(qsizetype first, qint16 pauseUnits);
    void WarnLogFailure();
    void AskQuestion();
    bool IsPagingPhase() const;
    void ShowQuestion();
    void GetAnswers();
    bool CaptureChat();
    void CollectAnswersSinceMarker();
    // "Your answer has been removed..." by ESP, then the pacing pause.
    void SendRemovalNotice(const QString& name);
    void ShowPlayers();
    void LoadLookAlikeOption();
    // After every change of the answers: the board's model, then its window.
    void UpdateAnswersBoard();
    void CountDown();
    void ShowNextQuestionState();
    void RecoverGame();
    void ShowRecoveredGame(NextQuestion next);
    void ReportDamagedLog(bool damaged, bool mended);
    int SelectedPlayer() const;
    void RemoveSelectedAnswer(int selected);
    void ReportTie(const TieGroup& tie);
    void AwardPrizes(int places);
    void EnterRaffleMode();
    void ShowPrizesGoneAtEntry();
    void LeaveRaffleMode();
    void ShowGameAgain();
    void Draw();
    void Redraw();
    void NextRaffle();
    void BrowseRafflePrizes(int step);
    void PostWinnerLines();
    void HoldRaffleButtons();
    void ReleaseRaffleButtons(bool winnersEnabled);
    RandomSource& RaffleRandom();

    GameState& state;
    MainView& view;
    WApi& link;
    GameEnvironment environment;
    Pacer pacer;
    bool unloaded = false;
    QString dialogFileName;
    ChatLineReader lineReader;
    bool logFailureShown = false;
    bool tableFullShown = false;
    ClockSeededRandom clockRandom;
};

} // namespace quorvel
