/*
 * Follows the events of the running game and passes each on to the history, under a header fixed
 * when the game starts or is recovered. That header is also the switch: while it is empty, closed
 * questions, places and raffles are dropped. Each write carries a callback that can read the whole
 * game back from its log.
 */
#include "HistoryRecorder.h"

#include "GameRecords.h"
#include "game/log/GameLogReader.h"
#include "game/log/LogStartTime.h"
#include "game/model/GameState.h"
#include "game/rules/Clock.h"
#include "history/History.h"

namespace quorvel {

HistoryRecorder::HistoryRecorder(History& gameHistory, const Clock& gameClock)
    : history(gameHistory), clock(gameClock) {}

// The header as the log holds it is what Recover and an import read later;
// without a log the game is known by what it would have written.
void HistoryRecorder::GameStarted(const GameState& state) {
    const QDateTime now = clock.Now();
    logPath = state.logFilePath;
    GameLogContent log;
    if (ReadGameLog(logPath, log).IsError())
        header = GameHeader{{LogStartTimeText(now), state.questionFilePath, state.hostName}, now};
    else
        header = GameHeader{KeyOf(log), now};
    history.Checkpoint();
}

void HistoryRecorder::QuestionClosed(const GameState& state) {
    if (header)
        history.RecordQuestion(*header, ClosedQuestion(state), LogBackfill());
}

void HistoryRecorder::PlacesAwarded(const GameState& state, int places) {
    if (header)
        history.RecordFinish(*header, PlayerTable(state), AwardedPlaces(state, places),
                             LogBackfill());
}

void HistoryRecorder::RaffleLeft(const GameState& state) {
    if (header)
        history.RecordRaffles(*header, RaffleWinners(state), LogBackfill());
}

// The record's own header is kept, so later events go on under the same key as the recovered log.
void HistoryRecorder::GameRecovered(const GameState& state, const GameLogContent& log) {
    logPath = state.logFilePath;
    const GameRecord record = RecordOf(log, clock.Now());
    header = record.header;
    history.RecordRecovered(record);
}

void HistoryRecorder::GameSetAside(const GameState&) {
    header.reset();
    logPath.clear();
}

// Callers must have tested header, which is dereferenced here. Path, key and start time are
// captured by value, so the callback doesn't depend on what the recorder holds later.
GameBackfill HistoryRecorder::LogBackfill() const {
    return [path = logPath, key = header->key,
            startedAt = header->startedAt]() -> std::optional<GameRecord> {
        GameLogContent log;
        // The file may by now hold another game; only a log with the same key may fill this
        // record.
        if (ReadGameLog(path, log).IsError() || KeyOf(log) != key)
            return std::nullopt;
        return RecordOf(log, startedAt);
    };
}

} // namespace quorvel
