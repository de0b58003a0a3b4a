// The history at the scale of years of weekly games: 1,000 games of 40
// players and 30 questions, written as game logs by the game's own writer,
// imported, then read for the standings of every kind of range, shown in
// the standings window, and brought up to date by a live game's Count
// Downs. Exits with status 1 when a target is missed.

#include "Timing.h"
#include "codec/Windows1252.h"
#include "files/FileBytes.h"
#include "game/log/GameLog.h"
#include "game/log/GameLogReader.h"
#include "game/log/LogStartTime.h"
#include "game/model/GameState.h"
#include "game/rules/Announcements.h"
#include "game/rules/Clock.h"
#include "game/rules/SortPlayers.h"
#include "game/rules/Tally.h"
#include "history/History.h"
#include "recorder/GameRecords.h"
#include "recorder/HistoryRecorder.h"
#include "recorder/LogImport.h"
#include "ui/shared/FileDialogs.h"
#include "ui/standings/frmStandings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace bench;
using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// With one game a week from 6 January 2007, the last of these falls 6,993 days later, on 28
// February 2026.
constexpr int kGames = 1000;
constexpr int kPlayers = 40;
constexpr int kQuestions = 30;
constexpr int kNamePool = 200;
// Few enough that 40 players must share answers: the draws give only "answer 0" to "answer 7".
constexpr int kAnswers = 8;
// The import must reach this rate; the targets below are upper limits in milliseconds.
constexpr double kImportTarget = 20.0; // MB per second
constexpr double kStandingsTarget = 50.0;
constexpr double kWindowTarget = 200.0;
constexpr double kUpdateTarget = 5.0;
constexpr int kRuns = 9;

const QDateTime kFirstEvening(QDate(2007, 1, 6), QTime(20, 0));

// A clock that stands still, so the log header and the recorder see the same moment however long
// the run takes.
class FixedNow : public Clock {
public:
    explicit FixedNow(QDateTime at) : when(std::move(at)) {}
    QDateTime Now() const override { return when; }

private:
    QDateTime when;
};

// Pads the number with zeros to three digits: 7 gives "Player 007".
QString NameOf(int player) {
    return u"Player %1"_s.arg(player, 3, 10, QChar(u'0'));
}

// One question of a game: everybody answers, the game's own rules score it.
void CloseQuestion(GameState& state, QRandomGenerator& random, int number) {
    state.questionNumber = qint16(number);
    state.currentQuestion = qint16(number);
    for (int p = 1; p <= state.playerCount; ++p)
        state.players[p].answer = u"answer %1"_s.arg(random.bounded(kAnswers));
    // The tally goes first, since the scores rest on it; the sorting may then move players to
    // other rows. That does no harm here, because each question draws new answers row by row.
    TallyAnswers(state);
    ScorePlayers(state);
    SortPlayers(state);
}

// Takes back what belongs to one question and leaves the names and the rest of the state for the
// next one. Rows count from 1, as elsewhere in the state.
void ClearQuestion(GameState& state) {
    for (int p = 1; p <= state.playerCount; ++p) {
        state.players[p].answer.clear();
        state.players[p].points = 0;
    }
    for (int t = 1; t <= state.tallyPointer; ++t)
        state.answerTally[t] = {};
    // Must come after the loop, which uses the old value to know how many tally rows to empty.
    state.tallyPointer = 0;
}

std::unique_ptr<GameState> NewGame(QRandomGenerator& random) {
    auto state = std::make_unique<GameState>();
    for (int q = 1; q <= kQuestions; ++q)
        state->questions[q] = u"Name something people take on a picnic, number %1."_s.arg(q);
    QList<int> pool;
    for (int p = 1; p <= kNamePool; ++p)
        pool << p;
    // takeAt removes the drawn number, so no name comes twice in a game: the first draw is from
    // 200 numbers, the fortieth from 161. Across games the same names return, which gives the
    // standings players with many games.
    for (int p = 1; p <= kPlayers; ++p)
        state->players[p].name = NameOf(pool.takeAt(random.bounded(int(pool.size()))));
    state->playerCount = kPlayers;
    return state;
}

// The lines above a log's first question. The live game further down gets the same question file
// and host name, but its header comes from WriteLogHeader.
QString HeaderText(const QDateTime& when) {
    return WelcomeLine() + u"\r\n"_s + VersionLine(DefaultCreditText()) + u"\r\n"_s +
           LogStartTimeText(when) + u"\r\nC:\\Quiz\\picnic.txt\r\nHost=Quiz Master\r\n\r\n"_s;
}

// Game g's log, as the game writes it, one evening a week.
QByteArray GameLogBytes(int g, QRandomGenerator& random) {
    // Names are drawn before answers from the one generator that all games share, so a game's
    // content depends on the games made before it.
    std::unique_ptr<GameState> state = NewGame(random);
    QString text = HeaderText(kFirstEvening.addDays(7 * g));
    for (int q = 1; q <= kQuestions; ++q) {
        CloseQuestion(*state, random, q);
        // The block has to be taken between closing and clearing, while the answers, points and
        // tally are still there.
        text += QuestionBlockText(*state);
        ClearQuestion(*state);
    }
    return ToWindows1252(text);
}

// A value equal to its target counts as met, in both directions.
bool Report(const char* what, double value, double target, bool higherIsBetter, const char* unit) {
    const bool met = higherIsBetter ? value >= target : value <= target;
    std::printf("%-44s %9.2f %s  (target %s %.0f) %s\n", what, value, unit,
                higherIsBetter ? ">=" : "<=", target, met ? "ok" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to happen before QApplication is made, which picks its platform then. A platform set
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the history, so the folder is removed only after the history is destroyed.
    QTemporaryDir folder;
    // The fixed seed gives the same names and answers at each run, so times can be compared.
    QRandomGenerator random(23);
    bool allMet = true;

    QStringList logs;
    qint64 logBytes = 0;
    for (int g = 0; g < kGames; ++g) {
        const QByteArray bytes = GameLogBytes(g, random);
        const QString path = folder.filePath(u"quorvel-%1.log"_s.arg(g, 4, 10, QChar(u'0')));
        // Status 2 means that the benchmark could not do its work, as against 1 for a missed
        // target.
        if (WriteFileBytes(path, bytes).IsError())
            return 2;
        logs << path;
        logBytes += bytes.size();
    }
    // The evening of the last game, so that "this month" and "this year" have games to find. The
    // history's clock refers to this variable.
    const QDateTime today = kFirstEvening.addDays(7 * (kGames - 1));
    History history(
        HistoryFilePath(folder.path()),
        [](const QString& text) { std::printf("history: %s\n", qPrintable(text)); },
        [&] { return today; });

    // The reader's share: every log read and turned into records.
    const double readMs = Milliseconds([&] {
        for (const QString& path : logs) {
            GameLogContent log;
            ReadGameLog(path, log);
            RecordOf(log, {});
        }
    });
    std::printf("reading the logs alone: %.0f ms (%.1f MB/s)\n", readMs,
                double(logBytes) / 1e6 / (readMs / 1000.0));
    QList<ImportedLog> imported;
    const double importMs = Milliseconds([&] { imported = ImportGameLogs(history, logs); });
    for (const ImportedLog& log : imported) {
        if (log.result != LogResult::Added)
            return 2;
    }
    std::printf("%d logs, %.1f MB, imported in %.0f ms\n", kGames, double(logBytes) / 1e6,
                importMs);
    // Megabytes are 1e6 bytes here: 5,000,000 bytes in 250 ms make 20 MB/s. The &= always calls
    // Report, so one missed target doesn't hide the later figures.
    allMet &=
        Report("import", double(logBytes) / 1e6 / (importMs / 1000.0), kImportTarget, true, "MB/s");
    QList<ImportedLog> again;
    const double againMs = Milliseconds([&] { again = ImportGameLogs(history, logs); });
    std::printf("the same logs again, adding nothing: %.0f ms\n", againMs);

    const QList<QPair<const char*, StandingsRange>> ranges{
        {"All Time", {RangeKind::AllTime, {}, {}, 0}},
        {"This Month", {RangeKind::ThisMonth, {}, {}, 0}},
        {"This Year", {RangeKind::ThisYear, {}, {}, 0}},
        {"From-To (five years)", {RangeKind::Dates, QDate(2008, 1, 1), QDate(2012, 12, 31), 0}},
        {"Last 50 games", {RangeKind::LastGames, {}, {}, 50}},
    };
    for (const auto& [name, range] : ranges) {
        // Made once, outside the timed reads.
        const GameFilter filter = FilterFor(range, today.date());
        QList<double> players;
        QList<double> games;
        bool answered = true;
        for (int run = 0; run < kRuns; ++run) {
            HistoryRead<QList<PlayerStanding>> standings;
            HistoryRead<QList<GameSummary>> summaries;
            players << Milliseconds([&] { standings = history.Players(filter); });
            games << Milliseconds([&] { summaries = history.Games(filter); });
            // Every range holds games: the last one was played today.
            answered = answered && standings && !standings->isEmpty() && summaries &&
                       !summaries->isEmpty();
        }
        // Checked apart from the times, since a read that fails or finds nothing could be fast
        // enough to meet its target.
        if (!answered)
            std::printf("%s: the history gave no standings\n", name);
        allMet &= answered;
        allMet &= Report(qPrintable(u"players of "_s + QLatin1String(name)), Median(players),
                         kStandingsTarget, false, "ms");
        allMet &= Report(qPrintable(u"games of "_s + QLatin1String(name)), Median(games),
                         kStandingsTarget, false, "ms");
    }

    FileDialogFolder dialogs(folder.path());
    QList<double> shown;
    for (int run = 0; run < kRuns; ++run) {
        shown << Milliseconds([&] {
            // A new window for each run, so the time covers making, filling, showing and
            // destroying it.
            frmStandings window(
                history, {[&] { return today.date(); }, [](const QStringList&) { return true; }},
                dialogs);
            window.Refresh();
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                std::printf("the window was not shown\n");
        });
    }
    allMet &=
        Report("standings window shown (all time)", Median(shown), kWindowTarget, false, "ms");

    // A live game the week after, as the program keeps it: its log written
    // as it goes, and each Count Down's update of the history through the
    // recorder, whose first one enters the game from its log.
    std::unique_ptr<GameState> live = NewGame(random);
    live->questionFilePath = u"C:\\Quiz\\picnic.txt"_s;
    live->hostName = u"Quiz Master"_s;
    const FixedNow evening(today.addDays(7));
    const QString liveFolder = folder.filePath(u"live/"_s);
    if (!QDir().mkpath(liveFolder) ||
        !WriteLogHeader(*live, liveFolder, evening, DefaultCreditText()))
        return 2;
    HistoryRecorder recorder(history, evening);
    recorder.GameStarted(*live);
    QList<double> updates;
    double first = 0.0;
    for (int q = 1; q <= kQuestions; ++q) {
        CloseQuestion(*live, random, q);
        // Before the recorder's call, because the first update reads the game from this log. The
        // writing itself is not timed.
        if (!AppendQuestionBlock(*live))
            return 2;
        // The first time goes to its own variable and the other 29 to the list; emplace_back runs
        // only when q is not 1.
        const double ms = Milliseconds([&] { recorder.QuestionClosed(*live); });
        (q == 1 ? first : updates.emplace_back()) = ms;
        ClearQuestion(*live);
    }
    // Asks as of the live game's evening for the one latest game, which must be the live one with
    // all 30 questions.
    const HistoryRead<QList<GameSummary>> lastGame =
        history.Games(FilterFor({RangeKind::LastGames, {}, {}, 1}, evening.Now().date()));
    const bool recorded =
        lastGame && lastGame->size() == 1 && lastGame->first().questions == kQuestions;
    if (!recorded)
        std::printf("the live game is not in the history with its %d questions\n", kQuestions);
    allMet &= recorded;
    allMet &= Report("first Count Down (the game enters)", first, kUpdateTarget, false, "ms");
    allMet &=
        Report("update after a Count Down, median", Median(updates), kUpdateTarget, false, "ms");
    // Needs at least two questions, as the list would otherwise be empty.
    allMet &= Report("update after a Count Down, slowest",
                     *std::max_element(updates.begin(), updates.end()), kUpdateTarget, false, "ms");
    std::printf("history file: %.1f MB\n",
                double(QFileInfo(HistoryFilePath(folder.path())).size()) / 1e6);
    return allMet ? 0 : 1;
}
