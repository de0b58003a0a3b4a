#pragma once

#include "GameEventsFanOut.h"
#include "Pacer.h"
#include "game/rules/AnswerBoard.h"
#include "game/rules/RoomPoster.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel {

struct GameState;
class MainView;
class WApi;
class Ticker;
class Clock;
class RandomSource;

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
    // When no chat client answers at start: brings one up and says whether
    // it did; without it, or when the host would rather quit, the program ends.
    std::function<bool()> startChatClient = {};
};

// What every part of the game host works with: the game state, the window,
// the link and the environment, the busy bracket, the pacing, the seconds
// counter and the warnings given once a run.
class HostDesk : public RoomPoster {
public:
    HostDesk(GameState& state, MainView& view, WApi& link, GameEnvironment environment);

    // Every game handler runs inside these; neither touches the game buttons.
    void BeginBusy();
    void EndBusy();
    // Inside a handler's busy bracket, which lets events through in its
    // pauses and waits.
    bool StepRunning() const { return busyDepth > 0; }
    // Told of the game's moments from now on, after those added before.
    void AddEvents(GameEvents& gameEvents) { events.Add(gameEvents); }
    GameEvents& Events() { return events; }
    void Pause(qint16 units) override;
    // A line in the room.
    void Post(const QString& line) override;
    // Lines from outside the game's handlers, posted as a step of their own:
    // paced, busy, the game buttons held until the last is out, so that no
    // game step interleaves its lines. Refused (false, nothing posted) while a
    // game step runs.
    bool PostAsStep(const QStringList& lines);
    // The chat text into the state; a failed capture leaves none.
    bool CaptureChat();
    void WarnLogFailure();
    // A new game writes a new log, whose failure the host is told of anew.
    void RearmLogWarning() { logFailureShown = false; }
    // After every change of the answers: the board's model, then its window.
    void UpdateAnswersBoard();
    // The host's groupings on the board are taken outside the game's steps,
    // and inside one while it lets them in; the board's window is told.
    bool BoardCommandsOpen() const { return busyDepth == 0 || boardOpenInStep; }
    void OpenBoardInStep(bool open);

    GameState& state;
    MainView& view;
    WApi& link;
    const GameEnvironment environment;
    // The answers of the open question in groups, as Count Down tallies them.
    AnswerBoard board;

private:
    void OnSecondTick();
    void ShowBoardCommands();

    Pacer pacer;
    bool logFailureShown = false;
    GameEventsFanOut events;
    int busyDepth = 0;
    bool boardOpenInStep = false;
};

} // namespace quorvel
