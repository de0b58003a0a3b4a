#include "support/HistoryFiles.h"

#include "history/GameExport.h"
#include "history/History.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "history/LeagueOutbox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kEvening(QDate(2004, 3, 2), QTime(21, 5));
const QString kLeague = u"ann@league.example:5432/league"_s;

QuestionRecord Question(int number, float annTotal) {
    return FixtureQuestion(number, {{u"Ann"_s, annTotal, 2, u"dog"_s}, {u"Bob"_s, 1, 1, u"cat"_s}},
                           {{u"dog"_s, 1}, {u"cat"_s, 1}});
}

} // namespace

// The league's outbox in the local history and the whole game read back, on
// real SQLite files in a temporary folder.
class tst_LeagueOutbox : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString Path() const { return folder->filePath(u"history.sqlite"_s); }

    // Runs sql of the test's own on the file, as a fault planted for the test.
    void Plant(const QString& sql) {
        HistoryDatabase db(HistoryMigrations());
        QVERIFY(db.Open(Path()));
        QVERIFY(db.Run(sql));
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    // The game's rows and its outbox row commit together or not at all, and
    // the sender hears only of a commit.
    void countDownWritesItsOutboxRowInTheSameTransaction_data() {
        QTest::addColumn<QString>("failingTable");
        QTest::newRow("nothing fails") << QString();
        QTest::newRow("the game's scores fail") << u"scores"_s;
        QTest::newRow("the outbox row fails") << u"league_outbox"_s;
    }
    void countDownWritesItsOutboxRowInTheSameTransaction() {
        QFETCH(QString, failingTable);
        const bool fails = !failingTable.isEmpty();
        if (fails)
            Plant(
                u"CREATE TRIGGER planted BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'planted');"
                u" END"_s.arg(failingTable));
        int told = 0;
        History history(Path(), {}, [] { return kEvening; });
        history.ShareWithLeague([&] { ++told; });
        QCOMPARE(history.RecordQuestion(FixtureHeader(kEvening), Question(1, 2), {}), !fails);
        QCOMPARE(TableRows(Path(), u"questions"_s).size(), fails ? 0 : 1);
        QCOMPARE(TableRows(Path(), u"league_outbox"_s),
                 fails ? QStringList() : QStringList{u"1|1"_s});
        QCOMPARE(told, fails ? 0 : 1);
    }

    void wholeGameReadsBackAsRecorded() {
        const GameHeader header = FixtureHeader(kEvening);
        const QList<PlaceRecord> places{{1, u"Ann"_s, 4, u"Mug"_s}, {2, u"Bob"_s, 1, u""_s}};
        const QList<RaffleRecord> raffles{{u"Cy"_s, u"Pen"_s}, {u"Bob"_s, u"Cap"_s}};
        {
            History history(Path(), {}, [] { return kEvening; });
            QVERIFY(history.RecordQuestion(header, Question(1, 2), {}));
            QVERIFY(history.RecordQuestion(header, Question(2, 4), {}));
            QVERIFY(history.RecordFinish(header, Question(2, 4).players, places, {}));
            QVERIFY(history.RecordRaffles(header, raffles, {}));
        }
        SharedGame expected{{header, {Question(1, 2), Question(2, 4)}, raffles},
                            {{u"Ann"_s, {}, 0, 4}, {u"Bob"_s, {}, 0, 1}},
                            places,
                            true};
        HistoryDatabase db(HistoryMigrations());
        QVERIFY(db.Open(Path()));
        const std::optional<SharedGame> game = ReadSharedGame(db, 1);
        QVERIFY(game);
        QVERIFY(*game == expected);
        QCOMPARE(ReadSharedGame(db, 2), std::nullopt);
    }

    // A send that read an earlier count leaves the row for the next send;
    // either way the league has had the game.
    void sentEntryLeavesOnlyWhenTheGameDidNotChange() {
        History history(Path(), {}, [] { return kEvening; });
        history.ShareWithLeague([] {});
        QVERIFY(history.RecordQuestion(FixtureHeader(kEvening), Question(1, 2), {}));
        HistoryDatabase db(HistoryMigrations());
        QVERIFY(db.Open(Path()));
        LeagueOutbox outbox(db);
        std::optional<QList<OutboxEntry>> read;
        QVERIFY(db.Read([&] { return (read = outbox.Waiting(10)).has_value(); }));
        QCOMPARE(read, (QList<OutboxEntry>{{1, 1}}));
        QVERIFY(history.RecordQuestion(FixtureHeader(kEvening), Question(2, 4), {}));
        QVERIFY(db.Update([&] { return outbox.Sent(read->first(), kLeague); }));
        QCOMPARE(TableRows(Path(), u"league_outbox"_s), QStringList{u"1|2"_s});
        QCOMPARE(TableRows(Path(), u"league_sent"_s), QStringList{u"1|"_s + kLeague});
        QVERIFY(db.Update([&] { return outbox.Sent({1, 2}, kLeague); }));
        QCOMPARE(outbox.WaitingCount(), 0);
    }

    // A log's import that extends a game a league had: sent again while the
    // league is set, offered again while it is not; a game no league had
    // waits for Send Earlier Games either way.
    void importExtendingAGameFollowsWhatTheLeagueHad_data() {
        QTest::addColumn<bool>("leagueSet");
        QTest::addColumn<bool>("hadIt");
        QTest::addColumn<QStringList>("outbox");
        QTest::addColumn<int>("sentMarks");
        QTest::newRow("set, had it") << true << true << QStringList{u"1|1"_s} << 1;
        QTest::newRow("not set, had it") << false << true << QStringList() << 0;
        QTest::newRow("set, never had it") << true << false << QStringList() << 0;
    }
    void importExtendingAGameFollowsWhatTheLeagueHad() {
        QFETCH(bool, leagueSet);
        QFETCH(bool, hadIt);
        QFETCH(QStringList, outbox);
        QFETCH(int, sentMarks);
        const GameHeader header = FixtureHeader(kEvening);
        History history(Path(), {}, [] { return kEvening; });
        QCOMPARE(history.Import({header, {Question(1, 2)}, {}}), ImportOutcome::Added);
        if (hadIt)
            Plant(u"INSERT INTO league_sent VALUES (1, '%1')"_s.arg(kLeague));
        int told = 0;
        if (leagueSet)
            history.ShareWithLeague([&] { ++told; });
        QCOMPARE(history.Import({header, {Question(1, 2), Question(2, 4)}, {}}),
                 ImportOutcome::Extended);
        QCOMPARE(TableRows(Path(), u"league_outbox"_s), outbox);
        QCOMPARE(TableRows(Path(), u"league_sent"_s).size(), sentMarks);
        QCOMPARE(told, int(outbox.size()));
    }
};

QTEST_GUILESS_MAIN(tst_LeagueOutbox)
#include "tst_LeagueOutbox.moc"
