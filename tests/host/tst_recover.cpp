/*
 * Writes game logs, has the host program recover them, and checks that state, window and chat
 * posts come back. Some tests play a game through button clicks and then call Restart(), so what
 * Recover shows must come from the folder; others compose a log from kHeaderFor, Block() and
 * RaffleLine(). The game, its state and the folder are shared through HostRig, while view and room
 * record what is shown and posted. A successful recovery needs the question file in place at the
 * path in the log header.
 */
#include "support/FakeRoomLibrary.h"
#include "support/HostRig.h"
#include "support/RecordingView.h"
#include "support/TestFiles.h"

#include "codec/Windows1252.h"
#include "game/log/GameLog.h"
#include "game/rules/Announcements.h"

#include <QDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// A player row for Block(). The total is the running score as of that block, not the points gained
// in it: Cid with 4 and then 6 comes back with 6.
struct Logged {
    QString name;
    float total;
};

// %1 is the question file, which Recover opens by this path. The fixed time also names the copy of
// a damaged log: 3:07pm on March 2, 2004 gives quorvel-2004-03-02-1507.log.
const QString kHeaderFor = u"****   Welcome to Bexmoor Quorvel   ****\r\n"
                           u"****   Quorvel Version 3.0.0   ****\r\n"
                           u"3:07pm, Tuesday, March 2, 2004\r\n"
                           u"%1\r\n"
                           u"Host=Quiz Master\r\n"
                           u"\r\n"_s;

// A question block as the game's own writer writes it.
QString Block(int number, int index, const QList<Logged>& players) {
    // The number counts questions played and the index is a slot in the question file, so they can
    // differ, as in Block(7, 50, ...). After Block(2, 2, ...) the game goes on at number 3, index
    // 3.
    auto state = std::make_unique<GameState>();
    state->questionNumber = qint16(number);
    state->currentQuestion = qint16(index);
    // Players sit in slots 1 to playerCount, so the count goes up before the slot is filled.
    for (const Logged& player : players)
        state->players[++state->playerCount] = {player.name, u"dog"_s, 1, player.total, false};
    return QuestionBlockText(*state);
}

QString RaffleLine(int raffle, const QString& winner, const QString& prize) {
    return RaffleLineText(qint16(raffle), {winner, prize});
}

QStringList QuestionLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << u"Question text %1"_s.arg(i);
    return lines;
}

} // namespace

// Recover through a recording window against a chat room in the test's own
// process, each time in a program run of its own over the same folder.
class tst_Recover : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;

    QString LogPath() const { return folder->filePath(u"quorvel.log"_s); }
    QString QuestionPath() const { return folder->filePath(u"questions.txt"_s); }

    void WriteQuestions(int count) {
        WriteFile(QuestionPath(), ToWindows1252(QuestionLines(count).join(u"\r\n"_s) + u"\r\n"_s));
    }

    void WriteLog(const QString& records) {
        WriteFile(LogPath(), ToWindows1252(kHeaderFor.arg(QuestionPath()) + records));
    }

    // A new run of the program in the same folder.
    void Restart() {
        // The old game goes before the state and view it worked with are emptied. Nothing of the
        // earlier run is then left in them, so totals seen after Recover were read from the log.
        game.reset();
        state = GameState{};
        view = RecordingView{};
        NewGame(view, folder->path());
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        room.posted.clear();
    }

    // The ESPs arrive in list order, and the tests count on it: the first of two equal answers is
    // expected to bring 2 points, a lone answer 1. The tests may call Restart() straight after
    // this, so the question has to be in the log by then.
    void PlayQuestion(const QList<QPair<QString, QString>>& esps) {
        game->cmdAskBtnClick();
        for (const auto& [name, answer] : esps)
            room.Esp(name, answer);
        game->cmdCountDownClick();
    }

    // Keyed by name, so the order of the players plays no part in a comparison, and a name split
    // into two players shows up as an extra entry.
    QMap<QString, float> Totals() const {
        QMap<QString, float> totals;
        for (int p = 1; p <= state.playerCount; ++p)
            totals[state.players[p].name] = state.players[p].score;
        return totals;
    }

private slots:
    void init() {
        view = RecordingView{};
        room = FakeRoomLibrary{};
        BuildLoaded(room, view);
    }

    // A name of 40 characters or more keeps its total: the next ESP under
    // that name adds to it instead of starting again at 0.
    void recoversAPlayedGameTwice() {
        const QString longName = u"Sir Reginald Featherstonehaugh of Wessex, Esq"_s;
        WriteQuestions(4);
        view.filesToOpen << QuestionPath();
        // The path is queued before the clicks. After the second one the game stands at question 1
        // with Recover switched off, as recoverIsOfferedOnlyBeforeAGame() checks.
        game->cmdStartClick();
        game->cmdStartClick();
        PlayQuestion({{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}, {longName, u"cat"_s}});
        game->cmdNextBtnClick();
        PlayQuestion({{u"Ann"_s, u"red"_s}, {longName, u"red"_s}});
        const QMap<QString, float> live = Totals();

        Restart();
        game->mnuRecoverItemClick();
        QCOMPARE(Totals(), live);
        QCOMPARE(room.posted.first(), u"Recovering Game"_s);
        QCOMPARE(room.posted.mid(1, 4),
                 StartLines(u"Quiz Master"_s, DefaultCreditText(), DefaultContactAddress()));
        QCOMPARE(room.posted.last(), u"Game Recovered"_s);
        QCOMPARE(room.posted.size(), 6);
        // Questions 1 and 2 were closed before the restart, so the game goes on at 3, shown but
        // not yet asked: Ask is on and Count Down is off.
        QCOMPARE(state.questionNumber, qint16(3));
        QCOMPARE(state.currentQuestion, qint16(3));
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(state.logFilePath, LogPath());
        QCOMPARE(view.texts[TextBox::Text3], u"Question 3"_s);
        QCOMPARE(view.texts[TextBox::Text1], u"Question text 3"_s);
        QCOMPARE(view.texts[TextBox::MacroGuide], u"Recovery Complete"_s);
        QCOMPARE(view.texts[TextBox::Players], u"3"_s);
        QCOMPARE(view.captions[Button::Ask], u"Ask"_s);
        for (Button on : {Button::Finish, Button::Ask, Button::Prev, Button::Next, Button::Scores})
            QVERIFY(view.enabled[on]);
        for (Button off : {Button::Start, Button::Remove, Button::CountDown, Button::GetAnswers})
            QVERIFY(!view.enabled[off]);
        QVERIFY(!view.menuEnabled[Menu::Recover] && !view.menuEnabled[Menu::Load]);
        QVERIFY(view.menuEnabled[Menu::File]);
        QCOMPARE(view.playerLines.size(), 3);
        for (const QString& line : view.playerLines)
            QVERIFY2(line.contains(u" -- "_s), qPrintable(line));
        QVERIFY(view.messages.isEmpty());

        PlayQuestion({{longName, u"pear"_s}, {u"Bob"_s, u"pear"_s}});
        const QMap<QString, float> afterMore = Totals();
        // The long name has 45 characters. Had the log cut it short, the ESP would not match the
        // restored player and there would be four entries here.
        QCOMPARE(afterMore.size(), 3);
        QCOMPARE(afterMore[longName], live[longName] + 2);
        // This log was written by two runs, the second of them itself a recovered one, and its
        // three blocks lead to question 4.
        Restart();
        game->mnuRecoverItemClick();
        QCOMPARE(Totals(), afterMore);
        QCOMPARE(state.questionNumber, qint16(4));
    }

    void restoresTheWindow_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("players");
        // 0.1f is not exact, but QString::number() prints six significant digits, so the restored
        // score still reads 0.1.
        const QList<Logged> three{{u"Cid"_s, 4}, {u"Ann"_s, 3}, {u"Bob"_s, 0.1f}};
        QTest::newRow("header only") << 3 << QString() << 1 << 1 << u"Question 1"_s << u"Ask"_s
                                     << u"Question text 1"_s << QStringList();
        // The last block replaces the player list and is not merged into it: Bob is in block 1 but
        // not in block 2, so he is gone.
        QTest::newRow("fewer players in the last block")
            << 5 << Block(1, 1, three) + Block(2, 2, {{u"Cid"_s, 6}, {u"Ann"_s, 4}}) << 3 << 3
            << u"Question 3"_s << u"Ask"_s << u"Question text 3"_s
            << QStringList{u"Cid=6"_s, u"Ann=4"_s};
        // The last block leads to index 3, which the first block already used, so the notice takes
        // the place of the text. Ask keeps its caption, unlike in the two rows that run out of
        // questions.
        QTest::newRow("next index already asked")
            << 5 << Block(1, 3, three) + Block(2, 2, three) << 3 << 3 << u"Question 3"_s << u"Ask"_s
            << u"**** Question 3 has been asked."_s
            << QStringList{u"Cid=4"_s, u"Ann=3"_s, u"Bob=0.1"_s};
        // The file has 2 questions, so index 3 is one past its end: there is no text to show and
        // Ask turns into Done.
        QTest::newRow("questions used up")
            << 2 << Block(1, 1, three) + Block(2, 2, three) << 3 << 3 << u"No More Questions"_s
            << u"Done"_s << QString() << QStringList{u"Cid=4"_s, u"Ann=3"_s, u"Bob=0.1"_s};
        // The index stays at 50 and does not go on to 51, while the number still goes from 7 to 8.
        // Slot 50 was the one just asked, hence the notice.
        QTest::newRow("last slot of the question table")
            << 50 << Block(7, 50, three) << 8 << 50 << u"No More Questions"_s << u"Done"_s
            << u"**** Question 50 has been asked."_s
            << QStringList{u"Cid=4"_s, u"Ann=3"_s, u"Bob=0.1"_s};
        QTest::newRow("raffle lines between blocks")
            << 3 << Block(1, 1, three) + RaffleLine(1, u"Ann"_s, u"Teapot"_s) << 2 << 2
            << u"Question 2"_s << u"Ask"_s << u"Question text 2"_s
            << QStringList{u"Cid=4"_s, u"Ann=3"_s, u"Bob=0.1"_s};
    }
    void restoresTheWindow() {
        QFETCH(int, questions);
        QFETCH(QString, records);
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(QString, ask);
        QFETCH(QString, question);
        QFETCH(QStringList, players);
        WriteQuestions(questions);
        WriteLog(records);
        game->mnuRecoverItemClick();
        QCOMPARE(view.messages, (QList<QPair<QString, QString>>()));
        QCOMPARE(state.questionNumber, qint16(number));
        QCOMPARE(state.currentQuestion, qint16(index));
        QCOMPARE(view.texts[TextBox::Text3], status);
        QCOMPARE(view.captions[Button::Ask], ask);
        QVERIFY(view.enabled[Button::Ask]);
        QCOMPARE(view.texts[TextBox::Text1], question);
        QCOMPARE(view.texts[TextBox::Seconds], ask == u"Done"_s ? u" "_s : u"0"_s);
        QStringList restored;
        // Built in slot order, so unlike Totals() this checks the order of the players too.
        for (int p = 1; p <= state.playerCount; ++p)
            restored << state.players[p].name + u'=' + QString::number(state.players[p].score);
        QCOMPARE(restored, players);
        QCOMPARE(view.texts[TextBox::Players], QString::number(players.size()));
    }

    void restoresRaffleWinnersAndCounters() {
        WriteQuestions(3);
        // The second name has 32 characters and its prize 42. Both are expected back as their
        // first 30, so the name ends in "34 cha".
        WriteLog(Block(1, 1, {{u"Ann"_s, 1}}) + RaffleLine(1, u"Ann"_s, u"Teapot"_s) +
                 RaffleLine(2, u"A winner with a name of 34 chars"_s,
                            u"A prize text longer than thirty characters"_s));
        game->mnuRecoverItemClick();
        QCOMPARE(state.raffleWinnerCount, qint16(2));
        QCOMPARE(state.currentRaffle, qint16(3));
        QCOMPARE(state.raffleWinners[1].name, u"Ann"_s);
        QCOMPARE(state.raffleWinners[1].prize, u"Teapot"_s);
        QCOMPARE(state.raffleWinners[2].name, u"A winner with a name of 34 char"_s.first(30));
        QCOMPARE(state.raffleWinners[2].prize, u"A prize text longer than thirt"_s);
    }

    // The tenth raffle leaves the counter on the last prize slot.
    void theLastRaffleKeepsTheCounterInTheTable() {
        WriteQuestions(3);
        // A single line numbered 10 has to give a count of 10, so the count follows the number in
        // the line, not how many lines there are.
        WriteLog(RaffleLine(10, u"Ann"_s, u"Teapot"_s));
        game->mnuRecoverItemClick();
        QCOMPARE(state.raffleWinnerCount, qint16(10));
        QCOMPARE(state.currentRaffle, qint16(kMaxRafflePrizes));
    }

    // One message, and the program stays as it was, ready for Load or
    // another Recover.
    void aFailedOpenStopsAfterOneMessage_data() {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("number");
        // An empty log means that no log file is written. The message must start with the number:
        // 53 where the log or the question file is missing, 62 where the log ends before it names
        // a question file.
        QTest::newRow("no log") << false << QByteArray() << 53;
        QTest::newRow("no log, questions loaded") << true << QByteArray() << 53;
        QTest::newRow("log ends in its header")
            << false << QByteArray("welcome\r\nversion\r\ntime\r\n") << 62;
        // The header is whole but its question file does not exist. Its Host=Ann must not reach
        // the state, as hostName is compared with its earlier value.
        QTest::newRow("question file missing, questions loaded")
            << true << QByteArray("w\r\nv\r\nt\r\nC:\\nowhere\\q.txt\r\nHost=Ann\r\n\r\n") << 53;
    }
    void aFailedOpenStopsAfterOneMessage() {
        QFETCH(bool, loadedBefore);
        QFETCH(QByteArray, log);
        QFETCH(int, number);
        const QString loaded = folder->filePath(u"loaded.txt"_s);
        if (loadedBefore) {
            WriteFile(loaded, "Loaded one\r\nLoaded two\r\n");
            view.filesToOpen << loaded;
            game->mnuLoadClick();
        }
        if (!log.isEmpty())
            WriteFile(LogPath(), log);
        const GameState before = state;
        const QString startCaption = view.captions[Button::Start];
        game->mnuRecoverItemClick();
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, u"Problem with Question File"_s);
        QVERIFY(view.messages[0].first.startsWith(QString::number(number) + u"\r\n"_s));
        QVERIFY(view.messages[0].first.endsWith(u"\r\nProblem with Question file."_s));
        // The announcement goes out before the failure is known, but none of the start lines may
        // follow it.
        QCOMPARE(room.posted, QStringList{u"Recovering Game"_s});
        QCOMPARE(state.gamePhase, before.gamePhase);
        QCOMPARE(state.questionFilePath, before.questionFilePath);
        QCOMPARE(state.questionCount, before.questionCount);
        QCOMPARE(state.hostName, before.hostName);
        QCOMPARE(view.captions[Button::Start], startCaption);
        QVERIFY(view.enabled[Button::Start]);
        QVERIFY(view.enabled[Button::Next] == loadedBefore);
        QVERIFY(view.menuEnabled[Menu::Load] && view.menuEnabled[Menu::Recover]);
        QVERIFY(view.menuEnabled[Menu::File]);
        QCOMPARE(view.pointers.last(), Pointer::Default);

        // A second attempt in the same run, now with good files. The message count stays at 1, the
        // one from the failure.
        WriteQuestions(2);
        WriteLog(Block(1, 1, {{u"Ann"_s, 1}}));
        game->mnuRecoverItemClick();
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
    }

    // The game comes back as of the last whole block; the damaged tail is
    // cut off, so what is closed next is recovered too.
    void aDamagedLogIsMendedAndTold() {
        WriteQuestions(4);
        const QString kept = kHeaderFor.arg(QuestionPath()) + Block(1, 1, {{u"Ann"_s, 2}});
        // Block 2 breaks off after 150 characters, and first(150) needs it to be at least that
        // long. Its 3 points are discarded with it, so Ann comes back with the 2 from block 1.
        const QString damaged = kept + Block(2, 2, {{u"Ann"_s, 3}}).first(150);
        WriteFile(LogPath(), ToWindows1252(damaged));
        game->mnuRecoverItemClick();
        QCOMPARE(Totals(), (QMap<QString, float>{{u"Ann"_s, 2}}));
        QCOMPARE(state.questionNumber, qint16(2));
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, u"Game Recovered"_s);
        QVERIFY(view.messages[0].first.contains(u"incomplete or damaged record"_s));
        QVERIFY(view.messages[0].first.contains(QDir(folder->path()).filePath(u"logs"_s)));
        QCOMPARE(ReadFile(LogPath()), ToWindows1252(kept));
        QCOMPARE(ReadFile(folder->filePath(u"logs/quorvel-2004-03-02-1507.log"_s)),
                 ToWindows1252(damaged));
        QCOMPARE(room.posted.last(), u"Game Recovered"_s);

        // The new block lands behind the mended end of the log, so the next recovery finds two
        // whole blocks: 2 + 1 points, question 3 and no message.
        PlayQuestion({{u"Ann"_s, u"dog"_s}});
        Restart();
        game->mnuRecoverItemClick();
        QCOMPARE(Totals(), (QMap<QString, float>{{u"Ann"_s, 3}}));
        QCOMPARE(state.questionNumber, qint16(3));
        QVERIFY(view.messages.isEmpty());
    }

    // A kill in the line ends behind the last row or behind the header: what
    // was written is whole, and the next block must be read back too.
    void aLogCutInItsLastLineEndsIsMendedQuietly_data() {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("cut");
        // The whole text ends in two line ends of two characters, the row's and the empty line's.
        // A cut of 4 leaves the row bare, 3 leaves its CR, and 1 leaves the CR of the empty line.
        QTest::newRow("before the row's line end") << 1 << 4;
        QTest::newRow("inside the row's line end") << 1 << 3;
        QTest::newRow("inside the empty line's end") << 1 << 1;
        QTest::newRow("header without its empty line") << 0 << 2;
        QTest::newRow("header inside its empty line's end") << 0 << 1;
    }
    void aLogCutInItsLastLineEndsIsMendedQuietly() {
        QFETCH(int, blocks);
        QFETCH(int, cut);
        WriteQuestions(4);
        const QString whole =
            kHeaderFor.arg(QuestionPath()) + (blocks ? Block(1, 1, {{u"Ann"_s, 2}}) : QString());
        WriteFile(LogPath(), ToWindows1252(whole.chopped(cut)));
        game->mnuRecoverItemClick();
        QVERIFY(view.messages.isEmpty());
        QCOMPARE(state.questionNumber, qint16(blocks + 1));
        // Whatever the cut, the log is left with a single line end: cut 4 gains CR LF, cut 3 gains
        // the LF, cut 1 loses the stray CR, and cut 2 stays as it is.
        QCOMPARE(ReadFile(LogPath()), ToWindows1252(whole.chopped(2)));
        PlayQuestion({{u"Ann"_s, u"dog"_s}});
        Restart();
        game->mnuRecoverItemClick();
        // With a block Ann has 2 and the lone ESP adds 1, making 3; with the header alone she ends
        // at 1.
        QCOMPARE(Totals(), (QMap<QString, float>{{u"Ann"_s, 2 * blocks + 1}}));
        QCOMPARE(state.questionNumber, qint16(blocks + 2));
    }

    void recoverIsOfferedOnlyBeforeAGame() {
        WriteQuestions(3);
        view.filesToOpen << QuestionPath();
        game->cmdStartClick();
        game->cmdStartClick();
        QVERIFY(!view.menuEnabled[Menu::Recover]);
        const qsizetype posted = room.posted.size();
        // Called directly although the menu item is off, so the handler has to refuse by itself
        // once a game runs.
        game->mnuRecoverItemClick();
        QCOMPARE(room.posted.size(), posted);
        QCOMPARE(state.questionNumber, qint16(1));
    }
};

// No GUI application is needed, as RecordingView stands in for the window. The .moc include below
// is required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_Recover)
#include "tst_recover.moc"
