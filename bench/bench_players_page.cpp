// The players' page with 500 pages open, in another process
// (bench_page_clients) on the real socket: the time from Count Down's last
// result line posted to the last page holding the new scoreboard, Get
// Answers' in-process press (TimedPresses.h) with and without the pages,
// and the resident memory each open page costs the program.

#include "ChatTexts.h"
#include "PageScoreboard.h"
#include "ProcessStatus.h"
#include "TimedPresses.h"
#include "Timing.h"
#include "page/PageFeed.h"
#include "pageserver/PageServer.h"
#include "support/HostGame.h"
#include "system/LargeBuffers.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace bench;
using namespace quorvel;
using namespace std::chrono_literals;

namespace {

constexpr int kPages = 500;
constexpr double kTargetMs = 100;
constexpr double kMaxPressGrowth = 1.05;
constexpr qsizetype kTextSize = 10 * kMegabyte;
constexpr int kWaitMs = 30000;
constexpr int kTurnsAfter = 3;

// Runs the event loop for a while: what the pages were sent goes out.
void Settle(std::chrono::milliseconds time = 20ms) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// The pages, in their own process until it is killed.
class PageClients {
public:
    PageClients(quint16 port, int pages) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationDirPath() + u"/bench_page_clients"_s,
                      {QString::number(port), QString::number(pages)});
    }
    ~PageClients() {
        process.kill();
        process.waitForFinished();
    }

    // Every page holds its snapshot.
    bool Open() {
        return RunUntil([this] { return open; });
    }
    // When the last page came to hold that scoreboard, on the monotonic clock.
    std::optional<qint64> HeldAtNs(const QByteArray& digest) {
        if (!RunUntil([&] { return held.contains(digest); }))
            return {};
        return held.value(digest);
    }

private:
    // The event loop runs meanwhile, so the server goes on sending.
    bool RunUntil(const std::function<bool()>& done) {
        Read();
        if (done())
            return true;
        QEventLoop loop;
        const auto reading =
            QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
                Read();
                if (done())
                    loop.quit();
            });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(reading);
        return done();
    }

    void Read() {
        while (process.canReadLine()) {
            const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
            if (fields[0] == "open")
                open = true;
            else if (fields[0] == "held" && fields.size() == 3)
                held.insert(fields[1], fields[2].toLongLong());
        }
    }

    QProcess process;
    bool open = false;
    QHash<QByteArray, qint64> held;
};

// Where the room's last line was posted when the results are told.
class ResultsMark : public GameEvents {
public:
    qint64 lastPostedNs = 0;
    qint64 resultsEndNs = 0;

    void ResultsPosted(const GameState&) override { resultsEndNs = lastPostedNs; }
};

// The game over a room in this process, its timers fast, with the page's
// feed and server wired as the program wires them.
class PagedGame : public HostRig {
public:
    RecordingView view;
    FakeRoomLibrary room;
    ResultsMark mark;
    PageServer server;
    std::unique_ptr<PageFeed> feed;

    bool Start(int questions) {
        Build(room, view);
        link->SetCaptureTimeout(100ms);
        if (game->Load() != GameHost::LoadResult::Running)
            return false;
        room.onPosted = [this](const QString&) { mark.lastPostedNs = MonotonicNs(); };
        feed = std::make_unique<PageFeed>(
            state, [this](const QByteArray& message) { server.Broadcast(message); },
            [] { return QList<SeasonRow>(); });
        game->AddEvents(mark);
        game->AddEvents(*feed);
        server.SetSnapshot([this] { return feed->Snapshot(); });
        if (!server.Start({0, false}).isEmpty())
            return false;
        QByteArray file;
        for (int question = 1; question <= questions; ++question)
            file += "Question " + QByteArray::number(question) + "?\r\n";
        LoadAndStartGame(*this, view, file);
        return state.gamePhase == GamePhase::GameRunning;
    }

    // Every player answers; the answers spread, so the scores move.
    void PlayQuestion(int question) {
        Esps esps;
        for (int player = 1; player <= kPlayers; ++player)
            esps.append(
                {PlayerName(player), u"answer "_s + QString::number((player * 7 + question) % 6)});
        AskAndCollect(*this, room, esps);
        game->cmdCountDownClick();
    }

    int ScoreboardSize() const {
        return int(QJsonDocument::fromJson(feed->Snapshot())
                       .object()[u"parts"_s]
                       .toObject()[u"scoreboard"_s]
                       .toArray()
                       .size());
    }
};

struct Spread {
    double median = 0;
    double best = 0;
    double worst = 0;
};

Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {Median(times), times.front(), times.back()};
}

double KbPerPage(qint64 beforeKb, qint64 afterKb) {
    return double(afterKb - beforeKb) / kPages;
}

// Count Downs of a game of 127 players with every page open.
bool MeasureCountDowns(int countDowns) {
    PagedGame game;
    if (!game.Start(countDowns + 1)) {
        std::printf("THE GAME OR THE PAGE'S SERVER DID NOT START\n");
        return false;
    }
    Settle();
    const qint64 beforeKb = StatusKb("VmRSS:");
    PageClients clients(game.server.Port(), kPages);
    if (!clients.Open() || game.server.PageCount() != kPages) {
        std::printf("THE %d PAGES DID NOT OPEN (%d open)\n", kPages, game.server.PageCount());
        return false;
    }
    Settle(200ms);
    const qint64 openKb = StatusKb("VmRSS:");
    std::vector<double> times;
    bool whole = true;
    for (int question = 1; question <= countDowns; ++question) {
        game.PlayQuestion(question);
        whole = whole && game.ScoreboardSize() == kPlayers;
        const std::optional<qint64> held =
            clients.HeldAtNs(ScoreboardDigest(game.feed->Snapshot()));
        if (!held) {
            std::printf("THE PAGES DID NOT ALL GET THE SCOREBOARD OF QUESTION %d\n", question);
            return false;
        }
        times.push_back(double(*held - game.mark.resultsEndNs) / 1e6);
        game.game->cmdNextBtnClick();
    }
    const bool allOpen = game.server.PageCount() == kPages;
    const Spread spread = SpreadOf(times);
    std::printf("Count Down's last result line to the last of %d pages holding the new scoreboard "
                "(%d players, %d Count Downs)\n",
                kPages, kPlayers, countDowns);
    std::printf("  median %.2f ms, best %.2f ms, worst %.2f ms (target: median under %.0f ms)\n",
                spread.median, spread.best, spread.worst, kTargetMs);
    std::printf("memory: resident %.1f MB with no page, %.1f MB with %d open: %.1f KiB a page\n",
                double(beforeKb) / 1024, double(openKb) / 1024, kPages,
                KbPerPage(beforeKb, openKb));
    if (!whole)
        std::printf("  A SCOREBOARD DID NOT HOLD EVERY PLAYER\n");
    if (!allOpen)
        std::printf("  A PAGE WAS DROPPED (%d open)\n", game.server.PageCount());
    return whole && allOpen && spread.median < kTargetMs;
}

// Get Answers' press as bench_get_answers times it, by turns without the page
// and with its feed told of the count and every page open. Before each
// press, outside its time, the pages are shown the count with the
// countdown running, so the press's count goes out as a change, as at a
// question's first press, while the press reads what it reads without them.
bool MeasurePress(const char* label, QString (*text)(qsizetype, int), int repetitions) {
    const QByteArray wires[2] = {TextFrame(text(kTextSize, 0)), TextFrame(text(kTextSize, 1))};
    TimedPresses plain(wires);
    TimedPresses paged(wires);
    PageServer server;
    int messages = 0;
    PageFeed feed(
        paged.State(),
        [&](const QByteArray& message) {
            ++messages;
            server.Broadcast(message);
        },
        [] { return QList<SeasonRow>(); });
    server.SetSnapshot([&feed] { return feed.Snapshot(); });
    if (!server.Start({0, false}).isEmpty())
        return false;
    feed.QuestionAsked(paged.State());
    // The event loop's next turns after the press: the pages are handed
    // the message, then written to, which the host's next event waits behind.
    const auto eventLoopTurns = [] {
        for (int turn = 0; turn < kTurnsAfter; ++turn)
            QCoreApplication::processEvents();
    };
    plain.SetAround({[](GameState&) { Settle(); }, {}, eventLoopTurns});
    paged.SetAround({[&feed](GameState& state) {
                         state.countdownActive = true;
                         feed.AnswersCounted(state);
                         state.countdownActive = false;
                         Settle();
                     },
                     [&feed](GameState& state) { feed.AnswersCounted(state); }, eventLoopTurns});
    PageClients clients(server.Port(), kPages);
    if (!clients.Open() || server.PageCount() != kPages) {
        std::printf("THE %d PAGES DID NOT OPEN (%d open)\n", kPages, server.PageCount());
        return false;
    }
    const int messagesBefore = messages;
    for (int i = 0; i < repetitions; ++i) {
        TimedPresses& first = i % 2 == 0 ? plain : paged;
        TimedPresses& second = i % 2 == 0 ? paged : plain;
        first.PressOnce();
        second.PressOnce();
    }
    const double growth = paged.MedianMs() / plain.MedianMs();
    std::printf("Get Answers, %s 10 MB (%d presses each, by turns)\n", label, repetitions);
    std::printf("  without the page  median %8.2f ms, then 3 turns of the event loop %.3f ms\n",
                plain.MedianMs(), plain.ThenMedianMs());
    std::printf("  with %d pages    median %8.2f ms, then 3 turns of the event loop %.3f ms\n",
                kPages, paged.MedianMs(), paged.ThenMedianMs());
    std::printf("  with / without: %.3f (target at most %.2f)\n", growth, kMaxPressGrowth);
    const bool done = plain.AllDone() && paged.AllDone() && plain.Players() == kPlayers &&
                      paged.Players() == kPlayers && server.PageCount() == kPages &&
                      messages - messagesBefore == 2 * repetitions;
    if (!done)
        std::printf("  A PRESS DID NOT TAKE ITS TEXT'S ANSWERS OR SEND ITS COUNT, OR A PAGE WAS "
                    "DROPPED\n");
    return done && growth <= kMaxPressGrowth;
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBuffers();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int countDowns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 31;
    bool passed = MeasureCountDowns(countDowns);
    passed = MeasurePress("evening", EveningText, presses) && passed;
    passed = MeasurePress("worst case", WorstText, presses) && passed;
    std::printf("%s\n", passed ? "all targets met" : "TARGETS MISSED");
    return passed ? 0 : 1;
}
