/*
 * Drives a game host through start, menu clicks and exit, with a fake plugin library and a
 * recording view in place of the real ones. init builds a fresh rig before each test; a test then
 * puts its settings file, flags or library results in place and calls Load, which reads them.
 * Results are read from the shared state, the view's records, the library's call list and the
 * settings file that Unload writes.
 */
#include "support/FakePluginLibrary.h"
#include "support/HostRig.h"
#include "support/RecordingView.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace quorvel;

// The rig base class supplies the unqualified names used below, such as game, state, folder, link
// and the timers.
class tst_GameHost : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakePluginLibrary library;

    GameHost::LoadResult Load() { return game->Load(); }

    QString SettingsPath() const { return folder->filePath(QStringLiteral("quorvel.ini")); }

    void WriteSettingsFile(const QByteArray& bytes) { WriteFile(SettingsPath(), bytes); }

private slots:
    void init() {
        // Qt Test runs all test functions on one object, so these members would carry calls and
        // marks over from the test before. They are reset in place ahead of Build, which is handed
        // both.
        view = RecordingView{};
        library = FakePluginLibrary{};
        Build(library, view);
    }

    void loadStepLeavesTheStartupState() {
        state.hostName = QStringLiteral("stale");
        state.gamePhase = GamePhase::Raffle;
        QCOMPARE(Load(), GameHost::LoadResult::Running);
        // The whole list is compared, so an extra call or the reverse order fails too. DDE has to
        // be up before DapiRegister; failedLinkEndsWithError10001 covers the case where it is not.
        QCOMPARE(library.calls,
                 (QStringList{QStringLiteral("InitDDE quorvel"), QStringLiteral("DapiRegister")}));
        QCOMPARE(view.caption, QStringLiteral("Quorvel V3.0.0"));
        QCOMPARE(view.captions[Button::Start], QStringLiteral("Load"));
        QVERIFY(view.enabled[Button::Start]);
        QVERIFY(view.enabled[Button::Command2]);
        // No questions are loaded yet, so the buttons that play the game stay shut and the Start
        // button, captioned Load, stays open.
        for (Button off :
             {Button::Raffle, Button::Finish, Button::Prev, Button::Ask, Button::Next,
              Button::CountDown, Button::GetAnswers, Button::Remove, Button::Add, Button::Scores})
            QVERIFY(!view.enabled[off]);
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("Load Questions"));
        QCOMPARE(view.texts[TextBox::Seconds], QStringLiteral("0"));
        QVERIFY(!secondTimer.IsActive());
    }

    void noSettingsFileGivesTheDefaults() {
        QCOMPARE(Load(), GameHost::LoadResult::Running);
        QCOMPARE(state.answerMode, qint16(AnswerMode::First));
        QCOMPARE(state.delayLevel, qint16(0));
        QVERIFY(!state.stayOnTop);
        QCOMPARE(state.hostName, QStringLiteral("Me"));
        QCOMPARE(state.currentQuestion, qint16(1));
        QCOMPARE(state.shownRafflePrize, qint16(1));
        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);
        QVERIFY(view.menuChecked[Menu::Zero] && !view.menuChecked[Menu::One]);
        QVERIFY(view.menuChecked[Menu::First] && !view.menuChecked[Menu::Last] &&
                !view.menuChecked[Menu::Flagged]);
        QVERIFY(!view.menuChecked[Menu::StayOnTop]);
        QVERIFY(!view.onTop);
        // This is the place used when the settings give none, in twips. The rows of
        // settingsAreApplied expect the same pair whenever the stored place is not taken.
        QCOMPARE(view.placeTwips, QPoint(7800, 2475));
    }

    void settingsAreApplied_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<qint16>("mode");
        // Numbers have a space on each side and lines end in CR LF, the form Unload writes. Left
        // and Top are both non-zero, so the place is taken as 900, 450, and mode 2 means Last.
        QTest::newRow("place and on top")
            << QByteArray("[Settings]\r\nMode= 2 \r\nDelay= 1 \r\nLeft= 900 \r\nTop= 450 "
                          "\r\nOnTop=True\r\n\r\n")
            << QPoint(900, 450) << true << qint16(AnswerMode::Last);
        // A Top of 0 counts as no stored place, and then Left is dropped as well: the window goes
        // to 7800, 2475 and not to 900, 2475. Without an OnTop line the window is not kept on top.
        QTest::newRow("left without top keeps the design place")
            << QByteArray("[Settings]\r\nMode= 3 \r\nLeft= 900 \r\nTop= 0 \r\n\r\n")
            << QPoint(7800, 2475) << false << qint16(AnswerMode::Flagged);
        // Modes 1 to 3 are First, Last and Flagged. A 7 is no error: the program runs on with
        // First.
        QTest::newRow("an unknown mode becomes First ESP")
            << QByteArray("[Settings]\r\nMode= 7 \r\n\r\n") << QPoint(7800, 2475) << false
            << qint16(AnswerMode::First);
    }
    void settingsAreApplied() {
        QFETCH(QByteArray, settings);
        QFETCH(QPoint, place);
        QFETCH(bool, onTop);
        QFETCH(qint16, mode);
        WriteSettingsFile(settings);
        QCOMPARE(Load(), GameHost::LoadResult::Running);
        QCOMPARE(view.placeTwips, place);
        QCOMPARE(view.onTop, onTop);
        QCOMPARE(view.menuChecked[Menu::StayOnTop], onTop);
        QCOMPARE(state.answerMode, mode);
        // The three mode marks exclude each other, so each is compared, and a mark left behind
        // from the default First would fail.
        QCOMPARE(view.menuChecked[Menu::First], mode == qint16(AnswerMode::First));
        QCOMPARE(view.menuChecked[Menu::Last], mode == qint16(AnswerMode::Last));
        QCOMPARE(view.menuChecked[Menu::Flagged], mode == qint16(AnswerMode::Flagged));
        QCOMPARE(state.hostName, QStringLiteral("Me"));
    }

    void unknownDelayLevelKeepsTheMarksAndPausesItsLength() {
        // Level 5 has no mark to move, so Zero stays marked from the default, yet state.delayLevel
        // keeps the 5.
        WriteSettingsFile("[Settings]\r\nDelay= 5 \r\n\r\n");
        Load();
        QVERIFY(view.menuChecked[Menu::Zero]);
        QVERIFY(!view.menuChecked[Menu::One] && !view.menuChecked[Menu::Three]);
        // The ticker's count runs on from earlier pauses, so the test takes a difference. Level 5
        // is five units of two ticks each, which gives 10.
        const int before = timer1.fired;
        game->Pause(state.delayLevel);
        QCOMPARE(timer1.fired - before, 10);
    }

    void badSettingsEndTheProgramWithoutWritingThemBack() {
        // The space stands before the equals sign here, where the accepted files have "Mode= 2 ".
        // Load reports that as an error and does not fall back to defaults.
        const QByteArray bad("[Settings]\r\nMode =2\r\n\r\n");
        WriteSettingsFile(bad);
        QCOMPARE(Load(), GameHost::LoadResult::EndProgram);
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, QStringLiteral("Program Exiting"));
        QVERIFY(view.messages[0].first.endsWith(QStringLiteral("\r\nError with file quorvel.ini")));
        // Unload runs after the refused start as well. It must leave the user's file byte for byte
        // as it was, so that a typing slip does not cost the other settings, and it must not send
        // KillDDE.
        game->Unload();
        QCOMPARE(ReadFile(SettingsPath()), bad);
        QVERIFY(!library.calls.contains(QStringLiteral("KillDDE")));
    }

    void exitWritesTheSettingsWithTheWindowsPlace() {
        Load();
        game->DelayItemClick(3);
        // 40000 does not fit a signed 16-bit number, so Top is written as its maximum, 32767, and
        // does not wrap to a negative value. 1500 fits and is written as it is.
        view.placeTwips = QPoint(1500, 40000);
        game->Unload();
        // Just the head of the file is compared here; tst_ProgramFolder compares a complete one.
        QVERIFY(ReadFile(SettingsPath())
                    .startsWith("[Settings]\r\nMode= 1 \r\nDelay= 3 \r\nLeft= 1500 "
                                "\r\nTop= 32767 \r\nOnTop=False\r\n\r\n"));
    }

    void secondInstanceIsRefused() {
        anotherInstance = true;
        QCOMPARE(Load(), GameHost::LoadResult::EndProgram);
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].first, QStringLiteral("Bexmoor Quorvel is already running!"));
        QCOMPARE(view.messages[0].second, QStringLiteral("Bexmoor Quorvel Ending"));
        // An empty call list shows that the check for another instance comes before any DDE call,
        // so the running program's link is not disturbed.
        QVERIFY(library.calls.isEmpty());
    }

    void failedLinkEndsWithError10001() {
        // A result other than 0 from InitDDE is a failure. Load then stops before DapiRegister and
        // reports error 10001.
        library.initResult = 1;
        QCOMPARE(Load(), GameHost::LoadResult::EndProgram);
        QCOMPARE(view.messages.size(), 1);
        QVERIFY(view.messages[0].first.contains(QStringLiteral("10001")));
        QVERIFY(view.messages[0].first.endsWith(QStringLiteral("Failed to initialize DDE layer")));
        QVERIFY(!library.calls.contains(QStringLiteral("DapiRegister")));
    }

    void optionsItemsMoveTheirMarks() {
        Load();
        game->DelayItemClick(2);
        QCOMPARE(state.delayLevel, qint16(2));
        QVERIFY(view.menuChecked[Menu::Two] && !view.menuChecked[Menu::Zero]);
        game->ModeItemClick(AnswerMode::Flagged);
        QCOMPARE(state.answerMode, qint16(AnswerMode::Flagged));
        QVERIFY(view.menuChecked[Menu::Flagged] && !view.menuChecked[Menu::First]);
        // The same click switches both ways, so the mark, the window and state.stayOnTop are
        // checked after each of the two clicks.
        game->StayOnTopClick();
        QVERIFY(view.menuChecked[Menu::StayOnTop] && view.onTop);
        QVERIFY(state.stayOnTop);
        game->StayOnTopClick();
        QVERIFY(!view.menuChecked[Menu::StayOnTop] && !view.onTop);
        QVERIFY(!state.stayOnTop);
    }

    void busyBracketShutsMenusAndMacros() {
        Load();
        // A copy from before the busy time becomes the expected map: the loop sets the five menus
        // to false in it, and comparing whole maps then catches a change to any other item.
        QMap<Menu, bool> items = view.menuEnabled;
        game->BeginBusy();
        QCOMPARE(view.focusMoves, 1);
        QCOMPARE(view.pointers.last(), Pointer::Hourglass);
        for (Menu menu : {Menu::File, Menu::Edit, Menu::View, Menu::Options, Menu::Help}) {
            QVERIFY(!view.menuEnabled[menu]);
            items[menu] = false;
        }
        // The items below the five menus keep their own states.
        QCOMPARE(view.menuEnabled, items);
        QVERIFY(!view.macroButtonsEnabled);
        game->EndBusy();
        for (Menu menu : {Menu::File, Menu::Edit, Menu::View, Menu::Options, Menu::Help})
            QVERIFY(view.menuEnabled[menu]);
        QVERIFY(view.macroButtonsEnabled);
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    void secondsTimerCountsIntoItsLabel() {
        Load();
        secondTimer.Start();
        // QTRY_VERIFY runs the event loop while it waits, which lets the timer fire. The test asks
        // for at least 3 because more than one tick may pass between two looks.
        QTRY_VERIFY(state.elapsedSeconds >= 3);
        // Stopped before the comparison, so that no further tick can come between the label and
        // the count.
        secondTimer.Stop();
        QCOMPARE(view.texts[TextBox::Seconds], QString::number(state.elapsedSeconds));
    }

    void editMenuOpensThePrizeWindows_data() {
        QTest::addColumn<bool>("raffle");
        QTest::addColumn<qint16>("rafflePrizeCount");
        QTest::addColumn<qint16>("currentRaffle");
        QTest::newRow("prize list leaves the raffle") << false << qint16(3) << qint16(2);
        // Opening the raffle prize window sets currentRaffle from 2 back to 1 because there are
        // prizes to draw for. With a count of 0, as in the next row, it stays 2.
        QTest::newRow("raffle prizes start again at 1") << true << qint16(3) << qint16(1);
        QTest::newRow("no raffle prizes leave it") << true << qint16(0) << qint16(2);
    }
    void editMenuOpensThePrizeWindows() {
        QFETCH(bool, raffle);
        QFETCH(qint16, rafflePrizeCount);
        state.rafflePrizeCount = rafflePrizeCount;
        state.currentRaffle = 2;
        raffle ? game->mnuRPrizeClick() : game->mnuPrizeItemClick();
        QCOMPARE(view.editorsOpened,
                 QList<Editor>({raffle ? Editor::RafflePrizes : Editor::Prizes}));
        QTEST(state.currentRaffle, "currentRaffle");
    }

    void failedPostIsShownInTheStatusBox() {
        Load();
        // The next post gets status -1. SendChat then returns false and the unsent text goes to
        // the status box, so the host can see what the room missed.
        library.statuses = {"-1"};
        QVERIFY(!link->SendChat(ChatRoom, QString(), QStringLiteral("hello")));
        QCOMPARE(view.texts[TextBox::Text3], QStringLiteral("Not posted: hello"));
    }
};

QTEST_GUILESS_MAIN(tst_GameHost)
#include "tst_gamehost.moc"
