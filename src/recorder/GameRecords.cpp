/*
 * Copies a game into the history's record types from two sources: the live GameState, whose arrays
 * are read from slot 1, and the GameLogContent read back from a log. Both paths fill the same
 * QuestionRecord and RaffleRecord types, so the history can treat a question closed just now and
 * one taken from a log alike. The results hold their own copies and stay as they are when the game
 * moves on.
 */
#include "GameRecords.h"

#include "game/log/GameLogReader.h"
#include "game/log/LogStartTime.h"
#include "game/model/GameState.h"

namespace quorvel {
namespace {

QList<TallyLine> TallyOf(const GameState& state) {
    QList<TallyLine> tally;
    // tallyPointer names the last slot in use, so the bound is inclusive and 0 gives an empty
    // tally.
    for (int entry = 1; entry <= state.tallyPointer; ++entry)
        tally << TallyLine{state.answerTally[entry].answer, state.answerTally[entry].count};
    return tally;
}

QuestionRecord LoggedRecord(const LoggedQuestion& block) {
    QuestionRecord question{block.questionNumber, block.questionIndex, block.text, {}, {}};
    for (const LoggedTally& entry : block.tally)
        question.tally << TallyLine{entry.answer, entry.count};
    for (const LoggedPlayer& player : block.players)
        question.players << PlayerLine{player.name, player.answer, player.points, player.score};
    return question;
}

} // namespace

QuestionRecord ClosedQuestion(const GameState& state) {
    const int index = state.currentQuestion;
    // An index outside 1 to kMaxQuestions gives an empty text instead of an array access; the
    // record still keeps the index as it stands.
    const QString text = index >= 1 && index <= kMaxQuestions ? state.questions[index] : QString();
    return {state.questionNumber, index, text, TallyOf(state), PlayerTable(state)};
}

QList<PlayerLine> PlayerTable(const GameState& state) {
    QList<PlayerLine> players;
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        players << PlayerLine{player.name, player.answer, player.points, player.score};
    }
    return players;
}

// The place number is also the player's slot, so the players must already stand in their final
// order and places must stay within the filled slots.
QList<PlaceRecord> AwardedPlaces(const GameState& state, int places) {
    QList<PlaceRecord> awarded;
    for (int place = 1; place <= places; ++place)
        awarded << PlaceRecord{place, state.players[place].name, state.players[place].score,
                               state.placeWinners[place].prize};
    return awarded;
}

QList<RaffleRecord> RaffleWinners(const GameState& state) {
    QList<RaffleRecord> winners;
    for (int raffle = 1; raffle <= state.raffleWinnerCount; ++raffle)
        winners << RaffleRecord{state.raffleWinners[raffle].name,
                                state.raffleWinners[raffle].prize};
    return winners;
}

// These three header values together identify a game; HistoryRecorder compares them to tell
// whether a log belongs to the running game.
GameKey KeyOf(const GameLogContent& log) {
    return {log.startLine, log.questionFilePath, log.hostName};
}

GameRecord RecordOf(const GameLogContent& log, const QDateTime& startedAt) {
    const QDateTime logged = ReadLogStartTime(log.startLine);
    // The key keeps the start line as text even when its time cannot be read, so the same log
    // gives the same key whatever startedAt is.
    GameRecord record{{KeyOf(log), logged.isValid() ? logged : startedAt}, {}, {}};
    for (const LoggedQuestion& block : log.questions)
        record.questions << LoggedRecord(block);
    for (const LoggedRaffle& raffle : log.raffles)
        record.raffles << RaffleRecord{raffle.winner, raffle.prize};
    return record;
}

} // namespace quorvel
