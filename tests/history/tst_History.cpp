#include "support/HistoryFiles.h"
#include "support/TestFiles.h"

#include "history/History.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "history/HistorySetAside.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kEvening(QDate(2004, 3, 2), QTime(15, 7));
const GameFilter kAllTime = FilterFor({RangeKind::AllTime, {}, {}, 0}, QDate(2004, 3, 2));

QuestionRecord FirstQuestion() {
    return FixtureQuestion(1, {{u"Ann"_s, 2, 2, u"dog"_s}, {u"Bob"_s, 2, 2, u"dog"_s}},
                           {{u"dog"_s, 2}});
}

// A history file with one game, closed so that its pages are all in the
// file itself.
void WriteOneGame(const QString& path) {
    History history(path, {}, [] { return kEvening; });
    QVERIFY(history.RecordQuestion(FixtureHeader(kEvening), FirstQuestion(), {}));
}

// An evening of every kind of update: Count Downs (the first with the
// earlier questions from the log), Finish, the raffles, Recover, and a
// log's import that adds a game and one that extends it.
void PlayEvening(History& history) {
    const GameHeader first = FixtureHeader(kEvening);
    const GameHeader second = FixtureHeader(kEvening.addSecs(3600));
    const GameRecord logged{first, {FixtureQuestion(1, {{u"Cy"_s, 1, 1}})}, {}};
    QVERIFY(history.RecordQuestion(first, FixtureQuestion(2, {{u"Ann"_s, 3, 2}}),
                                   [&] { return std::optional<GameRecord>(logged); }));
    QVERIFY(history.RecordFinish(first, {{u"Ann"_s, {}, 0, 3}}, {{1, u"Ann"_s, 3, u"Mug"_s}}, {}));
    QVERIFY(history.RecordRaffles(first, {{u"Bob"_s, u"Pen"_s}}, {}));
    QVERIFY(history.RecordRecovered({second, {FirstQuestion()}, {}}));
    const GameHeader imported = FixtureHeader(kEvening.addDays(-7));
    QVERIFY(history.Import({imported, {FirstQuestion()}, {}}));
    QVERIFY(
        history.Import({imported, {FirstQuestion(), FixtureQuestion(2, {{u"Bob"_s, 4, 2}})}, {}}));
}

const QStringList kGameTables{u"games"_s,   u"players"_s, u"game_players"_s, u"questions"_s,
                              u"tallies"_s, u"scores"_s,  u"places"_s,       u"raffles"_s};

// Every page after the first overwritten: the schema still reads, the tables do not.
QByteArray Scrambled(QByteArray bytes) {
    // 4096 is SQLite's default page size, and the first page holds the file header and the start
    // of the schema table, so those stay readable. The filling varies with the offset: 0x5a at
    // 4096, 0x5b at 4097.
    for (qsizetype at = 4096; at < bytes.size(); ++at)
        bytes[at] = char(0x5a ^ (at & 0xff));
    return bytes;
}

} // namespace

// The history file through the class that owns its connection, and the
// history around it, on real SQLite files in a temporary folder.
class tst_History : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString Path() const { return folder->filePath(u"history.sqlite"_s); }
    QStringList DamagedFiles() const {
        // Tests compare this list exactly, so a leftover log file or a folder with the same prefix
        // would fail them too.
        return QDir(folder->path()).entryList({u"history-damaged-*"_s}, QDir::Files | QDir::Dirs);
    }

private slots:
    void init() {
        // Qt Test calls init before each test and each data row. Replacing the pointer deletes the
        // previous folder with its files, so no history carries over.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void newFileGetsTheSchemaInWriteAheadLogging() {
        HistoryDatabase db(HistoryMigrations());
        QVERIFY(db.Open(Path()));
        QCOMPARE(db.SchemaVersion(), 2);
        QCOMPARE(db.Value(u"PRAGMA user_version"_s).toInt(), 2);
        QCOMPARE(db.Value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        QCOMPARE(db.Value(u"PRAGMA foreign_keys"_s).toInt(), 1);
        // A score of a question that is not there is refused.
        QVERIFY(!db.Run(u"INSERT INTO scores VALUES (1, 1, 1, 1, '', 0, 0)"_s));
        QCOMPARE(db.Failure().fault, HistoryFault::Unavailable);
    }

    // A later version appends a step; a file of an earlier version takes the
    // steps it lacks in one transaction, or none of them.
    void migrationsLeadOnFromTheVersionFound_data() {
        QTest::addColumn<QString>("nextStep");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("a step that works")
            << u"INSERT INTO notes VALUES ('kept')"_s << true << QStringList{u"kept"_s};
        QTest::newRow("a step that fails")
            << u"INSERT INTO no_such_table VALUES (1)"_s << false << QStringList();
    }
    void migrationsLeadOnFromTheVersionFound() {
        QFETCH(QString, nextStep);
        QFETCH(bool, taken);
        QFETCH(QStringList, notes);
        WriteOneGame(Path());
        const int latest = int(HistoryMigrations().size());
        QList<Migration> later = HistoryMigrations();
        later << Migration{u"CREATE TABLE notes (text TEXT)"_s, nextStep};
        {
            HistoryDatabase db(later);
            QCOMPARE(db.Open(Path()), taken);
        }
        HistoryDatabase db(HistoryMigrations() << Migration{u"SELECT 1"_s});
        QVERIFY(db.Open(Path()));
        QCOMPARE(db.SchemaVersion(), latest + 1);
        QCOMPARE(TableRows(Path(), u"games"_s).size(), 1);
        QCOMPARE(db.Value(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'notes'"_s).toInt(),
                 taken ? 1 : 0);
        if (taken)
            QCOMPARE(TableRows(Path(), u"notes"_s), notes);
    }

    void updateCommitsWholeOrNotAtAll() {
        HistoryDatabase db(HistoryMigrations());
        QVERIFY(db.Open(Path()));
        // The second insert repeats the key ann and fails, so the function returns false and the
        // first insert is undone with it.
        QVERIFY(!db.Update([&] {
            return db.Run(u"INSERT INTO players (name_key, name) VALUES ('ann', 'Ann')"_s) &&
                   db.Run(u"INSERT INTO players (name_key, name) VALUES ('ann', 'ANN')"_s);
        }));
        QCOMPARE(db.Value(u"SELECT COUNT(*) FROM players"_s).toInt(), 0);
        QVERIFY(db.Update([&] {
            // The values are bound to placeholders, so the quote and the semicolon are stored as
            // text and not parsed as SQL.
            return db.Run(u"INSERT INTO players (name_key, name) VALUES (?, ?)"_s,
                          {u"o'neil; DROP TABLE games"_s, u"x"_s}) != nullptr;
        }));
        QCOMPARE(db.Value(u"SELECT name_key FROM players"_s).toString(),
                 u"o'neil; DROP TABLE games"_s);
    }

    // The file is kept aside whole under a new name, the host is told once,
    // and the game that was being written goes into a new history.
    void damagedFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a database")
            << QByteArray("****   Welcome to Bexmoor Quorvel   ****\r\n");
        QTest::newRow("pages scrambled") << QByteArray();
        QTest::newRow("cut short") << QByteArray("cut");
    }
    void damagedFileIsSetAside() {
        QFETCH(QByteArray, bytes);
        if (bytes.isEmpty() || bytes == "cut") {
            WriteOneGame(Path());
            const QByteArray whole = ReadFile(Path());
            QVERIFY(whole.size() > 8192);
            bytes = bytes.isEmpty() ? Scrambled(whole) : whole.left(whole.size() / 2);
        }
        WriteFile(Path(), bytes);
        QStringList notices;
        History history(
            Path(), [&](const QString& text) { notices << text; },
            [] { return QDateTime(QDate(2026, 12, 22), QTime(21, 15, 3)); });
        const GameHeader next = FixtureHeader(kEvening.addDays(7));
        QVERIFY(history.RecordQuestion(next, FirstQuestion(), [&] {
            GameRecord logged{next, {FixtureQuestion(1, {{u"Cy"_s, 1, 1}})}, {}};
            return std::optional<GameRecord>(logged);
        }));
        QVERIFY(history.RecordQuestion(next, FixtureQuestion(2, {{u"Ann"_s, 4, 2}}), {}));
        QCOMPARE(notices.size(), 1);
        const QString aside = u"history-damaged-2026-12-22-211503.sqlite"_s;
        QVERIFY2(notices[0].contains(aside), qPrintable(notices[0]));
        QCOMPARE(DamagedFiles(), QStringList{aside});
        QCOMPARE(ReadFile(folder->filePath(aside)), bytes);
        QCOMPARE(TableRows(Path(), u"questions"_s),
                 (QStringList{u"1|1|1|Question text 1"_s, u"1|2|2|Question text 2"_s}));
        const auto players = history.Players(kAllTime);
        QVERIFY(players);
        QCOMPARE(players->size(), 1);
        QCOMPARE(players->first().name, u"Ann"_s);
    }

    // A name with room behind the time for the file but not for its log's
    // ending: the log cannot follow, so the file comes back and the two stay
    // together.
    void failedSetAsidePutsBackWhatItMoved() {
        const QString path = folder->filePath(QString(221, u'h') + u".sqlite"_s);
        WriteFile(path, "pages");
        WriteFile(path + u"-wal"_s, "log");
        QCOMPARE(SetAsideHistory(path, kEvening), std::nullopt);
        QCOMPARE(ReadFile(path), QByteArray("pages"));
        QCOMPARE(ReadFile(path + u"-wal"_s), QByteArray("log"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), 2);
    }

    void laterVersionIsLeftAlone() {
        WriteOneGame(Path());
        {
            HistoryDatabase db(HistoryMigrations());
            QVERIFY(db.Open(Path()));
            // Version 7 lies beyond the 1 that HistoryMigrations reaches. Closing the connection
            // at the end of the block brings the change from the write-ahead log into the file, so
            // the bytes read next are complete.
            QVERIFY(db.Run(u"PRAGMA user_version = 7"_s));
        }
        const QByteArray before = ReadFile(Path());
        QStringList notices;
        History history(
            Path(), [&](const QString& text) { notices << text; }, [] { return kEvening; });
        QVERIFY(!history.RecordQuestion(FixtureHeader(kEvening.addDays(1)), FirstQuestion(), {}));
        QVERIFY(!history.Players(kAllTime));
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(u"newer version"_s), qPrintable(notices[0]));
        QCOMPARE(ReadFile(Path()), before);
        QCOMPARE(DamagedFiles(), QStringList());
    }

    // The league changes no row of a game: with it set the games' rows are
    // those without it, and without it no row of the league's is written.
    void leagueLeavesTheGamesRowsAsTheyAre() {
        const QString alone = folder->filePath(u"alone.sqlite"_s);
        const QString shared = folder->filePath(u"shared.sqlite"_s);
        {
            History history(alone, {}, [] { return kEvening; });
            PlayEvening(history);
        }
        int told = 0;
        {
            History history(shared, {}, [] { return kEvening; });
            history.ShareWithLeague([&] { ++told; });
            PlayEvening(history);
        }
        for (const QString& table : kGameTables)
            QCOMPARE(TableRows(shared, table), TableRows(alone, table));
        QCOMPARE(TableRows(alone, u"league_outbox"_s), QStringList());
        QCOMPARE(TableRows(alone, u"league_sent"_s), QStringList());
        // Three updates of the first game, Recover's of the second; the
        // imported game is left for Send Earlier Games.
        QCOMPARE(TableRows(shared, u"league_outbox"_s), (QStringList{u"1|3"_s, u"2|1"_s}));
        QCOMPARE(told, 4);
    }

    // A folder where the file should be: nothing can be kept, and the host
    // hears it once however often the game tries.
    void historyThatCannotBeMadeIsToldOnce() {
        // SQLite creates a missing file but not missing folders, so opening fails for all three
        // questions.
        const QString missing = folder->filePath(u"no/such/folder/history.sqlite"_s);
        QStringList notices;
        History history(
            missing, [&](const QString& text) { notices << text; }, [] { return kEvening; });
        for (int question = 1; question <= 3; ++question)
            QVERIFY(!history.RecordQuestion(FixtureHeader(kEvening), FixtureQuestion(question, {}),
                                            {}));
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(u"cannot be used"_s), qPrintable(notices[0]));
    }
};

QTEST_GUILESS_MAIN(tst_History)
#include "tst_History.moc"
