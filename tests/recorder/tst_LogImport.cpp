/*
 * Lets the game write real logs by playing scripted evenings, then feeds them to ImportGameLogs
 * and reads the resulting history.sqlite with SQL. No recorder is attached to the game here, so
 * what the history holds has come through the import. PlayGame starts a new run in the same folder
 * each time, which moves the previous log into the archive. The checks look at the result and note
 * of a log and at Dump, a text copy of the tables, to tell whether an import changed anything.
 */
#include "support/FakeRoomLibrary.h"
#include "support/HistoryFiles.h"
#include "support/HostGame.h"

#include "history/History.h"
#include "recorder/LogImport.h"
#include "ui/standings/frmImport.h"

#include <QDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Dump walks these tables; one missing here would escape the comparisons that nothing has changed.
const QStringList kTables{u"games"_s,   u"players"_s, u"game_players"_s, u"questions"_s,
                          u"tallies"_s, u"scores"_s,  u"places"_s,       u"raffles"_s};
// 25 characters, five more than the log keeps of a player's answer, so a cut shows.
const QString kLongAnswer = u"a very long answer indeed"_s;

QString Cut(const QString& path, const QByteArray& bytes, qsizetype length) {
    WriteFile(path, bytes.left(length));
    return path;
}

} // namespace

// Game logs written by the game itself, played against a room in the
// test's process, then imported into a history file.
class tst_LogImport : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;
    std::unique_ptr<History> history;
    QStringList notices;

    QString LogPath() const { return folder->filePath(u"quorvel.log"_s); }
    QString HistoryPath() const { return folder->filePath(u"history.sqlite"_s); }

    // A program run in the folder that plays one game, started at the time
    // given; the game before it goes into the log archive.
    void PlayGame(const QDateTime& start, int questions) {
        game.reset();
        state = GameState{};
        view = RecordingView{};
        NewGame(view, folder->path());
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        // Set before the start, because the start line in the log takes its time from the clock.
        clock.now = start;
        LoadAndStartGame(*this, view);
        // Question 1 gives Ann and Bob 2 points each, case ignored, and Cy 1; question 2 makes Ann
        // 4, Cy 3 and Di 1 while Bob stays at 2; question 3 takes Bob to 3. There are three sets
        // of answers, so questions must not go above 3.
        const QList<Esps> answers{
            {{u"Ann"_s, kLongAnswer}, {u"Bob"_s, kLongAnswer.toUpper()}, {u"Cy"_s, u"cat"_s}},
            {{u"Ann"_s, u"red"_s}, {u"Cy"_s, u"red"_s}, {u"Di"_s, u"blue"_s}},
            {{u"Bob"_s, u"fig"_s}}};
        for (int question = 0; question < questions; ++question) {
            if (question > 0)
                game->cmdNextBtnClick();
            PlayQuestion(*this, room, answers[question]);
        }
    }

    // Three evenings: two in the archive, the last one in the log.
    QStringList PlayThreeGames() {
        PlayGame(QDateTime(QDate(2004, 3, 2), QTime(15, 7)), 2);
        PlayGame(QDateTime(QDate(2004, 3, 9), QTime(20, 0)), 3);
        PlayGame(QDateTime(QDate(2004, 3, 16), QTime(20, 0)), 1);
        QDir archive(folder->filePath(u"logs"_s));
        QStringList logs;
        // entryList sorts by name. The archive has only the first two games; the third is still in
        // quorvel.log and is added last.
        for (const QString& name : archive.entryList({u"*.log"_s}))
            logs << archive.filePath(name);
        return logs << LogPath();
    }

    QStringList Dump() const {
        QStringList rows;
        for (const QString& table : kTables)
            rows << table << TableRows(HistoryPath(), table);
        return rows;
    }

    QList<LogResult> Results(const QList<ImportedLog>& imported) {
        QList<LogResult> results;
        for (const ImportedLog& log : imported) {
            // LogResult alone does not say why a log failed, so the note goes to the test output.
            if (!log.note.isEmpty())
                qWarning("%s: %s", qPrintable(log.path), qPrintable(log.note));
            results << log.result;
        }
        return results;
    }

private slots:
    void init() {
        room = FakeRoomLibrary{};
        view = RecordingView{};
        notices.clear();
        BuildLoaded(room, view);
        history = std::make_unique<History>(
            HistoryPath(), [this](const QString& text) { notices << text; },
            [this] { return clock.Now(); });
    }
    void cleanup() {
        game.reset();
        history.reset();
    }

    void importTwiceAddsOnce() {
        const QStringList logs = PlayThreeGames();
        QCOMPARE(logs.size(), 3);
        using enum LogResult;
        QCOMPARE(Results(ImportGameLogs(*history, logs)), (QList<LogResult>{Added, Added, Added}));
        // Present must mean untouched, not rewritten: the rows of the tables are compared, not
        // only the number of games.
        const QStringList once = Dump();
        QCOMPARE(Results(ImportGameLogs(*history, logs)),
                 (QList<LogResult>{Present, Present, Present}));
        QCOMPARE(Dump(), once);
        QCOMPARE(
            QueryRows(HistoryPath(), u"SELECT start_line, started_at FROM games ORDER BY id"_s),
            (QStringList{u"3:07pm, Tuesday, March 2, 2004|2004-03-02T15:07:00"_s,
                         u"8:00pm, Tuesday, March 9, 2004|2004-03-09T20:00:00"_s,
                         u"8:00pm, Tuesday, March 16, 2004|2004-03-16T20:00:00"_s}));
        // The tally whole, the answers of the players as the log cut them.
        QCOMPARE(QueryRows(HistoryPath(), u"SELECT answer, count FROM tallies"
                                          u" WHERE game_id = 1 AND number = 1"_s),
                 (QStringList{kLongAnswer + u"|2"_s, u"cat|1"_s}));
        // Bob gave no answer to question 2 and still has a row: empty answer, 0 points, his total
        // of 2 carried on.
        QCOMPARE(QueryRows(HistoryPath(),
                           u"SELECT p.name, s.answer, s.points, s.total FROM scores s"
                           u" JOIN players p ON p.id = s.player_id"
                           u" WHERE s.game_id = 1 AND s.number = 2 ORDER BY s.seat"_s),
                 (QStringList{u"Ann|red|2|4"_s, u"Cy|red|2|3"_s, u"Bob||0|2"_s, u"Di|blue|1|1"_s}));
        QCOMPARE(QueryRows(HistoryPath(), u"SELECT answer FROM scores WHERE game_id = 1"
                                          u" AND number = 1 ORDER BY seat LIMIT 1"_s),
                 QStringList{kLongAnswer.left(20)});
        QCOMPARE(notices, QStringList());
    }

    // Each bad log is listed with why, and nothing that the history holds
    // changes.
    void badLogsChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<LogResult>("result");
        QTest::addColumn<QString>("note");
        QTest::newRow("missing") << u"missing"_s << LogResult::Unreadable << u"File not found"_s;
        QTest::newRow("header cut off")
            << u"header"_s << LogResult::Unreadable << u"it ends before its header is complete"_s;
        QTest::newRow("a letter") << u"text"_s << LogResult::NotAGameLog << QString();
        QTest::newRow("a table renamed") << u"csv"_s << LogResult::NotAGameLog << QString();
        // The two questions that can be read are in the history already, so the result is Present
        // and the note tells of the damage.
        QTest::newRow("end damaged") << u"damaged"_s << LogResult::Present
                                     << u"its end is damaged; it was read up to question 2"_s;
        // Same header, so the log counts as a game the history has, and its differing totals are
        // not taken over.
        QTest::newRow("other totals under the same header")
            << u"altered"_s << LogResult::Present << QString();
    }
    void badLogsChangeNothing() {
        QFETCH(QString, kind);
        QFETCH(LogResult, result);
        QFETCH(QString, note);
        PlayGame(QDateTime(QDate(2004, 3, 9), QTime(20, 0)), 3);
        const QByteArray log = ReadFile(LogPath());
        // The good log goes in first, so that there are rows a bad one could harm.
        QCOMPARE(Results(ImportGameLogs(*history, {LogPath()})),
                 QList<LogResult>{LogResult::Added});
        const QStringList before = Dump();
        const QString bad = folder->filePath(u"bad.log"_s);
        // For "missing" no branch applies, and bad.log is not written at all.
        if (kind == u"header"_s)
            Cut(bad, log, log.indexOf("Host="));
        else if (kind == u"text"_s)
            WriteFile(bad, "Dear host,\r\nthank you\r\nfor the game.\r\nSee you\r\nnext week\r\n");
        else if (kind == u"csv"_s)
            WriteFile(bad,
                      "\xEF\xBB\xBFPlayer,Games\r\nAnn,1\r\nBob,1\r\nCy,1\r\nDi,1\r\nEve,1\r\n");
        else if (kind == u"damaged"_s)
            Cut(bad, log, log.lastIndexOf("Question 3") + 30);
        else if (kind == u"altered"_s)
            WriteFile(bad, QByteArray(log).replace(" 4 \r\n", " 9 \r\n"));
        const QList<ImportedLog> imported = ImportGameLogs(*history, {bad});
        QCOMPARE(imported.size(), 1);
        QCOMPARE(imported[0].result, result);
        QCOMPARE(imported[0].note, note);
        QCOMPARE(Dump(), before);
    }

    // A history that cannot be made: the log that was read is listed as not
    // added and the host hears why, once.
    void logsTheHistoryCannotTakeAreNotAdded() {
        PlayGame(QDateTime(QDate(2004, 3, 9), QTime(20, 0)), 1);
        // SQLite makes a missing file but not a missing folder, so this path cannot be opened. The
        // object reports to the same notices list as the fixture's own history.
        History unusable(
            folder->filePath(u"no/such/folder/history.sqlite"_s),
            [this](const QString& text) { notices << text; }, [this] { return clock.Now(); });
        const QList<ImportedLog> imported =
            ImportGameLogs(unusable, {LogPath(), folder->filePath(u"gone.log"_s)});
        // The results do not follow the order given: gone.log comes before quorvel.log, as by
        // name, so index 1 below is the readable log.
        QCOMPARE(Results(imported), (QList<LogResult>{LogResult::Unreadable, LogResult::NotTaken}));
        QCOMPARE(ImportResultText(imported[1]), u"Not added: the history cannot take it"_s);
        QCOMPARE(ImportSummaryText(imported), u"0 games added, 0 logs added nothing, 1 log could "
                                              u"not be read, 1 log not added."_s);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(u"cannot be used"_s), qPrintable(notices[0]));
    }

    // Recover keeps a whole copy of a log with a damaged end in the archive
    // and goes on in the mended log: importing the copy first, the later
    // log still brings the rest of the game.
    void damagedCopyFirstThenTheWholeLog() {
        PlayGame(QDateTime(QDate(2004, 3, 9), QTime(20, 0)), 3);
        const QByteArray log = ReadFile(LogPath());
        // The copy breaks off 30 bytes past the start of the last "Question 3", so only questions
        // 1 and 2 can be read from it.
        const QString copy =
            Cut(folder->filePath(u"a-copy.log"_s), log, log.lastIndexOf("Question 3") + 30);
        using enum LogResult;
        // Though LogPath() is given first, Added belongs to the copy, whose name sorts first, and
        // Extended to the whole log, which brings question 3. The other way round the copy would
        // be Present, as in the damaged row of badLogsChangeNothing.
        QCOMPARE(Results(ImportGameLogs(*history, {LogPath(), copy})),
                 (QList<LogResult>{Added, Extended}));
        QCOMPARE(QueryRows(HistoryPath(), u"SELECT number FROM questions"_s),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        // Ann has 2 + 2 = 4, Cy 1 + 2 = 3, Bob 2 + 0 + 1 = 3 and Di 1. Cy and Bob share second
        // place, so Di is fourth.
        QCOMPARE(QueryRows(HistoryPath(), u"SELECT p.name, gp.total, gp.place FROM game_players gp"
                                          u" JOIN players p ON p.id = gp.player_id"
                                          u" ORDER BY gp.seat"_s),
                 (QStringList{u"Ann|4|1"_s, u"Cy|3|2"_s, u"Bob|3|2"_s, u"Di|1|4"_s}));
    }
};

QTEST_GUILESS_MAIN(tst_LogImport)
#include "tst_LogImport.moc"
