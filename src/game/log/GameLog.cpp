/*
 * Writes the game log as text that can later be read back to recover the game. The header starts a
 * new file and stores its path in GameState; question blocks and raffle lines are then appended to
 * that path. Each record is built whole in a LogPrinter and written in one go, with the file
 * opened and closed for it. The writers return false on failure and leave it to the caller to tell
 * the host.
 */
#include "GameLog.h"

#include "LogArchive.h"
#include "LogColumns.h"
#include "LogPrinter.h"
#include "LogStartTime.h"
#include "codec/Windows1252.h"
#include "game/model/GameState.h"
#include "game/rules/Announcements.h"
#include "game/rules/Clock.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kRowWidth = 80;
// These two limits shorten the text in the log alone; the game keeps the full answers, names and
// prizes.
constexpr qsizetype kLoggedAnswerLength = 20;
constexpr qsizetype kLoggedRaffleTextLength = 30;

// An empty path, as before a header has been written, counts as a failure. A short write or a
// failed flush does too, and the error is read after closing so that a failure at that point is
// not missed.
bool WriteRecord(const QString& path, const QString& record, QIODevice::OpenMode mode) {
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(mode))
        return false;
    const QByteArray bytes = ToWindows1252(record);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// QStringView::first must not be asked for more than the text holds, hence the smaller of the two
// sizes. The view points into the text, which has to outlive it.
QStringView FirstChars(const QString& text, qsizetype count) {
    return QStringView(text).first(qMin(text.size(), count));
}

// Entries run from 1 to tallyPointer inclusive; a pointer of 0 prints nothing.
void PrintTally(LogPrinter& out, const GameState& state) {
    for (int i = 1; i <= state.tallyPointer; ++i) {
        const TallyEntry& entry = state.answerTally[i];
        out.Print(entry.answer).Print(u" - ").Print(QString::number(entry.count)).EndLine();
    }
}

void PrintPlayer(LogPrinter& out, const PlayerEntry& player) {
    out.Print(player.name)
        .TabTo(kLogAnswerColumn)
        .Print(FirstChars(player.answer, kLoggedAnswerLength))
        .TabTo(kLogPointsColumn)
        .PrintInteger(player.points)
        .TabTo(kLogScoreColumn)
        .PrintSingle(player.score)
        .EndLine();
}

// An index outside the table gives an empty text, so the block keeps its line for the question and
// the lines after it stay in place.
QString QuestionText(const GameState& state) {
    const int index = state.currentQuestion;
    return index >= 1 && index <= kMaxQuestions ? state.questions[index] : QString();
}

} // namespace

QString LogFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"quorvel.log"_s);
}

bool WriteLogHeader(GameState& state, const QString& programFolder, const Clock& clock,
                    const QString& creditText) {
    state.logFilePath = LogFilePath(programFolder);
    // The old log is archived before it is removed; the other way round there would be nothing
    // left to copy. Truncate also empties a file that could not be removed.
    ArchiveGameLog(state.logFilePath, clock.Now());
    QFile::remove(state.logFilePath);
    LogPrinter out;
    out.Print(WelcomeLine()).EndLine();
    out.Print(VersionLine(creditText)).EndLine();
    out.Print(LogStartTimeText(clock.Now())).EndLine();
    // Recovery depends on this line and the next one: it takes the question file and the host name
    // from the log.
    out.Print(state.questionFilePath).EndLine();
    out.Print(u"Host=").Print(state.hostName).EndLine();
    out.EndLine();
    return WriteRecord(state.logFilePath, out.Text(), QIODevice::WriteOnly | QIODevice::Truncate);
}

// Two numbers are logged: the heading has questionNumber, while Pointer has currentQuestion, the
// index of the question in the table. The player rows use the same column constants as the heading
// row, so both must change together.
QString QuestionBlockText(const GameState& state) {
    LogPrinter out;
    out.Print(u"Question ").Print(QString::number(state.questionNumber)).EndLine();
    out.Print(QuestionText(state)).EndLine();
    out.Print(u"Pointer=").PrintInteger(state.currentQuestion).EndLine();
    PrintTally(out, state);
    out.Print(QString(kRowWidth, u'+')).EndLine();
    out.Print(u"Player")
        .TabTo(kLogAnswerColumn)
        .Print(u"Answer")
        .TabTo(kLogPointsColumn)
        .Print(u"Score")
        .TabTo(kLogScoreColumn);
    out.Print(u"Total").EndLine();
    for (int p = 1; p <= state.playerCount; ++p)
        PrintPlayer(out, state.players[p]);
    out.Print(QString(kRowWidth, u'*')).EndLine();
    out.EndLine();
    return out.Text();
}

bool AppendQuestionBlock(const GameState& state) {
    return WriteRecord(state.logFilePath, QuestionBlockText(state),
                       QIODevice::WriteOnly | QIODevice::Append);
}

// A name of at most 30 characters starting at column 12 ends before column 45, so a long name
// cannot run into the prize.
QString RaffleLineText(qint16 raffle, const RaffleWinner& winner) {
    LogPrinter out;
    out.Print(u"Raffle ").Print(QString::number(raffle)).TabTo(12);
    out.Print(FirstChars(winner.name, kLoggedRaffleTextLength)).TabTo(45);
    out.Print(FirstChars(winner.prize, kLoggedRaffleTextLength)).EndLine();
    return out.Text();
}

// The raffle number comes from the state, not from the winner, so this must be called before
// currentRaffle moves on.
bool AppendRaffleLine(const GameState& state, const RaffleWinner& winner) {
    if (state.currentRaffle < 1 || state.currentRaffle > kMaxRafflePrizes)
        return false;
    return WriteRecord(state.logFilePath, RaffleLineText(state.currentRaffle, winner),
                       QIODevice::WriteOnly | QIODevice::Append);
}

} // namespace quorvel
