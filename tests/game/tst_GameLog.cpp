/*
 * Checks the game log from writing to reading back: headers, question blocks and raffle lines are
 * compared byte for byte with fixtures, and logs are read whole, damaged or cut short. Each test
 * and each data row starts with a new temporary folder, a new GameState and a fixed clock.
 * StartLog writes the header and leaves the log's path in the state, where the append calls find
 * it; tests that append without a header set that path themselves. Reading needs a header first,
 * so bare blocks get one put in front.
 */
#include "codec/Windows1252.h"
#include "game/log/GameLog.h"
#include "game/log/GameLogReader.h"
#include "game/log/LogArchive.h"
#include "game/log/LogPrinter.h"
#include "game/log/LogRepair.h"
#include "game/model/GameState.h"
#include "support/FixedClock.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCredit = u" by the Quorvel team"_s;

// An empty result stops the whole run. Passed on, it would equal a log that was never written, and
// the comparison would prove nothing.
QByteArray Fixture(const QString& name) {
    const QByteArray bytes = ReadFile(QStringLiteral(QUORVEL_GAME_DATA "/") + name);
    if (bytes.isEmpty())
        qFatal("missing fixture");
    return bytes;
}

// Players count from 1: the counter goes up first and then names the slot to fill. The upper bound
// is not checked, so a test may add at most kMaxPlayers.
void AddPlayer(GameState& state, const QString& name, const QString& answer, int points,
               float score) {
    state.players[++state.playerCount] = {name, answer, qint16(points), score, false};
}

void AddTally(GameState& state, const QString& answer, int count) {
    state.answerTally[++state.tallyPointer] = {answer, qint16(count)};
}

// The question of the fixture question-block.log.
void SetFruitQuestion(GameState& state) {
    // Number 3 and index 4 differ, so a block that swaps them cannot match the fixture.
    state.questionNumber = 3;
    state.currentQuestion = 4;
    state.questions[4] = u"Name a fruit"_s;
    AddTally(state, u"apple"_s, 2);
    AddTally(state, u"a very long answer that exceeds"_s, 1);
    AddPlayer(state, u"Ann"_s, u"Apple"_s, 2, 12.0f);
    AddPlayer(state, u"Bob Smith"_s, u"a very long answer that exceeds"_s, 1, 2.1f);
    AddPlayer(state, u"Cid"_s, u"apple"_s, 2, 2.0f);
    AddPlayer(state, u"Dee"_s, QString(), 0, 0.1f);
}

// A block as the writer writes it: question 2 at index 5, Ann with 12.
QByteArray SecondBlock() {
    auto state = std::make_unique<GameState>();
    state->questionNumber = 2;
    state->currentQuestion = 5;
    state->questions[5] = u"Name a tree"_s;
    AddTally(*state, u"oak"_s, 1);
    AddPlayer(*state, u"Ann"_s, u"oak"_s, 1, 12.0f);
    return ToWindows1252(QuestionBlockText(*state));
}

// QString::number prints six significant digits, so 2.1f gives "2.1" and not the longer value it
// has as a double.
QStringList PlayersOf(const LoggedQuestion& block) {
    QStringList players;
    for (const LoggedPlayer& player : block.players)
        players.append(player.name + u'=' + QString::number(player.score));
    return players;
}

} // namespace

class TestGameLog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<GameState> state;
    FixedClock clock;

    QString LogPath() const { return dir->filePath(u"quorvel.log"_s); }

    // The two accented letters in the path take one byte each in Windows-1252 but two in UTF-8, so
    // a log in the wrong encoding fails against the fixtures.
    bool StartLog() {
        state->questionFilePath = u"C:\\Quorvel\\Fr\u00FChling \u00E9.txt"_s;
        state->hostName = u"Mary Ann"_s;
        return WriteLogHeader(*state, dir->path(), clock, kCredit);
    }

private slots:
    // Runs before each test and each data row. The default locale goes back to C because
    // startTimeUsesLocaleNames sets German, which would otherwise reach later tests. Replacing dir
    // deletes the previous folder with its logs.
    void init() {
        QLocale::setDefault(QLocale::c());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        state = std::make_unique<GameState>();
        clock.now = QDateTime(QDate(2004, 3, 2), QTime(15, 7));
    }

    void headerByteForByte() {
        QVERIFY(StartLog());
        QCOMPARE(state->logFilePath, LogPath());
        QCOMPARE(ReadFile(LogPath()), Fixture(u"header.log"_s));
    }

    // Start after a crash must not lose the game before: its log moves into
    // "logs", named by the time, and only the latest 20 stay.
    void headerKeepsTheEarlierLogInTheArchive() {
        const QDir archive(dir->filePath(u"logs"_s));
        QVERIFY(archive.mkpath(u"."_s));
        // These are twenty old logs, from 1 to 20 February. With the one from the same minute and
        // the log about to be moved, the folder comes to 22, two over the limit, so 1 and 2
        // February go and 3 February is the oldest left.
        for (int day = 1; day <= kKeptLogs; ++day)
            WriteFile(
                archive.filePath(u"quorvel-2004-02-%1-2100.log"_s.arg(day, 2, 10, QChar(u'0'))),
                "old");
        // The name for the current minute is already taken, so the moved log must get the suffix
        // -02 and leave this file alone.
        WriteFile(archive.filePath(u"quorvel-2004-03-02-1507.log"_s), "same minute");
        WriteFile(LogPath(), "Question 1\r\nan earlier game\r\n");
        QVERIFY(StartLog());
        QCOMPARE(ReadFile(LogPath()), Fixture(u"header.log"_s));
        QCOMPARE(ReadFile(archive.filePath(u"quorvel-2004-03-02-1507-02.log"_s)),
                 QByteArray("Question 1\r\nan earlier game\r\n"));
        const QStringList kept = archive.entryList(QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), kKeptLogs);
        QCOMPARE(kept.first(), u"quorvel-2004-02-03-2100.log"_s);
        QVERIFY(kept.contains(u"quorvel-2004-03-02-1507.log"_s));
        // The log now in place is the header from the first start. It is archived too, as -03, and
        // the count stays at the limit.
        QVERIFY(StartLog());
        QCOMPARE(archive.entryList(QDir::Files).size(), kKeptLogs);
        QVERIFY(QFile::exists(archive.filePath(u"quorvel-2004-03-02-1507-03.log"_s)));
    }

    // The next block must start on a line of its own behind the last
    // complete record.
    void cutDamagedTail_data() {
        QTest::addColumn<QByteArray>("log");
        // The length of the part to keep, in bytes: "a", CR, LF, "b", CR, LF make 6, so the tail
        // behind them is dropped. With 4 the log ends right after "b", and the missing line end is
        // added.
        QTest::addColumn<int>("kept");
        QTest::addColumn<QByteArray>("mended");
        QTest::newRow("sound") << QByteArray("a\r\nb\r\n") << 6 << QByteArray("a\r\nb\r\n");
        QTest::newRow("tail cut off")
            << QByteArray("a\r\nb\r\nQuest") << 6 << QByteArray("a\r\nb\r\n");
        QTest::newRow("line end missing") << QByteArray("a\r\nb") << 4 << QByteArray("a\r\nb\r\n");
    }
    void cutDamagedTail() {
        QFETCH(QByteArray, log);
        QFETCH(int, kept);
        QFETCH(QByteArray, mended);
        WriteFile(LogPath(), log);
        QVERIFY(CutDamagedTail(LogPath(), kept, clock.now));
        QCOMPARE(ReadFile(LogPath()), mended);
        const QString copy = dir->filePath(u"logs/quorvel-2004-03-02-1507.log"_s);
        // Whenever the log is changed, the archive must hold it as it was before. For a sound log
        // the copy must read as empty.
        QCOMPARE(ReadFile(copy), log == mended ? QByteArray() : log);
    }

    void startTime_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("line");
        // On the 12-hour clock both 0 and 12 are written as 12: 0:05 is 12:05am and 12:30 is
        // 12:30pm. Hours have no leading zero, minutes do.
        const QDate tuesday(2004, 3, 2);
        QTest::newRow("afternoon")
            << QDateTime(tuesday, QTime(15, 7)) << QByteArray("3:07pm, Tuesday, March 2, 2004");
        QTest::newRow("after midnight")
            << QDateTime(tuesday, QTime(0, 5)) << QByteArray("12:05am, Tuesday, March 2, 2004");
        QTest::newRow("noon") << QDateTime(tuesday, QTime(12, 30))
                              << QByteArray("12:30pm, Tuesday, March 2, 2004");
        QTest::newRow("morning") << QDateTime(tuesday, QTime(9, 0))
                                 << QByteArray("9:00am, Tuesday, March 2, 2004");
        QTest::newRow("late") << QDateTime(QDate(2005, 12, 25), QTime(23, 59))
                              << QByteArray("11:59pm, Sunday, December 25, 2005");
    }
    void startTime() {
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, line);
        clock.now = when;
        QVERIFY(StartLog());
        // The time is the third header line. Splitting at LF leaves the CR on it, so the expected
        // text needs one too.
        QCOMPARE(ReadFile(LogPath()).split('\n').value(2), line + '\r');
    }

    // Only the names of day and month follow the default locale; their order, the commas and "pm"
    // stay the same.
    void startTimeUsesLocaleNames() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(StartLog());
        QCOMPARE(FromWindows1252(ReadFile(LogPath()).split('\n').value(2)),
                 u"3:07pm, Dienstag, M\u00E4rz 2, 2004\r"_s);
    }

    void questionBlockByteForByte() {
        QVERIFY(StartLog());
        SetFruitQuestion(*state);
        QVERIFY(AppendQuestionBlock(*state));
        QCOMPARE(ReadFile(LogPath()), Fixture(u"question-block.log"_s));
    }

    // No header is written here: the path is set by hand and AppendQuestionBlock creates the file.
    // The fixture is therefore a bare block, which readsFixture can join to another log.
    void questionWithoutAnswersOrPlayers() {
        state->logFilePath = LogPath();
        state->questionNumber = 4;
        state->currentQuestion = 5;
        state->questions[5] = u"Quest for fire"_s;
        QVERIFY(AppendQuestionBlock(*state));
        QCOMPARE(ReadFile(LogPath()), Fixture(u"empty-question.log"_s));
    }

    void raffleLine() {
        state->logFilePath = LogPath();
        state->currentRaffle = 2;
        // Winner and prize are longer than the log allows. It keeps 30 characters of each, so
        // "XYZ" is lost, as readsFixture shows when it reads the line back.
        state->raffleWinners[2] = {u"Zed Long Name Of Thirty Chars!XYZ"_s,
                                   u"A golden teapot with a lid and a spout"_s};
        QVERIFY(AppendRaffleLine(*state, state->raffleWinners[state->currentRaffle]));
        QCOMPARE(ReadFile(LogPath()), Fixture(u"raffle.log"_s));
    }

    void writeFailures() {
        const QString missingFolder = dir->filePath(u"missing"_s);
        QVERIFY(!WriteLogHeader(*state, missingFolder, clock, kCredit));
        // The path is stored even when the header could not be written, so the append calls below
        // fail on the same missing folder.
        QCOMPARE(state->logFilePath, missingFolder + u"/quorvel.log"_s);
        QVERIFY(!AppendQuestionBlock(*state));
        state->currentRaffle = 1;
        QVERIFY(!AppendRaffleLine(*state, state->raffleWinners[state->currentRaffle]));
        state->logFilePath.clear();
        QVERIFY(!AppendQuestionBlock(*state));
        state->logFilePath = dir->path();
        QVERIFY(!AppendQuestionBlock(*state));
    }

    // Number 0 is refused before the log is opened, since opening it to append would have created
    // the file.
    void raffleWithoutNumberFails() {
        state->logFilePath = LogPath();
        state->currentRaffle = 0;
        QVERIFY(!AppendRaffleLine(*state, state->raffleWinners[state->currentRaffle]));
        QVERIFY(!QFile::exists(LogPath()));
    }

    void tabRule_data() {
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("line");
        // TabTo counts columns from 1. After 3 characters, 6 spaces put "a" in column 10; after 9
        // the next column is already 10; after 12 it has been passed, so a new line starts with 9
        // spaces.
        QTest::newRow("before the column") << 3 << u"xxx"_s + QString(6, u' ') + u"a\r\n"_s;
        QTest::newRow("at the column") << 9 << QString(9, u'x') + u"a\r\n"_s;
        QTest::newRow("beyond the column")
            << 12 << QString(12, u'x') + u"\r\n"_s + QString(9, u' ') + u"a\r\n"_s;
    }
    void tabRule() {
        QFETCH(int, written);
        QFETCH(QString, line);
        LogPrinter out;
        out.Print(QString(written, u'x')).TabTo(10).Print(u"a").EndLine();
        QCOMPARE(out.Text(), line);
    }

    void readsFixture() {
        const QString path = dir->filePath(u"fixture.log"_s);
        WriteFile(path, Fixture(u"question-block.log"_s) + Fixture(u"empty-question.log"_s) +
                            Fixture(u"raffle.log"_s));
        GameLogContent log;
        QVERIFY(!ReadGameLog(path, log).IsError());
        QCOMPARE(log.questionFilePath, u"C:\\Quorvel\\Fr\u00FChling \u00E9.txt"_s);
        QCOMPARE(log.hostName, u"Mary Ann"_s);
        QCOMPARE(log.questions.size(), 2);
        QCOMPARE(log.questions[0].questionNumber, 3);
        QCOMPARE(log.questions[0].questionIndex, 4);
        QCOMPARE(PlayersOf(log.questions[0]),
                 (QStringList{u"Ann=12"_s, u"Bob Smith=2.1"_s, u"Cid=2"_s, u"Dee=0.1"_s}));
        QCOMPARE(log.questions[0].players[3].score, 0.1f);
        QCOMPARE(log.questions[1].questionNumber, 4);
        QCOMPARE(log.questions[1].questionIndex, 5);
        QCOMPARE(log.questions[1].players.size(), 0);
        QCOMPARE(log.raffles.size(), 1);
        QCOMPARE(log.raffles[0].raffleNumber, 2);
        QCOMPARE(log.raffles[0].winner, u"Zed Long Name Of Thirty Chars!"_s);
        QCOMPARE(log.raffles[0].prize, u"A golden teapot with a lid and"_s);
    }

    // Answers and names come from the room: none of them may end a block,
    // and a name of any length comes back whole.
    void roundTripWithHostileTexts() {
        QVERIFY(StartLog());
        state->questionNumber = 1;
        state->currentQuestion = 2;
        state->questions[2] = u"Quest for the holy grail"_s;
        // These texts look like the log's own marks: rows of pluses and stars, and below them
        // names and an answer that begin like a row of stars, a raffle line or a question line.
        AddTally(*state, QString(80, u'+'), 1);
        AddTally(*state, QString(80, u'*'), 1);
        const QString fortyChars = u"Forty characters make this name too long"_s;
        const QString longName = u"An avatar name of forty-five characters, long"_s;
        AddPlayer(*state, u"************Star"_s, QString(80, u'*'), 1, 3.5f);
        AddPlayer(*state, fortyChars, QString(80, u'+'), 1, 2.0f);
        AddPlayer(*state, u"Raffles the Cat"_s, QString(), 0, 1.0f);
        AddPlayer(*state, longName, u"Quest"_s, 0, 0.1f);
        QVERIFY(AppendQuestionBlock(*state));
        state->currentRaffle = 10;
        state->raffleWinners[10] = {u"Star"_s, u"Tea for two  "_s};
        QVERIFY(AppendRaffleLine(*state, state->raffleWinners[state->currentRaffle]));
        // Lowering the counters leaves two players and no tallies for the next block. The old
        // entries stay in their slots but no longer count.
        state->playerCount = 2;
        state->tallyPointer = 0;
        state->questionNumber = 2;
        state->currentQuestion = 1;
        state->questions[1] = QString(80, u'+');
        QVERIFY(AppendQuestionBlock(*state));

        GameLogContent log;
        QVERIFY(!ReadGameLog(LogPath(), log).IsError());
        QVERIFY(!log.damaged);
        QCOMPARE(log.questions.size(), 2);
        QCOMPARE(PlayersOf(log.questions[0]),
                 (QStringList{u"************Star=3.5"_s, fortyChars + u"=2"_s,
                              u"Raffles the Cat=1"_s, longName + u"=0.1"_s}));
        QCOMPARE(log.questions[1].questionNumber, 2);
        QCOMPARE(log.questions[1].questionIndex, 1);
        QCOMPARE(PlayersOf(log.questions[1]),
                 (QStringList{u"************Star=3.5"_s, fortyChars + u"=2"_s}));
        QCOMPARE(log.raffles.size(), 1);
        QCOMPARE(log.raffles[0].raffleNumber, 10);
        QCOMPARE(log.raffles[0].winner, u"Star"_s);
        QCOMPARE(log.raffles[0].prize, u"Tea for two  "_s);
    }

    // A name up to 39 characters keeps its line; a longer one is written
    // whole, and the tab rule carries the rest onto a line of its own.
    void playerLineOfAName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lines");
        // The answer fills 25 columns and the points 10. Behind a name of 39 columns the answer
        // thus starts at column 40, the points at 65 and the total at 75.
        const QString rest =
            u"dog"_s + QString(22, u' ') + u" 2 "_s + QString(7, u' ') + u" 5 \r\n"_s;
        const QString name39 = QString(38, u'n') + u'X';
        QTest::newRow("39 characters") << name39 << name39 + rest;
        QTest::newRow("40 characters")
            << name39 + u'Y' << name39 + u"Y\r\n"_s + QString(39, u' ') + rest;
        QTest::newRow("80 characters")
            << QString(80, u'n') << QString(80, u'n') + u"\r\n"_s + QString(39, u' ') + rest;
    }
    void playerLineOfAName() {
        QFETCH(QString, name);
        QFETCH(QString, lines);
        state->questionNumber = 1;
        state->currentQuestion = 1;
        AddPlayer(*state, name, u"dog"_s, 2, 5.0f);
        const QString block = QuestionBlockText(*state);
        const qsizetype first = block.indexOf(u"Total\r\n"_s) + 7;
        QCOMPARE(block.sliced(first, lines.size()), lines);
        FileError error;
        const GameLogContent log =
            ReadGameLogBytes(Fixture(u"header.log"_s) + ToWindows1252(block), error);
        QCOMPARE(log.questions.value(0).players.value(0).name, name);
        QCOMPARE(log.questions.value(0).players.value(0).score, 5.0f);
    }

    // Whatever is damaged ends the reading there: the records before it
    // stay, and keptLength tells where the damaged one begins.
    void damagedRecords_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("raffles");
        QTest::addColumn<bool>("damaged");
        const QByteArray block = SecondBlock();
        const QByteArray raffle = "Raffle 3   Ann                              Teapot\r\n";
        // QByteArray::replace works in place, so each row changes a copy of its own. It changes
        // every match and does nothing without one; a row that expects damage then fails, as the
        // block is still sound.
        const auto changed = [&block](const QByteArray& from, const QByteArray& to) {
            return QByteArray(block).replace(from, to);
        };
        // The counts include the question and the raffle of the intact part, so 1 and 1 in a row
        // mean that nothing of the tail was kept.
        QTest::newRow("whole") << block + raffle << 2 << 2 << false;
        // A block is complete once its row of stars is there. The missing line end is no damage,
        // and keptLength then covers the whole log, as in the last row of cutDamagedTail.
        QTest::newRow("row of stars without its line end")
            << block.first(block.indexOf("*\r\n") + 1) << 2 << 1 << false;
        for (int cut : {1, 12, 40, 200, 330})
            QTest::addRow("block cut after %d bytes", cut) << block.first(cut) << 1 << 1 << true;
        QTest::newRow("raffle line cut off") << block + raffle.first(20) << 2 << 1 << true;
        QTest::newRow("other line cut off") << block + "Que" << 2 << 1 << true;
        QTest::newRow("question number unreadable")
            << changed("Question 2", "Question x") << 1 << 1 << true;
        QTest::newRow("question number 0") << changed("Question 2", "Question 0") << 1 << 1 << true;
        QTest::newRow("question number a fraction")
            << changed("Question 2", "Question 2.5") << 1 << 1 << true;
        // Index 50 is still accepted and 51 is not, so these two rows mark the upper limit.
        QTest::newRow("index 51") << changed("Pointer= 5 ", "Pointer= 51 ") << 1 << 1 << true;
        QTest::newRow("index 50") << changed("Pointer= 5 ", "Pointer= 50 ") << 2 << 1 << false;
        QTest::newRow("index negative") << changed("Pointer= 5 ", "Pointer=-5 ") << 1 << 1 << true;
        QTest::newRow("score unreadable") << changed(" 12 \r\n", " x \r\n") << 1 << 1 << true;
        // A 1 with forty zeros is 1e40, while a float ends near 3.4e38.
        QTest::newRow("score beyond a single")
            << changed(" 12 \r\n", " 1" + QByteArray(40, '0') + " \r\n") << 1 << 1 << true;
        QTest::newRow("no row of pluses")
            << changed("++++++++++++", "------------") << 1 << 1 << true;
        QTest::newRow("no column header") << changed("Player ", "Plover ") << 1 << 1 << true;
        // "Ann" and 36 spaces fill the 39 columns before the answer. The long name gets a line of
        // its own, but the next line then starts with the answer in column 1 instead of 39 spaces.
        QTest::newRow("long name without the rest of its line")
            << changed("Ann" + QByteArray(36, ' '), QByteArray(45, 'A') + "\r\n") << 1 << 1 << true;
        QTest::newRow("raffle 11")
            << block + QByteArray(raffle).replace("Raffle 3 ", "Raffle 11") << 2 << 1 << true;
        QTest::newRow("raffle 0") << block + QByteArray(raffle).replace("Raffle 3 ", "Raffle 0 ")
                                  << 2 << 1 << true;
        // The second block is sound but comes after the damage, so it must not be counted.
        QTest::newRow("damage ends the reading")
            << changed("Question 2", "Question x") + SecondBlock() << 1 << 1 << true;
    }
    void damagedRecords() {
        QFETCH(QByteArray, tail);
        QFETCH(int, blocks);
        QFETCH(int, raffles);
        QFETCH(bool, damaged);
        const QByteArray intact = Fixture(u"question-block.log"_s) + Fixture(u"raffle.log"_s);
        FileError error;
        const GameLogContent log = ReadGameLogBytes(intact + tail, error);
        // Damage is not an error: error stays clear, and the flag in the result reports it.
        QVERIFY(!error.IsError());
        QCOMPARE(log.questions.size(), blocks);
        QCOMPARE(log.raffles.size(), raffles);
        QCOMPARE(log.damaged, damaged);
        // With one block kept, the damage starts right behind the intact part. In damaged rows
        // with two blocks it starts later, so there only the counts and the flag are checked.
        if (damaged && blocks == 1)
            QCOMPARE(log.keptLength, intact.size());
        if (!damaged)
            QCOMPARE(log.keptLength, intact.size() + tail.size());
    }

    void aBlockOf128PlayersIsDamaged() {
        state->questionNumber = 2;
        state->currentQuestion = 5;
        for (int p = 1; p <= kMaxPlayers; ++p)
            AddPlayer(*state, u"Player "_s + QString::number(p), u"dog"_s, 1, 1.0f);
        QString block = QuestionBlockText(*state);
        FileError error;
        const QByteArray header = Fixture(u"header.log"_s);
        QCOMPARE(ReadGameLogBytes(header + ToWindows1252(block), error)
                     .questions.value(0)
                     .players.size(),
                 kMaxPlayers);
        // The extra player goes into the text because the state already holds kMaxPlayers. Its 8
        // characters and 66 spaces make 74, so the total stands at column 75, as in a written
        // line. One player too many drops the whole block, not just the last line.
        block.insert(block.indexOf(u"Player 1 "_s),
                     u"Player 0"_s + QString(66, u' ') + u" 1 \r\n"_s);
        const GameLogContent log = ReadGameLogBytes(header + ToWindows1252(block), error);
        QVERIFY(log.damaged);
        QVERIFY(log.questions.isEmpty());
    }

    void headerOnly() {
        QVERIFY(StartLog());
        GameLogContent log;
        QVERIFY(!ReadGameLog(LogPath(), log).IsError());
        QCOMPARE(log.hostName, u"Mary Ann"_s);
        QVERIFY(log.questions.isEmpty());
        QVERIFY(log.raffles.isEmpty());
    }

    void readFailures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        // Empty bytes mean that no file is written at all, which gives 53. A log that ends before
        // its fifth line, the host, is complete gives 62, even if only the line end is missing and
        // part of the name is there.
        QTest::newRow("no log") << QByteArray() << 53;
        QTest::newRow("ends before the host line")
            << QByteArray("welcome\r\nversion\r\ntime\r\nC:\\q.txt\r\n") << 62;
        QTest::newRow("host line cut off")
            << QByteArray("welcome\r\nversion\r\ntime\r\nC:\\q.txt\r\nHost=Quiz Ma") << 62;
    }
    void readFailures() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        if (!bytes.isEmpty())
            WriteFile(LogPath(), bytes);
        GameLogContent log;
        QCOMPARE(ReadGameLog(LogPath(), log).number, number);
    }
};

QTEST_GUILESS_MAIN(TestGameLog)
#include "tst_GameLog.moc"
