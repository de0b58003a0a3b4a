/*
 * Feeds arbitrary bytes to the game log reader and aborts when a promise of the reader, the
 * recovery or the writer is broken. Input that the reader refuses with an error ends the run
 * quietly. Otherwise the content that was read is first checked for its ranges, then restored into
 * a fresh game state, and last written out and read again. The range check has to come first,
 * because the later steps use the numbers as indexes and counts.
 */
#include "codec/Windows1252.h"
#include "game/log/GameLog.h"
#include "game/log/GameLogReader.h"
#include "game/log/GameRecovery.h"
#include "game/model/GameState.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace quorvel;

namespace {

// The abort is what makes the fuzzer keep the input as a failure; the message tells which check it
// was.
void Fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// Every number that Recover uses as an index or a count lies inside its
// table. A sound log is kept whole, but for a lone CR at its end.
void CheckRanges(const GameLogContent& log, const QByteArray& bytes) {
    // For 100 bytes that end in a CR, a sound log must keep exactly 99, while a damaged one may
    // keep anything from 0 to 99.
    const qsizetype whole = bytes.size() - (bytes.endsWith('\r') ? 1 : 0);
    if (log.keptLength < 0 || log.keptLength > whole || (!log.damaged && log.keptLength != whole))
        Fail("kept length outside the log");
    for (const LoggedQuestion& block : log.questions) {
        // The largest 16-bit number, 32767, is refused as well, so one more than a logged number
        // still fits.
        if (block.questionNumber < 1 || block.questionNumber >= 32767 || block.questionIndex < 1 ||
            block.questionIndex > kMaxQuestions || block.players.size() > kMaxPlayers)
            Fail("question block outside the tables");
    }
    for (const LoggedRaffle& raffle : log.raffles) {
        if (raffle.raffleNumber < 1 || raffle.raffleNumber > kMaxRafflePrizes)
            Fail("raffle outside the prize table");
    }
}

void CheckRecoveredState(const GameLogContent& log) {
    auto state = std::make_unique<GameState>();
    // The question table counts as full, so that the highest index a block may carry is within the
    // count.
    state->questionCount = kMaxQuestions;
    RestoreLoggedGame(*state, log);
    // Counts and the raffle may be 0, as after a log without records, but the current question and
    // its number start at 1.
    if (state->currentQuestion < 1 || state->currentQuestion > kMaxQuestions ||
        state->questionNumber < 1 || state->playerCount < 0 || state->playerCount > kMaxPlayers ||
        state->currentRaffle < 0 || state->currentRaffle > kMaxRafflePrizes ||
        state->raffleWinnerCount < 0 || state->raffleWinnerCount > kMaxRafflePrizes)
        Fail("recovered state outside the tables");
}

// The records as the game's own writer writes them.
QByteArray WrittenAgain(const GameLogContent& log) {
    // The first three lines only hold their places, since the comparison of records does not look
    // at them. The path and the host must stay fourth and fifth, with an empty line after them.
    QString text = QStringLiteral("welcome\r\nversion\r\ntime\r\n") + log.questionFilePath +
                   QStringLiteral("\r\nHost=") + log.hostName + QStringLiteral("\r\n\r\n");
    auto state = std::make_unique<GameState>();
    for (const LoggedQuestion& block : log.questions) {
        state->questionNumber = block.questionNumber;
        state->currentQuestion = block.questionIndex;
        // The state is used again for the next block, so the count starts over and old rows beyond
        // it are left out. The range check has made sure that the players fit.
        state->playerCount = 0;
        for (const LoggedPlayer& player : block.players)
            state->players[++state->playerCount] = {player.name, {}, 0, player.score, false};
        text += QuestionBlockText(*state);
    }
    // Raffles go after the question blocks wherever they stood in the input; the comparison looks
    // at the two lists separately, so only the order within a list matters.
    for (const LoggedRaffle& raffle : log.raffles)
        text += RaffleLineText(raffle.raffleNumber, {raffle.winner, raffle.prize});
    return ToWindows1252(text);
}

// Scores are not compared here; they go into the text that the caller compares byte by byte. The
// sizes are compared before the loops, so one index serves both lists.
bool SameRecords(const GameLogContent& a, const GameLogContent& b) {
    if (a.questionFilePath != b.questionFilePath || a.hostName != b.hostName ||
        a.questions.size() != b.questions.size() || a.raffles.size() != b.raffles.size())
        return false;
    for (qsizetype i = 0; i < a.questions.size(); ++i) {
        const LoggedQuestion& x = a.questions[i];
        const LoggedQuestion& y = b.questions[i];
        if (x.questionNumber != y.questionNumber || x.questionIndex != y.questionIndex ||
            x.players.size() != y.players.size())
            return false;
        for (qsizetype p = 0; p < x.players.size(); ++p) {
            if (x.players[p].name != y.players[p].name)
                return false;
        }
    }
    for (qsizetype i = 0; i < a.raffles.size(); ++i) {
        if (a.raffles[i].raffleNumber != b.raffles[i].raffleNumber ||
            a.raffles[i].winner != b.raffles[i].winner || a.raffles[i].prize != b.raffles[i].prize)
            return false;
    }
    return true;
}

// What was read, written by the game's writer, reads back as the same
// records, whole and undamaged, and writes the same bytes again.
void CheckWrittenLogReadsBack(const GameLogContent& log) {
    const QByteArray written = WrittenAgain(log);
    FileError error;
    const GameLogContent back = ReadGameLogBytes(written, error);
    if (error.IsError() || back.damaged)
        Fail("written log failed to read back");
    if (!SameRecords(log, back))
        Fail("written log read back as other records");
    if (WrittenAgain(back) != written)
        Fail("written log changed on a second write");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FileError error;
    const GameLogContent log = ReadGameLogBytes(bytes, error);
    if (error.IsError())
        return 0;
    CheckRanges(log, bytes);
    CheckRecoveredState(log);
    CheckWrittenLogReadsBack(log);
    return 0;
}
