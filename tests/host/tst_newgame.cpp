/*
 * Checks what New Game, Exit, Recover and the next Start do to a game at different points, by
 * calling the menu and button handlers directly and comparing state, the panel recorded in view
 * and the log on disk. init sets up a fresh game before each test and data row. The helpers then
 * carry it forward: OpenSecondQuestion stops with answers collected, PlayTwoQuestions counts them,
 * and FinishWithOnePlace and DrawOneRaffle build on that. view.answers holds the host's replies
 * and view.questions what he was asked, so a click that was ignored can be told from one he
 * answered with No.
 */
#include "support/GivenPlayers.h"
#include "support/HostGame.h"
#include "support/SequenceRandom.h"

#include "game/log/LogArchive.h"

#include <QDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Both texts are compared whole with what view recorded, title and message joined by a bar, so new
// wording in the game has to be repeated here.
const QString kNewGameQuestion = u"New Game|End this game and start a new one?"_s;
const QString kExitQuestion =
    u"Exit|A game is running. Exit Quorvel? File > Recover brings it back."_s;

// How far the game has come when the host asks to exit.
enum class Stage { NoGame, QuestionsLoaded, Running, Raffle, Finished, SetAside, Unloaded };

// Players are numbered from 1 to playerCount, so slot 0 is left out. An entry looks like "Ann=4",
// and a game without players gives the empty list that a cleared game is compared with.
QStringList ScoresOf(const GameState& state) {
    QStringList scores;
    for (int p = 1; p <= state.playerCount; ++p)
        scores << state.players[p].name + u'=' + QString::number(double(state.players[p].score));
    return scores;
}

} // namespace

// File > New Game and the questions that keep a stray key from ending a
// game, through the handlers against a room in the test's own process.
class tst_NewGame : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;
    SequenceRandom chance;

    QString LogPath() const { return folder->filePath(u"quorvel.log"_s); }
    QStringList ArchivedLogs() const {
        // A folder that does not exist lists as empty, so this can be asked before any log has
        // been archived.
        return QDir(LogArchiveFolder(LogPath())).entryList(QDir::Files);
    }

    // The second question open, with Bob's "blue" removed.
    void OpenSecondQuestion() {
        LoadAndStartGame(*this, view);
        PlayQuestion(*this, room,
                     {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}, {u"Cy"_s, u"cat"_s}});
        game->cmdNextBtnClick();
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"red"_s}, {u"Bob"_s, u"blue"_s}, {u"Cy"_s, u"red"_s}});
        // Remove acts on the selected line, so Bob's index has to be looked up after the answers
        // are in and set before the click.
        view.selectedLine = int(NamesOf(state).indexOf(u"Bob"_s));
        game->cmdRemoveBtnClick();
    }

    // Ann 4, Cy 3, Bob 2.
    void PlayTwoQuestions() {
        OpenSecondQuestion();
        // The count down books the second question. The totals fit a score of one point for each
        // player with the same answer: dog gives Ann and Bob 2 and cat gives Cy 1, then red gives
        // Ann and Cy 2 more, while Bob's removed answer adds nothing.
        game->cmdCountDownClick();
    }

    // Needs a game that is running with its question counted. A failed QVERIFY returns from this
    // helper but not from its caller, which goes on unless it asks QTest::currentTestFailed.
    void FinishWithOnePlace() {
        state.gamePrizes[1] = {u"Tiara"_s, u"Donor"_s};
        state.gamePrizeCount = 1;
        game->cmdFinishClick();
        QVERIFY(state.gameFinished);
    }

    // Two prizes are listed but one is drawn, so a test can tell the prize list, which New Game
    // keeps, from the winners, which it clears.
    void DrawOneRaffle() {
        state.rafflePrizes[1] = {u"Teapot"_s, u"Donor"_s};
        state.rafflePrizes[2] = {u"Hat"_s, u"Donor"_s};
        state.rafflePrizeCount = 2;
        state.currentRaffle = 1;
        DrawRaffle(*this, chance, 0.5f);
        QCOMPARE(state.raffleWinnerCount, qint16(1));
    }

    // Stages after QuestionsLoaded share the same two played questions and differ in the last
    // click. Running has no branch because PlayTwoQuestions already ends there.
    void Reach(Stage stage) {
        if (stage == Stage::NoGame)
            return;
        // One click on Start with a file to open loads the questions and leaves the game not yet
        // running, which is the stage wanted here.
        if (stage == Stage::QuestionsLoaded) {
            view.filesToOpen << folder->filePath(u"questions.txt"_s);
            WriteFile(view.filesToOpen.first(), "A pet?\r\n");
            game->cmdStartClick();
            return;
        }
        PlayTwoQuestions();
        if (stage == Stage::Raffle)
            game->cmdRaffleBtnClick();
        if (stage == Stage::Finished)
            FinishWithOnePlace();
        // No reply is set in view.answers. New Game is expected to go ahead in that case, and
        // other tests here count on the same.
        if (stage == Stage::SetAside)
            game->mnuNewGameClick();
        if (stage == Stage::Unloaded)
            game->Unload();
        // New Game asks its own question on the way to SetAside. Without this it would be counted
        // among the questions of the exit.
        view.questions.clear();
    }

private slots:
    // QtTest uses one object for the whole run, so view and room are replaced here, before
    // BuildLoaded ties the new game to them. The C locale keeps text formatted through QLocale the
    // same on each machine. raffleRandom has to point to chance before a test draws a raffle.
    void init() {
        QLocale::setDefault(QLocale::c());
        view = RecordingView{};
        room = FakeRoomLibrary{};
        raffleRandom = &chance;
        BuildLoaded(room, view);
    }

    void newGameIsOpenFromStartUntilItRuns() {
        QVERIFY(!view.menuEnabled[Menu::NewGame]);
        // The handler is called although its menu item is disabled. It must neither ask nor change
        // the phase.
        game->mnuNewGameClick();
        QCOMPARE(view.questions, QStringList());
        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);

        LoadAndStartGame(*this, view);
        QVERIFY(view.menuEnabled[Menu::NewGame]);
        QVERIFY(!view.menuEnabled[Menu::Load] && !view.menuEnabled[Menu::Recover]);
        // Asking starts the seconds timer, so the New Game below has a running timer to stop. A
        // timer left running would tick on over a cleared game.
        game->cmdAskBtnClick();
        QVERIFY(secondTimer.IsActive());

        game->mnuNewGameClick();
        QVERIFY(!secondTimer.IsActive());
        QCOMPARE(view.texts[TextBox::Seconds], u"0"_s);
        QVERIFY(!view.menuEnabled[Menu::NewGame]);
        QVERIFY(view.menuEnabled[Menu::Load] && view.menuEnabled[Menu::Recover]);
        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);

        // New Game has enabled Recover again, and using it must turn the three menu items back to
        // their running state.
        game->mnuRecoverItemClick();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QVERIFY(view.menuEnabled[Menu::NewGame]);
        QVERIFY(!view.menuEnabled[Menu::Load] && !view.menuEnabled[Menu::Recover]);
    }

    // A step that lets events through must not go on over a cleared game.
    void newGameWaitsWhileAGameStepRuns() {
        LoadAndStartGame(*this, view);
        AskAndCollect(*this, room, {{u"Ann"_s, u"dog"_s}});
        // BeginBusy stands in for a step that is still under way. The click has to be dropped
        // without a question, and the collected answer must survive. EndBusy comes before the
        // checks because a failing QCOMPARE returns at once.
        game->BeginBusy();
        game->mnuNewGameClick();
        game->EndBusy();
        QCOMPARE(view.questions, QStringList());
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(NamesOf(state), QStringList{u"Ann"_s});
    }

    void newGameAsksWhileTheGameIsNotFinished_data() {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("not finished, Yes") << false << true << true << true;
        QTest::newRow("not finished, No") << false << false << true << false;
        // The reply is No although no question is expected. If New Game did ask, the game would
        // stay and the cleared check would fail as well.
        QTest::newRow("finished") << true << false << false << true;
    }
    void newGameAsksWhileTheGameIsNotFinished() {
        QFETCH(bool, finished);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, cleared);
        OpenSecondQuestion();
        // Without the count down the second question stays open, so the No row can check that the
        // collected answers and Bob's removed one are untouched.
        if (finished) {
            game->cmdCountDownClick();
            FinishWithOnePlace();
        }
        // Copies are taken just before the click, since view and state are changed in place.
        const RecordingView before = view;
        const QStringList scores = ScoresOf(state);
        const QStringList answers = AnswersOf(state);
        view.answers = {yes};
        game->mnuNewGameClick();
        QCOMPARE(view.questions, asked ? QStringList{kNewGameQuestion} : QStringList());
        QCOMPARE(state.gamePhase, cleared ? GamePhase::NoQuestions : GamePhase::GameRunning);
        QCOMPARE(ScoresOf(state), cleared ? QStringList() : scores);
        QCOMPARE(state.removedAnswerCount, qint16(cleared || finished ? 0 : 1));
        // What follows holds for the No row alone: the answers and the recorded panel must be the
        // same as before the click.
        if (cleared)
            return;
        QCOMPARE(AnswersOf(state), answers);
        QCOMPARE(state.removedAnswers[1], u"blue"_s);
        QCOMPARE(state.questionCount, qint16(3));
        QCOMPARE(view.captions, before.captions);
        QCOMPARE(view.enabled, before.enabled);
        QCOMPARE(view.texts, before.texts);
        QCOMPARE(view.playerLines, before.playerLines);
        QCOMPARE(view.menuEnabled, before.menuEnabled);
    }

    // The panel as the load step left it, the game's tables empty, and the
    // host's settings, macros and prize lists as he left them.
    void newGameClearsTheGameAndKeepsTheSettings() {
        // These changes come before the startup copy, so the copy already shows them, menu check
        // marks included. Made later, they would show up as differences that New Game did not
        // cause.
        game->DelayItemClick(2);
        game->ModeItemClick(AnswerMode::Last);
        game->StayOnTopClick();
        state.macros[5] = {u"Hi"_s, u"Hello %host%"_s};
        state.substitutions[3] = u"third"_s;
        state.masterPrizes[1] = {u"Vase"_s, u"Donor"_s};
        state.masterPrizeCount = 1;
        const RecordingView startup = view;
        PlayTwoQuestions();
        FinishWithOnePlace();
        DrawOneRaffle();

        // The game is finished, so no question is expected and no reply is set.
        game->mnuNewGameClick();

        QCOMPARE(view.questions, QStringList());
        QCOMPARE(view.captions, startup.captions);
        QCOMPARE(view.toolTips, startup.toolTips);
        QCOMPARE(view.enabled, startup.enabled);
        QCOMPARE(view.texts, startup.texts);
        QCOMPARE(view.playerLines, QStringList());
        QCOMPARE(view.menuEnabled, startup.menuEnabled);
        QCOMPARE(view.menuChecked, startup.menuChecked);
        QVERIFY(!secondTimer.IsActive());

        QCOMPARE(state.delayLevel, qint16(2));
        QCOMPARE(state.answerMode, qint16(AnswerMode::Last));
        QVERIFY(state.stayOnTop);
        QCOMPARE(state.macros[5].text, u"Hello %host%"_s);
        QCOMPARE(state.substitutions[3], u"third"_s);
        QCOMPARE(state.masterPrizes[1].prize, u"Vase"_s);
        // The place and raffle prizes were entered during the game, yet they count as the host's
        // lists and stay, along with the raffle's count and position.
        QCOMPARE(state.gamePrizes[1].prize, u"Tiara"_s);
        QCOMPARE(state.rafflePrizes[2].prize, u"Hat"_s);
        QCOMPARE(state.rafflePrizeCount, qint16(2));
        QCOMPARE(state.currentRaffle, qint16(1));

        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);
        QCOMPARE(state.questionCount, qint16(0));
        QCOMPARE(state.questions[1], QString());
        QCOMPARE(state.questionFilePath, QString());
        // The host name of the game is dropped for "Me". The Recover test below sees "Quiz Master"
        // come back.
        QCOMPARE(state.hostName, u"Me"_s);
        QCOMPARE(state.currentQuestion, qint16(1));
        QCOMPARE(state.questionNumber, qint16(0));
        QVERIFY(!state.questionAsked[1] && !state.questionAsked[2]);
        QCOMPARE(state.playerCount, qint16(0));
        QCOMPARE(state.players[1].name, QString());
        QCOMPARE(state.tallyPointer, qint16(0));
        QCOMPARE(state.answerTally[1].answer, QString());
        QCOMPARE(state.removedAnswerCount, qint16(0));
        QCOMPARE(state.removedAnswers[1], QString());
        QCOMPARE(state.placeWinners[1].winner, QString());
        QVERIFY(!state.gameFinished && !state.gameStarted);
        // Only the results of the raffle go: the winner and the awarded mark of prize 1, while the
        // prizes checked above remain.
        QCOMPARE(state.raffleWinnerCount, qint16(0));
        QCOMPARE(state.raffleWinners[1].name, QString());
        QVERIFY(!state.raffleAwarded[1]);
        QCOMPARE(state.shownRafflePrize, qint16(1));
        QVERIFY(game->Board().Groups().isEmpty());
    }

    void recoverAfterNewGameBringsTheOldGameBack() {
        PlayTwoQuestions();
        // Scores and question number are copied first because New Game empties them, so equal
        // values afterwards must have been brought back by Recover.
        const QStringList scores = ScoresOf(state);
        const qint16 next = state.questionNumber;
        game->mnuNewGameClick();
        game->mnuRecoverItemClick();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(ScoresOf(state), scores);
        QCOMPARE(state.questionNumber, next);
        QCOMPARE(state.hostName, u"Quiz Master"_s);
        QCOMPARE(view.playerLines.size(), 3);
    }

    // The log stays in place for Recover until the next Start moves it into
    // the archive, as every Start does.
    void theNextStartArchivesTheLog() {
        PlayTwoQuestions();
        // The bytes are kept to show two things: New Game leaves the log unchanged, and the next
        // Start archives it whole.
        const QByteArray firstLog = ReadFile(LogPath());
        game->mnuNewGameClick();
        QCOMPARE(ReadFile(LogPath()), firstLog);
        QCOMPARE(ArchivedLogs(), QStringList());

        // An hour later the new log's time line reads 4:07pm, which helps to tell it from the
        // first. It must also lack "Question 1", as no question has been asked in the new game.
        clock.now = clock.now.addSecs(3600);
        LoadAndStartGame(*this, view);
        const QStringList archived = ArchivedLogs();
        QCOMPARE(archived.size(), 1);
        QCOMPARE(ReadFile(QDir(LogArchiveFolder(LogPath())).filePath(archived.first())), firstLog);
        QVERIFY(ReadFile(LogPath()).contains("4:07pm, Tuesday, March 2, 2004\r\n"));
        QVERIFY(!ReadFile(LogPath()).contains("Question 1\r\n"));
    }

    void exitAsksOnlyDuringAGameThatIsNotFinished_data() {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        // Rows that expect no question carry the reply No, so an unexpected one would also make
        // ExitAllowed return false.
        QTest::newRow("before any game") << Stage::NoGame << false << false;
        QTest::newRow("questions loaded") << Stage::QuestionsLoaded << false << false;
        QTest::newRow("game running, Yes") << Stage::Running << true << true;
        QTest::newRow("game running, No") << Stage::Running << false << true;
        QTest::newRow("raffle mode before Finish, No") << Stage::Raffle << false << true;
        QTest::newRow("finished") << Stage::Finished << false << false;
        QTest::newRow("after New Game") << Stage::SetAside << false << false;
        QTest::newRow("unloaded already") << Stage::Unloaded << false << false;
    }
    void exitAsksOnlyDuringAGameThatIsNotFinished() {
        QFETCH(Stage, stage);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        Reach(stage);
        // A check that failed inside Reach has only ended the helper, so the test stops here
        // instead of judging a stage that was not reached.
        if (QTest::currentTestFailed())
            return;
        view.answers = {yes};
        // Exit is refused just when the question was asked and answered No: for Running with No,
        // !true || false gives false, while a finished game gives true.
        QCOMPARE(game->ExitAllowed(), !asked || yes);
        QCOMPARE(view.questions, asked ? QStringList{kExitQuestion} : QStringList());
    }
};

// The tests run on a QCoreApplication, without a display. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_NewGame)
#include "tst_newgame.moc"
