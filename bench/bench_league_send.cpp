// The league's sender beside the panel's event loop. First, with the
// server unreachable (a local port that takes connections and never
// answers), the longest gap of a 1 ms timer on the main thread while
// Count Downs are written and the sender tries, fails and pauses: it must
// stay under 5 ms. Then a Count Down's send, from the local commit to the
// league server's commit, one at a time, on a throwaway cluster of
// pg_virtualenv's. Exits with status 1 when a target is missed.

#include "Timing.h"
#include "support/PgCluster.h"

#include "history/History.h"
#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "leaguesync/HistorySharing.h"
#include "leaguesync/LeagueServerTarget.h"
#include "leaguesync/LeagueSync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace bench;
using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kGapTarget = 5.0;   // ms
constexpr double kSendTarget = 20.0; // ms, against the real server
constexpr int kCountDownEvery = 50;  // ms
constexpr int kSends = 50;

const QDateTime kEvening(QDate(2007, 1, 6), QTime(20, 0));

GameHeader Header() {
    return {{u"8:00pm, Saturday, January 6, 2007"_s, u"C:\\Quiz\\league.txt"_s, u"Quiz Master"_s},
            kEvening};
}

QuestionRecord Question(int number) {
    QuestionRecord question{number, number, u"Question %1"_s.arg(number), {{u"dog"_s, 40}}, {}};
    for (int player = 0; player < 40; ++player)
        question.players << PlayerLine{u"Player %1"_s.arg(player), u"dog"_s, 1,
                                       double(number * 40 - player)};
    return question;
}

// The league server's target, telling when each game's send came back
// committed, on one clock with the main thread's.
class ClockedTarget final : public LeagueTarget {
public:
    struct Arrivals {
        QElapsedTimer clock;
        QMutex mutex;
        QList<qint64> at; // ns on the clock
        QString failure;
    };
    explicit ClockedTarget(std::shared_ptr<Arrivals> into) : arrivals(std::move(into)) {}

    QString Open(const LeagueConnection& connection) override { return server.Open(connection); }
    QString PutGame(const SharedGame& game) override {
        const QString reason = server.PutGame(game);
        QMutexLocker lock(&arrivals->mutex);
        if (reason.isEmpty())
            arrivals->at << arrivals->clock.nsecsElapsed();
        else
            arrivals->failure = reason;
        return reason;
    }
    HistoryRead<QList<PlayerStanding>> Players(const GameFilter& filter) override {
        return server.Players(filter);
    }
    HistoryRead<QList<GameSummary>> Games(const GameFilter& filter) override {
        return server.Games(filter);
    }
    HistoryRead<QList<GameSummary>> PlayerGames(const GameFilter& filter,
                                                qint64 playerId) override {
        return server.PlayerGames(filter, playerId);
    }
    HistoryRead<GameDetail> Game(qint64 gameId) override { return server.Game(gameId); }
    bool Answered() const override { return server.Answered(); }

private:
    std::shared_ptr<Arrivals> arrivals;
    LeagueServerTarget server;
};

const char* KindName(LeagueState::Kind kind) {
    constexpr const char* kNames[] = {"off", "sent", "waiting", "refused", "unreachable"};
    return kNames[int(kind)];
}

LeagueConnection ConnectionTo(quint16 port) {
    LeagueSettings settings;
    settings.server = u"127.0.0.1"_s;
    settings.port = port;
    settings.database = u"league"_s;
    settings.user = u"host1"_s;
    settings.tls = false;
    settings.send = true;
    return {settings, u"secret"_s};
}

struct Gaps {
    double longest = -1;       // ms, of every gap
    double outsideWrites = -1; // ms, of the gaps without a Count Down's own write
    double longestWrite = -1;  // ms, the game's own update of the history
};

// The longest gap of a 1 ms timer over the run, with a Count Down written
// every so often and the sender trying a server that never answers. The
// game's own update of the history is timed apart: it is there without a
// league too (bench_history holds it to its own target).
// Without the league, the same loop gives the game's own share.
Gaps GapsWhileUnreachable(const QString& file, int seconds, bool withLeague) {
    QTcpServer silent;
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held << socket;
    });
    if (!silent.listen(QHostAddress::LocalHost, 0))
        return {};
    History history(file, {}, [] { return kEvening; });
    LeagueSync sync(history.Path());
    ShareHistoryWithLeague(history, sync);
    if (withLeague)
        sync.Configure(ConnectionTo(silent.serverPort()));

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    qint64 outsideWrites = 0;
    double longestWrite = 0;
    bool wrote = false;
    int question = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        if (!wrote)
            outsideWrites = std::max(outsideWrites, now - last);
        wrote = false;
        last = now;
    });
    QTimer countDown;
    QObject::connect(&countDown, &QTimer::timeout, [&] {
        longestWrite = std::max(longestWrite, Milliseconds([&] {
                                    history.RecordQuestion(Header(), Question(++question), {});
                                }));
        wrote = true;
    });
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    last = clock.nsecsElapsed();
    tick.start(1);
    countDown.start(kCountDownEvery);
    loop.exec();
    std::printf("%s: %d Count Downs, %lld connections taken, state %s with %d waiting %s\n",
                withLeague ? "unreachable" : "no league", question,
                static_cast<long long>(held.size()), KindName(sync.State().kind),
                sync.State().waiting, qPrintable(sync.State().reason));
    qDeleteAll(held);
    return {double(longest) / 1e6, double(outsideWrites) / 1e6, longestWrite};
}

// A host of a new league on the cluster, as quorvel-league add-host makes it.
std::optional<LeagueConnection> NewLeague() {
    const QString database = pgtest::NewDatabase();
    PgConnection admin;
    if (const QString why = pgtest::ConnectAdmin(admin, database); !why.isEmpty()) {
        std::printf("the cluster: %s\n", qPrintable(why));
        return std::nullopt;
    }
    QString why = InitLeague(admin, LatestLeagueVersion()).failure;
    if (why.isEmpty())
        why = AddHost(admin, u"host1"_s, u"secret"_s);
    if (!why.isEmpty()) {
        std::printf("the league: %s\n", qPrintable(why));
        return std::nullopt;
    }
    LeagueConnection host = pgtest::HostLogin(database, u"host1"_s, u"secret"_s);
    host.settings.send = true;
    return host;
}

// A Count Down's send: from the local commit to the league server's commit,
// each waited for before the next.
double MedianSend(const QString& folder, const LeagueConnection& league) {
    auto arrivals = std::make_shared<ClockedTarget::Arrivals>();
    arrivals->clock.start();
    History history(folder + u"/send.sqlite"_s, {}, [] { return kEvening; });
    LeagueSync sync(history.Path(), LeagueSyncOptions{[arrivals] {
                        return std::make_unique<ClockedTarget>(arrivals);
                    }});
    ShareHistoryWithLeague(history, sync);
    sync.Configure(league);
    QList<double> times;
    for (int number = 1; number <= kSends; ++number) {
        history.RecordQuestion(Header(), Question(number), {});
        const qint64 committed = arrivals->clock.nsecsElapsed();
        QElapsedTimer deadline;
        deadline.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QMutexLocker lock(&arrivals->mutex);
            if (arrivals->at.size() >= number) {
                times << double(arrivals->at[number - 1] - committed) / 1e6;
                break;
            }
            if (deadline.elapsed() > 5000) {
                std::printf("no send came back: %s\n", qPrintable(arrivals->failure));
                return -1;
            }
        }
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet(pgtest::kInCluster))
        return pgtest::RunInCluster(app.arguments());
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 6;
    QTemporaryDir folder;
    Gaps gaps;
    for (const bool withLeague : {false, true}) {
        const Gaps run = GapsWhileUnreachable(
            folder.filePath(withLeague ? u"unreachable.sqlite"_s : u"alone.sqlite"_s), seconds,
            withLeague);
        std::printf("  the panel's loop over %d s: longest gap %.2f ms, %.2f ms outside the"
                    " game's own writes; longest write %.2f ms\n",
                    seconds, run.longest, run.outsideWrites, run.longestWrite);
        if (withLeague)
            gaps = run;
    }
    std::printf("longest gap outside the game's own writes while unreachable: %.2f ms"
                " (target under %.1f ms)\n",
                gaps.outsideWrites, kGapTarget);
    const std::optional<LeagueConnection> league = NewLeague();
    const double send = league ? MedianSend(folder.path(), *league) : -1;
    std::printf("a Count Down's send to the league server, median of %d: %.2f ms "
                "(target under %.1f ms)\n",
                kSends, send, kSendTarget);
    const bool met = gaps.outsideWrites >= 0 && gaps.outsideWrites < kGapTarget && send >= 0 &&
                     send < kSendTarget;
    return met ? 0 : 1;
}
