#pragma once

#include "ChatLineReader.h"
#include "GameRecovery.h"
#include "HostName.h"
#include "Pacer.h"

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct GameState;
class MainView;
class WApi;
class Ticker;
class Clock;

// What the program is given from outside: its folder, its timers, the clock
// and whether another instance runs. Tests hand in a temporary folder and
// fast timers.
struct GameEnvironment {
    QString programFolder;
    Ticker& timer1;
    Ticker& secondTimer;
    const Clock& clock;
    std::function<bool()> anotherInstanceRunning;
};

// The logic of the main window frmQuorvel. The window's signals call these
// handlers; they set the window's controls through MainView.
class GameHost {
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
    void Pause(qint16 units);

    void DelayItemClick(qint16 level);
    void ModeItemClick(qint16 mode);
    void StayOnTopClick();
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
    void ShowPlayers();
    void CountDown();
    void ShowNextQuestionState();
    void RecoverGame();
    void ShowRecoveredGame(NextQuestion next);
    void ReportDamagedLog(bool damaged, bool mended);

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
};

} // namespace quorvel
