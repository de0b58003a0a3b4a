/*
 * Takes a game from choosing the question file to scoring by calling the handlers directly,
 * without a real window or chat program. The results are read from three sides: state holds the
 * game itself, room.posted the lines sent to the chat, and view the texts, buttons and boxes the
 * host would see. The steps build on one another: load, start, ask, collect, count down, then page
 * to the next question. Switches on room, such as deliverText and showHostLines, make the chat
 * misbehave, and those tests check that the host can carry on or try again.
 */
#include "support/FakeRoomLibrary.h"
#include "support/HostRig.h"
#include "support/RecordingView.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace quorvel;

// The game's handlers driven through a recording window against a chat room
// in the test's own process.
class tst_GameFlow : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;

    // Writes to the same path on each call, so a second call replaces the questions of the first.
    QString WriteQuestions(const QByteArray& bytes) {
        const QString path = folder->filePath(QStringLiteral("questions.txt"));
        WriteFile(path, bytes);
        return path;
    }

    // The Start button loads while there are no questions and starts the game once there are,
    // hence two clicks. The file dialog takes its answer from filesToOpen, which has to be filled
    // before the first.
    void LoadAndStart(const QByteArray& questions = "A pet?\r\nA colour?\r\nA fruit?\r\n") {
        view.filesToOpen << WriteQuestions(questions);
        game->cmdStartClick();
        game->cmdStartClick();
    }

    QString LogPath() const { return folder->filePath(QStringLiteral("quorvel.log")); }

    QStringList PostedSince(qsizetype first) const { return room.posted.mid(first); }

private slots:
    // Number texts depend on the default locale, so it is set before the program is built.
    void init() {
        QLocale::setDefault(QLocale::c());
        view = RecordingView{};
        room = FakeRoomLibrary{};
        BuildLoaded(room, view);
    }

    void loadReadsTheChosenFile() {
        // Bare line feeds here, carriage return and line feed in the other files: both have to
        // split into questions.
        view.filesToOpen << WriteQuestions("One?\nTwo?\n");
        game->cmdStartClick();
        QCOMPARE(view.dialogFilters, QStringList{QStringLiteral("Questions (*.TXT) | *.txt")});
        QCOMPARE(state.gamePhase, GamePhase::QuestionsLoaded);
        QCOMPARE(state.questionCount, qint16(2));
        QCOMPARE(view.captions[Button::Start], QStringLiteral("Start"));
        // The first of two questions is shown, so there is a next one but none before it.
        QVERIFY(view.enabled[Button::Next] && !view.enabled[Button::Prev]);
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("One?"));
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("Press Start to Begin"));
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    // Cancel in Load changes nothing and shows nothing, from the menu or the
    // Start button (Load while no questions are loaded), and after a load.
    void cancelledLoadChangesNothing_data() {
        // A loaded file and the Start button are not combined, because that click would start the
        // game instead of opening the dialog.
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("fresh run, menu") << false << true;
        QTest::newRow("fresh run, Start button") << false << false;
        QTest::newRow("after a load, menu") << true << true;
    }
    void cancelledLoadChangesNothing() {
        QFETCH(bool, loadedBefore);
        QFETCH(bool, fromTheMenu);
        const QString path = WriteQuestions("One?\r\n");
        if (loadedBefore) {
            view.filesToOpen << path;
            game->mnuLoadClick();
        }
        // The file now has three questions, so a cancel that read it again anyway would show up as
        // a count of 3 instead of 1.
        WriteQuestions("One?\r\nTwo?\r\nThree?\r\n");
        const GamePhase phase = state.gamePhase;
        const qint16 count = state.questionCount;
        const QString filePath = state.questionFilePath;
        // Only pointers set from here on belong to the cancelled load; an earlier load has left
        // its own in the list.
        const qsizetype pointers = view.pointers.size();
        // filesToOpen is empty by now, which the recording window treats as Cancel.
        if (fromTheMenu)
            game->mnuLoadClick();
        else
            game->cmdStartClick();
        QVERIFY(view.messages.isEmpty());
        QCOMPARE(state.gamePhase, phase);
        QCOMPARE(state.questionCount, count);
        QCOMPARE(state.questionFilePath, filePath);
        // Only the Start button's busy bracket shows the hourglass, and ends it.
        const QList<Pointer> shown = view.pointers.mid(pointers);
        QCOMPARE(shown.isEmpty(), fromTheMenu);
        QVERIFY(shown.isEmpty() || shown.last() == Pointer::Default);
    }

    void aNameThatNamesNoFileShowsTheBox() {
        view.filesToOpen << folder->filePath(QStringLiteral("gone.txt"));
        game->mnuLoadClick();
        // A message is kept as a pair, the text first and the box's title second.
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, QStringLiteral("Problem with Question File"));
        QCOMPARE(view.messages[0].first,
                 QStringLiteral("53\r\nFile not found\r\nProblem with Question file."));
        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    void startAnnouncesAndReadsTheHostsName() {
        LoadAndStart();
        QCOMPARE(room.posted.size(), 4);
        QCOMPARE(room.posted[0], QStringLiteral("****   Welcome to Bexmoor Quorvel   ****"));
        QVERIFY(room.posted[1].startsWith(QStringLiteral("****   Quorvel Version 3.0.0")));
        QVERIFY(room.posted[2].startsWith(QStringLiteral("****  Inquiries - mailto: ")));
        // The name cannot come from the settings of a fresh run: it is read from the chat text
        // that shows the host's own first lines, and then used in the fourth.
        QCOMPARE(room.posted[3], QStringLiteral("I'm your host, Quiz Master"));
        QCOMPARE(state.hostName, QStringLiteral("Quiz Master"));
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("Question 1"));
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("A pet?"));
        QVERIFY(view.enabled[Button::Ask] && view.enabled[Button::Next]);
        // Prev is off on the first question; the others have nothing to work on until a question
        // has been asked.
        for (Button off : {Button::Start, Button::Prev, Button::GetAnswers, Button::Remove,
                           Button::Add, Button::Finish})
            QVERIFY(!view.enabled[off]);
        QVERIFY(!view.menuEnabled[Menu::Load] && !view.menuEnabled[Menu::Recover]);
        QVERIFY(!view.menuEnabled[Menu::ConnectIrc]);
        QVERIFY(ReadFile(LogPath()).contains("Host=Quiz Master\r\n"));
    }

    void startWithoutAReadableNameKeepsUnknownAndSaysSo() {
        // With another separator between speaker and text the host's lines are there, but no name
        // can be read from them. The game starts all the same and puts the note behind the
        // question number.
        room.speakerSeparator = QStringLiteral(" says ");
        LoadAndStart();
        QCOMPARE(state.hostName, QStringLiteral("Unknown"));
        QVERIFY(view.texts[TextBox::Text3].startsWith(QStringLiteral("Question 1")));
        QVERIFY(view.texts[TextBox::Text3].contains(QStringLiteral("could not be read")));
    }

    void startEndsCleanlyWhenNoChatTextComes() {
        // Without chat text the start is given up and the phase goes back to QuestionsLoaded, so
        // Start can be pressed again.
        room.deliverText = false;
        LoadAndStart();
        QCOMPARE(state.gamePhase, GamePhase::QuestionsLoaded);
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("The chat client sent no chat text."));
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    void startGoesOnWhenTheWelcomeLineNeverShows() {
        // Unlike the case above, chat text does arrive, only without the host's lines. That is
        // enough to go on under the name Unknown.
        room.showHostLines = false;
        LoadAndStart();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(state.hostName, QStringLiteral("Unknown"));
        QCOMPARE(room.posted.last(), QStringLiteral("I'm your host, Unknown"));
        QVERIFY(view.texts[TextBox::Text3].contains(QStringLiteral("could not be read")));
    }

    void anUnwritableLogIsReportedOnceAndTheGameGoesOn() {
        // A game is built on a folder that does not exist, so its log cannot be written. The
        // question file still goes into the real folder.
        NewGame(view, folder->filePath(QStringLiteral("missing")));
        LoadAndStart();
        game->cmdAskBtnClick();
        room.Esp(QStringLiteral("Bob"), QStringLiteral("dog"));
        game->cmdCountDownClick();
        // Starting, asking and counting down all come after the failure, yet the box may appear
        // just once.
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, QStringLiteral("Problem with Game Log"));
        QVERIFY(view.messages[0].first.contains(QStringLiteral("cannot be recovered")));
        QCOMPARE(state.players[1].score, 1.0f);
        QCOMPARE(room.posted.last(), QStringLiteral("wtg Dog \u00B4"));
    }

    void aFullPlayerTableIsToldOncePerQuestion() {
        LoadAndStart();
        game->cmdAskBtnClick();
        // Two more players than the table holds, so the last two must be left out.
        for (int player = 1; player <= kMaxPlayers + 2; ++player)
            room.Esp(QStringLiteral("Player ") + QString::number(player), QStringLiteral("dog"));
        game->cmdGetAnswersClick();
        QCOMPARE(state.playerCount, qint16(kMaxPlayers));
        const QString told =
            QStringLiteral("The player list is full: new players are not taken in.");
        QCOMPARE(view.texts[TextBox::Text3], told);
        // Cleared to see whether the second collection writes the notice again; within the same
        // question it must not.
        view.texts[TextBox::Text3].clear();
        game->cmdGetAnswersClick();
        QCOMPARE(view.texts[TextBox::Text3], QString());
        game->cmdCountDownClick();
        game->cmdNextBtnClick();
        game->cmdAskBtnClick();
        // The notice comes back in a new question. This needs a name without a place in the table,
        // so its number has to stay above kMaxPlayers.
        room.Esp(QStringLiteral("Player 128"), QStringLiteral("cat"));
        game->cmdGetAnswersClick();
        QCOMPARE(view.texts[TextBox::Text3], told);
    }

    void askPostsTheBlockAndRepeats() {
        // Chosen before the load, to show that the mode lasts until Ask and heads the block.
        game->ModeItemClick(AnswerMode::Last);
        LoadAndStart();
        const qsizetype before = room.posted.size();
        game->cmdAskBtnClick();
        QCOMPARE(PostedSince(before),
                 (QStringList{QStringLiteral("Your LAST answer will be counted."),
                              QStringLiteral("+++  Question Number 1  +++"),
                              QStringLiteral("A pet?"), QStringLiteral("-o-o-o-o-o-"),
                              QStringLiteral("ESP your answer to Quiz Master")}));
        QCOMPARE(view.captions[Button::Ask], QStringLiteral("Repeat"));
        QCOMPARE(view.texts[TextBox::Seconds], QStringLiteral("0"));
        QVERIFY(secondTimer.IsActive());
        for (Button on : {Button::CountDown, Button::GetAnswers, Button::Remove, Button::Ask})
            QVERIFY(view.enabled[on]);
        for (Button off :
             {Button::Prev, Button::Next, Button::Raffle, Button::Finish, Button::Scores})
            QVERIFY(!view.enabled[off]);
        // QTRY_VERIFY runs the event loop while it waits, which lets the second timer tick.
        QTRY_VERIFY(state.elapsedSeconds >= 2);
        const qint16 counted = state.elapsedSeconds;
        game->cmdAskBtnClick();
        // The first block takes five lines, before + 0 to before + 4. The repeat starts at before
        // + 5 with the mode line, so its heading is at before + 6.
        QCOMPARE(room.posted[before + 6], QStringLiteral("---  Repeating Number 1  ---"));
        // Repeating must not set the clock back to 0.
        QVERIFY(state.elapsedSeconds >= counted);
    }

    void answersAreCollectedAndListed() {
        LoadAndStart();
        game->cmdAskBtnClick();
        room.Esp(QStringLiteral("Bob"), QStringLiteral("dog"));
        room.Esp(QStringLiteral("Ann Lee"), QStringLiteral("cat"));
        // The same player as Bob, since names are compared without letter case. In the mode of a
        // fresh run his first answer stands, so dog is kept and cat is dropped.
        room.Esp(QStringLiteral("BOB"), QStringLiteral("cat"));
        game->cmdGetAnswersClick();
        QCOMPARE(state.playerCount, qint16(2));
        QCOMPARE(view.playerLines, (QStringList{QStringLiteral("\u00A0\u00A0\u00A00 + Bob"),
                                                QStringLiteral("\u00A0\u00A0\u00A00 + Ann Lee")}));
        QCOMPARE(view.texts[TextBox::Answers], QStringLiteral("2"));
        QCOMPARE(view.texts[TextBox::Players], QStringLiteral("2"));
        QCOMPARE(state.players[1].answer, QStringLiteral("dog"));
        // Nothing new has come in, and reading the same chat text again must not add anyone twice.
        game->cmdGetAnswersClick();
        QCOMPARE(state.playerCount, qint16(2));
        QVERIFY(view.enabled[Button::GetAnswers] && view.enabled[Button::CountDown]);
    }

    void countDownScoresAnnouncesAndLogs() {
        // A single question, so the countdown also reaches the end of the list: "No More
        // Questions" and the caption "Done".
        LoadAndStart("A pet?\r\n");
        game->cmdAskBtnClick();
        room.Esp(QStringLiteral("Bob"), QStringLiteral("Dog"));
        room.Esp(QStringLiteral("Ann"), QStringLiteral("dog"));
        room.Esp(QStringLiteral("Cid"), QStringLiteral("cat"));
        const qsizetype before = room.posted.size();
        game->cmdCountDownClick();
        const QStringList posted = PostedSince(before);
        QCOMPARE(posted.first(), QStringLiteral("******   CLOSING   ******"));
        // The ninth and last line of the countdown; the results start right after it.
        QCOMPARE(posted[8], QStringLiteral("*************"));
        QCOMPARE(posted.mid(9),
                 (QStringList{QStringLiteral("The following answers were received:"),
                              QStringLiteral("Dog - 2"), QStringLiteral("Cat - 1"),
                              QStringLiteral("+o+o+o+"), QStringLiteral("wtg Dog \u00B4")}));
        // Bob and Ann gave the same answer in different letter case and get 2 points each, Cid
        // gets 1 for his own.
        QCOMPARE(state.players[1].score, 2.0f);
        QCOMPARE(state.players[3].name, QStringLiteral("Cid"));
        QCOMPARE(view.playerLines[2], QStringLiteral("\u00A0\u00A0\u00A01 + Cid"));
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("No More Questions"));
        QCOMPARE(view.captions[Button::Ask], QStringLiteral("Done"));
        QCOMPARE(view.texts[TextBox::Seconds], QStringLiteral(" "));
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("***Question 1 has been asked."));
        QVERIFY(!secondTimer.IsActive());
        QVERIFY(view.enabled[Button::Scores] && view.enabled[Button::Finish] &&
                view.enabled[Button::Raffle]);
        QCOMPARE(state.countdownActive, false);
        // The log has the answers in lower case, while the chat shows them with a capital.
        QVERIFY(ReadFile(LogPath()).contains(
            "Question 1\r\nA pet?\r\nPointer= 1 \r\ndog - 2\r\ncat - 1\r\n"));
    }

    void nextAndPrevSkipNothingAndShowAskedQuestions() {
        LoadAndStart();
        game->cmdNextBtnClick();
        game->cmdAskBtnClick();
        room.Esp(QStringLiteral("Bob"), QStringLiteral("red"));
        game->cmdCountDownClick();
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("Question 2"));
        game->cmdPrevBtnClick();
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("A pet?"));
        // Question 1 was passed over without being asked, so it can still be asked, though
        // question 2 is already done.
        QVERIFY(view.enabled[Button::Ask] && !view.enabled[Button::Prev]);
        game->cmdNextBtnClick();
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("***Question 2 has been asked."));
        QVERIFY(!view.enabled[Button::Ask]);
        game->cmdNextBtnClick();
        // Already on the last of three questions, so this click must leave the number at 3.
        game->cmdNextBtnClick();
        QCOMPARE(state.currentQuestion, qint16(3));
        QVERIFY(!view.enabled[Button::Next] && view.enabled[Button::Ask]);
    }

    void pagingBeforeStartNeverEnablesAsk() {
        view.filesToOpen << WriteQuestions("One?\r\nTwo?\r\n");
        game->cmdStartClick();
        game->cmdNextBtnClick();
        QCOMPARE(view.texts[TextBox::Text1], QStringLiteral("Two?"));
        // Questions can be looked through before the game starts, but with no game running there
        // is nothing to ask them in.
        QVERIFY(!view.enabled[Button::Ask]);
    }

    void getAnswersEndsCleanlyWhenNoChatTextComes() {
        LoadAndStart();
        game->cmdAskBtnClick();
        // Switched off only now, because the start itself needs the chat text.
        room.deliverText = false;
        game->cmdGetAnswersClick();
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("The chat client sent no chat text."));
        // Both buttons come back on, so the host can collect again or close the question.
        QVERIFY(view.enabled[Button::GetAnswers] && view.enabled[Button::CountDown]);
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }
};

// Creates a QCoreApplication, which needs no display but still runs timers. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_GameFlow)
#include "tst_gameflow.moc"
