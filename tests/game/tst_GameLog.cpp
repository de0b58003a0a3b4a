#include "codec/Windows1252.h"
#include "game/GameLog.h"
#include "game/GameLogReader.h"
#include "game/GameState.h"
#include "game/LogPrinter.h"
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

QByteArray Fixture(const QString& name) {
    const QByteArray bytes = ReadFile(QStringLiteral(QUORVEL_GAME_DATA "/") + name);
    if (bytes.isEmpty())
        qFatal("missing fixture");
    return bytes;
}

void AddPlayer(GameState& state, const QString& name, const QString& answer, int points,
               float score) {
    state.players[++state.playerCount] = {name, answer, qint16(points), score, kFalse};
}

void AddTally(GameState& state, const QString& answer, int count) {
    state.answerTally[++state.tallyPointer] = {answer, qint16(count)};
}

// The question of the fixture question-block.log.
void SetFruitQuestion(GameState& state) {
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

    bool StartLog() {
        state->questionFilePath = u"C:\\Quorvel\\Fr\u00FChling \u00E9.txt"_s;
        state->hostName = u"Mary Ann"_s;
        return WriteLogHeader(*state, dir->path(), clock, kCredit);
    }

private slots:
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

    void headerReplacesEarlierLog() {
        WriteFile(LogPath(), "Question 1\r\nan earlier game\r\n");
        QVERIFY(StartLog());
        QCOMPARE(ReadFile(LogPath()), Fixture(u"header.log"_s));
    }

    void startTime_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("line");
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
        QCOMPARE(ReadFile(LogPath()).split('\n').value(2), line + '\r');
    }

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
        state->raffleWinners[2] = {u"Zed Long Name Of Thirty Chars!XYZ"_s,
                                   u"A golden teapot with a lid and a spout"_s};
        QVERIFY(AppendRaffleLine(*state));
        QCOMPARE(ReadFile(LogPath()), Fixture(u"raffle.log"_s));
    }

    void writeFailures() {
        const QString missingFolder = dir->filePath(u"missing"_s);
        QVERIFY(!WriteLogHeader(*state, missingFolder, clock, kCredit));
        QCOMPARE(state->logFilePath, missingFolder + u"/quorvel.log"_s);
        QVERIFY(!AppendQuestionBlock(*state));
        state->currentRaffle = 1;
        QVERIFY(!AppendRaffleLine(*state));
        state->logFilePath.clear();
        QVERIFY(!AppendQuestionBlock(*state));
        state->logFilePath = dir->path();
        QVERIFY(!AppendQuestionBlock(*state));
    }

    void raffleWithoutNumberFails() {
        state->logFilePath = LogPath();
        state->currentRaffle = 0;
        QVERIFY(!AppendRaffleLine(*state));
        QVERIFY(!QFile::exists(LogPath()));
    }

    void tabRule_data() {
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("line");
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

    // Answers and names come from the room: none of them may end a block.
    void roundTripWithHostileTexts() {
        QVERIFY(StartLog());
        state->questionNumber = 1;
        state->currentQuestion = 2;
        state->questions[2] = u"Quest for the holy grail"_s;
        AddTally(*state, QString(80, u'+'), 1);
        AddTally(*state, QString(80, u'*'), 1);
        AddPlayer(*state, u"************Star"_s, QString(80, u'*'), 1, 3.5f);
        AddPlayer(*state, u"Raffles the Cat"_s, QString(80, u'+'), 1, 1.0f);
        const QString longName = u"An avatar name of forty-five characters, long"_s;
        AddPlayer(*state, longName, u"Quest"_s, 0, 0.1f);
        QVERIFY(AppendQuestionBlock(*state));
        state->currentRaffle = 10;
        state->raffleWinners[10] = {u"Star"_s, u"Tea for two  "_s};
        QVERIFY(AppendRaffleLine(*state));
        state->playerCount = 1;
        state->tallyPointer = 0;
        state->questionNumber = 2;
        state->currentQuestion = 1;
        state->questions[1] = QString(80, u'+');
        QVERIFY(AppendQuestionBlock(*state));

        GameLogContent log;
        QVERIFY(!ReadGameLog(LogPath(), log).IsError());
        QCOMPARE(log.questions.size(), 2);
        QCOMPARE(PlayersOf(log.questions[0]),
                 (QStringList{u"************Star=3.5"_s, u"Raffles the Cat=1"_s,
                              longName.first(kLoggedNameLength) + u"=0.1"_s}));
        QCOMPARE(log.questions[1].questionNumber, 2);
        QCOMPARE(log.questions[1].questionIndex, 1);
        QCOMPARE(PlayersOf(log.questions[1]), QStringList{u"************Star=3.5"_s});
        QCOMPARE(log.raffles.size(), 1);
        QCOMPARE(log.raffles[0].raffleNumber, 10);
        QCOMPARE(log.raffles[0].winner, u"Star"_s);
        QCOMPARE(log.raffles[0].prize, u"Tea for two  "_s);
    }

    void cutOffBlockIsLeftOut() {
        QVERIFY(StartLog());
        SetFruitQuestion(*state);
        QVERIFY(AppendQuestionBlock(*state));
        const QByteArray whole = ReadFile(LogPath());
        QVERIFY(AppendQuestionBlock(*state));
        const QByteArray twice = ReadFile(LogPath());
        WriteFile(LogPath(), twice.first(twice.size() - 90));
        GameLogContent log;
        QVERIFY(!ReadGameLog(LogPath(), log).IsError());
        QCOMPARE(log.questions.size(), 1);
        QCOMPARE(log.questions[0].players.size(), 4);
        QVERIFY(twice.size() - 90 > whole.size());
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
        QTest::newRow("no log") << QByteArray() << 53;
        QTest::newRow("ends before the host line")
            << QByteArray("welcome\r\nversion\r\ntime\r\nC:\\q.txt\r\n") << 62;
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
