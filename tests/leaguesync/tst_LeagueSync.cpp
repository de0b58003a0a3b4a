#include "FakeLeague.h"

#include "support/HistoryFiles.h"
#include "support/LeagueThread.h"

#include "history/GameExport.h"
#include "history/History.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "leaguesync/HistorySharing.h"
#include "leaguesync/LeagueSync.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;
using Kind = LeagueState::Kind;

namespace {

const QDateTime kEvening(QDate(2004, 3, 2), QTime(21, 5));

LeagueConnection Connection(const QString& password = FakeLeague::kPassword, bool send = true) {
    LeagueSettings settings;
    settings.server = u"league.example"_s;
    settings.database = u"league"_s;
    settings.user = u"ann"_s;
    settings.send = send;
    return {settings, password};
}

GameHeader Game(int number) {
    return FixtureHeader(kEvening.addSecs(3600 * number));
}

QuestionRecord Question(int number) {
    return FixtureQuestion(number, {{u"Ann"_s, float(number), 1, u"dog"_s}}, {{u"dog"_s, 1}});
}

QStringList Keys(const QList<FakeLeague::Put>& puts) {
    QStringList keys;
    for (const FakeLeague::Put& put : puts)
        keys << put.login + u'|' + put.key.startLine;
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

// The sender on its thread against a league in memory, over a real history
// file that the test's main thread writes as the game does.
class tst_LeagueSync : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::shared_ptr<FakeLeague> league;
    std::unique_ptr<History> history;

    QString Path() const { return folder->filePath(u"history.sqlite"_s); }
    std::unique_ptr<LeagueSync> Sync(std::chrono::milliseconds stopGrace = std::chrono::seconds(5),
                                     int stallAt = 0) {
        auto sync = std::make_unique<LeagueSync>(
            Path(), LeagueSyncOptions{league->Targets(), league->Pause(stallAt), stopGrace});
        ShareHistoryWithLeague(*history, *sync);
        return sync;
    }
    void CountDown(int game, int question) {
        QVERIFY(history->RecordQuestion(Game(game), Question(question), {}));
    }
    QStringList Outbox() const { return TableRows(Path(), u"league_outbox"_s); }
    // The outbox is empty and the sender says so; the outbox is the truth,
    // since a state from before the last rows may still be on its way.
    bool AllSent(const LeagueSync& sync) const {
        return Outbox().isEmpty() && sync.State() == LeagueState{Kind::Sent, 0, {}};
    }
    std::optional<SharedGame> Recorded(qint64 id) const {
        HistoryDatabase db(HistoryMigrations());
        return db.Open(Path()) ? ReadSharedGame(db, id) : std::nullopt;
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        league = std::make_shared<FakeLeague>();
        history = std::make_unique<History>(Path(), History::Notice(), [] { return kEvening; });
    }
    void cleanup() {
        // A sender left cut ends once its call comes back.
        league->OpenGate();
    }

    void pauseGrowsToAMinute_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("seconds");
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("second") << 2 << 2;
        QTest::newRow("fourth") << 4 << 8;
        QTest::newRow("seventh") << 7 << 60;
        QTest::newRow("many") << 1000 << 60;
    }
    void pauseGrowsToAMinute() {
        QFETCH(int, failures);
        QFETCH(int, seconds);
        QCOMPARE(GrowingPause(failures), std::chrono::seconds(seconds));
    }

    // Games written while the server waits go once each, whole, and the
    // outbox is left empty.
    void eachGameGoesOnceAndTheOutboxEmpties() {
        league->SetHold(FakeLeague::Hold::Open);
        auto sync = Sync();
        sync->Configure(Connection());
        CountDown(1, 1);
        QVERIFY(league->arrived.tryAcquire(1, 5000));
        CountDown(2, 1);
        CountDown(1, 2);
        QCOMPARE(Outbox(), (QStringList{u"1|2"_s, u"2|1"_s}));
        league->OpenGate();
        QTRY_COMPARE(Keys(league->Puts()),
                     Keys({{u"ann"_s, Game(1).key}, {u"ann"_s, Game(2).key}}));
        QTRY_VERIFY(AllSent(*sync));
        QCOMPARE(league->Puts().size(), 2);
        QList<SharedGame> sent = league->Games();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.contains(*Recorded(1)));
        QVERIFY(sent.contains(*Recorded(2)));
    }

    // Nothing is lost while the server fails, and nothing arrives twice;
    // each failure in a row counts one more towards the pause.
    void failuresAreRetriedWithGrowingPauses_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unreachable, then back")
            << false << u"could not connect to server: Connection refused"_s;
        QTest::newRow("wrong password, then the right one")
            << true << u"password authentication failed for user \"ann\""_s;
    }
    void failuresAreRetriedWithGrowingPauses() {
        QFETCH(bool, answered);
        QFETCH(QString, reason);
        const bool wrongPassword = answered;
        constexpr int kFailures = 3;
        if (!wrongPassword)
            league->FailOpens(kFailures, reason, false);
        auto sync = Sync(std::chrono::seconds(5), wrongPassword ? kFailures : 0);
        QSignalSpy states(sync.get(), &LeagueSync::StateChanged);
        sync->Configure(Connection(wrongPassword ? u"wrong"_s : FakeLeague::kPassword));
        CountDown(1, 1);
        CountDown(2, 1);
        const Kind failed = answered ? Kind::Refused : Kind::Unreachable;
        QTRY_VERIFY(std::any_of(states.cbegin(), states.cend(), [&](const QVariantList& args) {
            const auto state = args.first().value<LeagueState>();
            return state.kind == failed && state.reason == reason && state.waiting >= 1;
        }));
        if (wrongPassword) {
            QTRY_VERIFY(league->Pauses().size() >= kFailures);
            // Told as refused while the tries go on, every game kept.
            QTRY_COMPARE(sync->State(), (LeagueState{Kind::Refused, 2, reason}));
            QCOMPARE(Outbox().size(), 2);
            sync->Configure(Connection());
        }
        QTRY_COMPARE(Keys(league->Puts()),
                     Keys({{u"ann"_s, Game(1).key}, {u"ann"_s, Game(2).key}}));
        QTRY_VERIFY(AllSent(*sync));
        // A failure of the history's own (a file read as it is being made)
        // may come first and count too.
        const QList<int> pauses = league->Pauses();
        QVERIFY(pauses.size() >= kFailures);
        for (qsizetype at = 0; at < pauses.size(); ++at)
            QCOMPARE(pauses[at], int(at) + 1);
    }

    void changeDuringASendGoesAgain() {
        league->SetHold(FakeLeague::Hold::Put);
        auto sync = Sync();
        sync->Configure(Connection());
        CountDown(1, 1);
        QVERIFY(league->arrived.tryAcquire(1, 5000));
        CountDown(1, 2);
        league->OpenGate();
        QTRY_COMPARE(league->Puts().size(), 2);
        QTRY_VERIFY(AllSent(*sync));
        QCOMPARE(league->Puts().size(), 2);
        QCOMPARE(league->Puts().last().questions, 2);
        QCOMPARE(league->Games(), QList<SharedGame>{*Recorded(1)});
    }

    // Closing in the middle of a send leaves the game waiting; the next
    // start sends it again under the same key, and the league keeps one.
    void sendCutByClosingGoesAgainAtTheNextStart() {
        league->SetHold(FakeLeague::Hold::Put);
        auto cut = Sync(std::chrono::milliseconds(0));
        cut->Configure(Connection());
        CountDown(1, 1);
        QVERIFY(league->arrived.tryAcquire(1, 5000));
        cut.reset();
        QCOMPARE(Outbox(), QStringList{u"1|1"_s});
        league->SetHold(FakeLeague::Hold::None);
        auto next = Sync();
        next->Configure(Connection());
        QTRY_VERIFY(AllSent(*next));
        // The cut send reaches the league late, as a server would take it.
        league->OpenGate();
        QTRY_COMPARE(league->Puts().size(), 2);
        const QList<FakeLeague::Put> puts = league->Puts();
        QCOMPARE(puts[0].login, puts[1].login);
        QCOMPARE(puts[0].key, puts[1].key);
        QCOMPARE(league->Games().size(), 1);
        QCOMPARE(Outbox(), QStringList());
    }

    void earlierGamesAreQueuedOnce() {
        CountDown(1, 1);
        QVERIFY(history->Import({Game(3), {Question(1)}, {}}));
        auto sync = Sync();
        sync->Configure(Connection());
        CountDown(2, 1);
        QTRY_COMPARE(league->Puts().size(), 1);
        QTRY_VERIFY(AllSent(*sync));
        sync->SendEarlierGames();
        sync->SendEarlierGames();
        QTRY_COMPARE(league->Puts().size(), 3);
        QTRY_VERIFY(AllSent(*sync));
        sync->SendEarlierGames();
        QTRY_COMPARE(TableRows(Path(), u"league_sent"_s).size(), 3);
        QCOMPARE(Keys(league->Puts()),
                 Keys({{u"ann"_s, Game(1).key}, {u"ann"_s, Game(2).key}, {u"ann"_s, Game(3).key}}));
    }

    // With the league's settings not set, nothing of the league is written
    // and no game goes to the server, whether it was set before or never;
    // never set, no thread is started until the league is read.
    void notSetWritesNothing_data() {
        QTest::addColumn<bool>("setBefore");
        QTest::newRow("never set") << false;
        QTest::newRow("set, then not") << true;
    }
    void notSetWritesNothing() {
        QFETCH(bool, setBefore);
        auto sync = Sync();
        if (setBefore) {
            sync->Configure(Connection());
            CountDown(2, 1);
            QTRY_COMPARE(league->Puts().size(), 1);
            QTRY_VERIFY(AllSent(*sync));
        }
        const QStringList sent = TableRows(Path(), u"league_sent"_s);
        sync->Configure(Connection(FakeLeague::kPassword, false));
        CountDown(1, 1);
        CountDown(2, 2);
        sync->SendEarlierGames();
        QVERIFY(history->RecordFinish(Game(1), Question(1).players, {}, {}));
        QCOMPARE(LeagueThreadRuns(), setBefore);
        QSignalSpy read(sync.get(), &LeagueSync::PlayersRead);
        sync->ReadPlayers({});
        QVERIFY(read.wait());
        QCOMPARE(sync->State().kind, Kind::Off);
        QCOMPARE(Outbox(), QStringList());
        QCOMPARE(TableRows(Path(), u"league_sent"_s), sent);
        QCOMPARE(league->Puts().size(), setBefore ? 1 : 0);
    }

    // While the server's connection hangs, the panel's loop goes on: its
    // updates commit, and every call to the sender returns at once.
    void hangingServerNeverHoldsTheEventLoop() {
        league->SetHold(FakeLeague::Hold::Open);
        auto sync = Sync();
        sync->Configure(Connection());
        CountDown(1, 1);
        QVERIFY(league->arrived.tryAcquire(1, 5000));
        int ticks = 0;
        QTimer zero;
        connect(&zero, &QTimer::timeout, [&] { ++ticks; });
        zero.start(0);
        CountDown(1, 2);
        CountDown(2, 1);
        sync->SendEarlierGames();
        sync->TestConnection(Connection());
        sync->ReadPlayers({});
        sync->ReadGame(1);
        sync->Configure(Connection());
        QTRY_VERIFY(ticks >= 200);
        QCOMPARE(Outbox(), (QStringList{u"1|2"_s, u"2|1"_s}));
        QCOMPARE(league->Puts().size(), 0);
        league->OpenGate();
        QTRY_VERIFY(AllSent(*sync));
    }

    void answersComeBackBySignal() {
        league->SetPlayers({{7, u"Ann"_s, 3, 1, 2, 12.5, 6}});
        auto sync = Sync();
        QSignalSpy tested(sync.get(), &LeagueSync::ConnectionTested);
        QSignalSpy players(sync.get(), &LeagueSync::PlayersRead);
        QSignalSpy games(sync.get(), &LeagueSync::GamesRead);
        QSignalSpy course(sync.get(), &LeagueSync::GameRead);
        sync->TestConnection(Connection(u"wrong"_s));
        sync->ReadGames({});
        sync->Configure(Connection());
        sync->ReadPlayers({});
        sync->ReadGames({});
        sync->ReadGames({}, 9);
        sync->ReadGame(42);
        QTRY_COMPARE(course.size(), 1);
        QCOMPARE(games.size(), 3);
        QCOMPARE(tested.first().first().toString(),
                 u"password authentication failed for user \"ann\""_s);
        using Games = HistoryRead<QList<GameSummary>>;
        QCOMPARE(games[0].first().value<Games>().failure, u"no league server is set"_s);
        QCOMPARE(games[1].first().value<Games>().failure, u"no games here"_s);
        const auto playerGames = games[2].first().value<Games>();
        QVERIFY(playerGames && playerGames->size() == 1);
        QCOMPARE(playerGames->first().id, 9); // the fake's game of player 9
        QCOMPARE(course[0][0].toLongLong(), 42);
        const auto detail = course[0][1].value<HistoryRead<GameDetail>>();
        QVERIFY(detail);
        QCOMPARE(detail->summary.id, 42);
        const auto read = players.first().first().value<HistoryRead<QList<PlayerStanding>>>();
        QVERIFY(read);
        QCOMPARE(read->size(), 1);
        QCOMPARE(read->first().name, u"Ann"_s);
        QCOMPARE(sync->State().kind, Kind::Sent);
    }
};

QTEST_GUILESS_MAIN(tst_LeagueSync)
#include "tst_LeagueSync.moc"
