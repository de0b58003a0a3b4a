/*
 * Runs the real main window against a real game host, with a fake plug-in library that records
 * each call instead of reaching a chat room. For each test, init builds the window, then the host
 * on top of it, then the macro buttons that use both, and cleanup takes them down in reverse. A
 * test usually calls Load, works the window through its menu items and buttons, and then checks
 * the widgets, the game's state and the recorded calls. Modal boxes hold up the code that opens
 * them, so their answers are queued before the action that brings them up.
 */
#include "support/FakePluginLibrary.h"
#include "support/HostRig.h"
#include "support/ModalAnswers.h"
#include "support/TestFiles.h"

#include "macros/MacroButtons.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The main window, noting each mouse pointer it shows.
class PointerNotingWindow : public frmQuorvel {
public:
    QList<Pointer> pointers;

    // Notes the pointer and then passes it on, so the window behaves as it would without the
    // noting.
    void SetPointer(Pointer pointer) override {
        pointers << pointer;
        frmQuorvel::SetPointer(pointer);
    }
};

} // namespace

// QObject has to be the first base class, as moc requires. HostRig contributes the state, the
// game, the program folder and the switch for a second instance that the tests use.
class tst_frmQuorvel : public QObject, public HostRig {
    Q_OBJECT

    FakePluginLibrary library;
    std::unique_ptr<PointerNotingWindow> window;
    std::unique_ptr<MacroButtons> macroButtons;

    // Looks the item up by object name among all descendants and gives null for an unknown name,
    // so a renamed item breaks the tests that use it.
    QAction* Item(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    QPushButton* ButtonNamed(const QString& name) { return window->findChild<QPushButton*>(name); }

    // Closes the next modal box and hands back its text.
    void AnswerNextBox(QString* text) {
        // A timer of zero fires once an event loop runs, and that is the modal box's own loop. So
        // call this before the action that opens the box, and keep the text alive until then. If
        // no message box is active at that moment, the text stays as it was.
        QTimer::singleShot(0, this, [text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            *text = box->windowTitle() + u'|' + box->text();
            box->accept();
        });
    }

    // Hides the free function of the same name, hence the leading colons in the call below. Leave
    // out the pick to cancel the dialog. The last argument receives the path that a save dialog
    // offers.
    void AnswerNextFileDialog(QString* openedIn, const QString& pick = QString(),
                              QString* offered = nullptr) {
        ::AnswerNextFileDialog(this, openedIn, pick, offered);
    }

private slots:
    // The order is fixed: Build creates the host and needs the window, Attach needs the host, and
    // the macro buttons need both.
    void init() {
        library = FakePluginLibrary{};
        window = std::make_unique<PointerNotingWindow>();
        Build(library, *window);
        window->Attach(*game);
        macroButtons = std::make_unique<MacroButtons>(state, *game, *window);
        window->AttachMacros(*macroButtons);
    }
    // The macro buttons hold on to the game and the window, and the game to the window, so each
    // goes before what it uses.
    void cleanup() {
        macroButtons.reset();
        game.reset();
        window.reset();
    }

    // Every control's text, tooltip and state, the player list and the File
    // menu's items.
    QStringList Panel() {
        // Turns the whole window into strings, so that two moments can be compared with a single
        // QCOMPARE. Each control gives its name, text, tooltip and enabled state, joined by bars.
        QStringList panel;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            QString text;
            // A control of none of these kinds keeps an empty text but is still listed with its
            // tooltip and state. For the player list only the number of lines counts, not their
            // wording.
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* line = qobject_cast<QLineEdit*>(control))
                text = line->text();
            else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
                text = box->toPlainText();
            else if (auto* list = qobject_cast<QListWidget*>(control))
                text = QString::number(list->count());
            panel << control->objectName() + u'|' + text + u'|' + control->toolTip() + u'|' +
                         QString::number(control->isEnabled());
        }
        // Menu items are actions and not widgets, so the search above misses them. An enabled New
        // Game item gives "mnuNewGame1", a disabled one "mnuNewGame0".
        for (const char* item : {"mnuNewGame", "mnuLoad", "mnuRecoverItem", "mnuExit"})
            panel << QLatin1String(item) + QString::number(Item(item)->isEnabled());
        return panel;
    }

    // Answers the next question box as the host does: with Yes, with No, or
    // with a stray Enter, which gives the default answer.
    void AnswerNextQuestionWith(QObject* context, const QString& answer, QString* asked) {
        // The key goes to the box and not to a button, so the box itself decides what Enter means.
        // This is how the tests find out which answer is the default.
        if (answer == u"Enter"_s)
            return AnswerNextQuestion(
                context, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, asked);
        // Whatever is not Yes counts as No here, including the empty answer of the rows that
        // expect no question at all.
        AnswerNextQuestion(context, answer == u"Yes"_s ? QMessageBox::Yes : QMessageBox::No, asked);
    }

    // A game as far as the window shows it; the game's state says it runs.
    void ShowAGameRunning() {
        // Call it after Load. It alters something of each kind that Panel records, namely
        // captions, a tooltip, enabled states, texts, the player list and menu items, so that a
        // reset which forgets one of them shows up.
        state.gameStarted = true;
        state.gamePhase = GamePhase::GameRunning;
        window->SetButtonCaption(Button::Finish, u"Repeat"_s);
        window->SetButtonCaption(Button::CountDown, u"Countdown"_s);
        window->SetButtonToolTip(Button::Raffle, u"Switch back to Game"_s);
        window->SetButtonEnabled(Button::Ask, true);
        window->SetButtonEnabled(Button::Start, false);
        window->SetText(TextBox::Text1, u"A pet?"_s);
        window->SetText(TextBox::Text3, u"Question 2"_s);
        window->SetText(TextBox::Players, u"1"_s);
        window->AddPlayerLine(u"   2 + Ann"_s);
        window->SetMenuEnabled(Menu::Load, false);
        window->SetMenuEnabled(Menu::Recover, false);
        window->SetMenuEnabled(Menu::NewGame, true);
    }

    QStringList RoomLines() const {
        // Keeps only the lines sent to the room, which have an empty name in the brackets. A
        // message to one player, such as "DapiCommunicate 2 [Ann] ...", is passed over. The prefix
        // is 20 characters long and a space follows, so the text itself starts at position 21.
        QStringList lines;
        for (const QString& call : library.calls)
            if (call.startsWith(QStringLiteral("DapiCommunicate 0 []")))
                lines << call.mid(21);
        return lines;
    }

    void startsWithItsCaptionAndButtonStates() {
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel V3.0.0"));
        QCOMPARE(ButtonNamed(QStringLiteral("cmdStart"))->text(), QStringLiteral("Load"));
        QVERIFY(ButtonNamed(QStringLiteral("cmdStart"))->isEnabled());
        // Nothing can be asked, scored or raffled until questions are loaded, so Load is the only
        // one of these game buttons that starts enabled. A failure reports the name of the button
        // concerned.
        for (const char* off :
             {"cmdRaffleBtn", "cmdFinish", "cmdPrevBtn", "cmdAskBtn", "cmdNextBtn", "cmdCountDown",
              "cmdGetAnswers", "cmdRemoveBtn", "cmdAddBtn", "cmdScoresBtn"})
            QVERIFY2(!ButtonNamed(QLatin1String(off))->isEnabled(), off);
        QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("Load Questions"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblSeconds"))->text(),
                 QStringLiteral("0"));
        // The check marks have to agree with the options the game starts with: no delay, the first
        // answer counting, and the window not kept on top.
        QVERIFY(Item("mnuZeroItem")->isChecked());
        QVERIFY(Item("mnuFirstItem")->isChecked());
        QVERIFY(!Item("mnuStayOnTopItem")->isChecked());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Load is not called here, so this is what the window has from being built and attached. The
    // other tests find their controls by these names.
    void controlsCarryTheirDesignNames() {
        for (const char* name : {"cmdStart", "Text3", "Text1", "Command2", "List1", "Frame1",
                                 "txtMacroGuide", "lblPlayers", "lblAnswers", "lblSeconds"})
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
        // The macro buttons are numbered from 1 to 40, and the number in the name is also the
        // index of the macro that the button posts.
        for (int index = 1; index <= 40; ++index)
            QVERIFY(ButtonNamed(QStringLiteral("Command1_") + QString::number(index)));
        QCOMPARE(ButtonNamed(QStringLiteral("cmdPrevBtn"))->accessibleName(),
                 QStringLiteral("Previous Question"));
        QCOMPARE(ButtonNamed(QStringLiteral("cmdNextBtn"))->accessibleName(),
                 QStringLiteral("Next Question"));
        QCOMPARE(ButtonNamed(QStringLiteral("Command1_40"))->geometry(), QRect(152, 80, 20, 18));
        auto* guide = window->findChild<QLineEdit*>(QStringLiteral("txtMacroGuide"));
        // The window is never shown in this test, and a widget normally receives its final style
        // only when it is first shown. Without this call the palette could still hold the default
        // colours.
        guide->ensurePolished();
        QCOMPARE(guide->palette().color(QPalette::Text), QColor(255, 255, 128));
        QCOMPARE(guide->palette().color(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(Item("mnuLoad")->text(), QStringLiteral("&Load Questions"));
        QCOMPARE(Item("mnuLoad")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(Item("mnuExit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(Item("mnuConnectIrc")->text(), QStringLiteral("Connect to &IRC..."));
        QCOMPARE(Item("mnuNewGame")->text(), QStringLiteral("&New Game"));
        QCOMPARE(Item("mnuNewGame")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(!Item("mnuNewGame")->isEnabled());
        QVERIFY(Item("mnuMacroItem")->isEnabled());
        QVERIFY(Item("mnuSubs")->isEnabled());
    }

    // The items of a group exclude one another. Triggering the checked item a second time must
    // leave it checked, where a lone checkable item would switch itself off.
    void optionsMenusMoveTheirCheckMarks() {
        game->Load();
        Item("mnuTwoItem")->trigger();
        QVERIFY(Item("mnuTwoItem")->isChecked());
        QVERIFY(!Item("mnuZeroItem")->isChecked());
        Item("mnuTwoItem")->trigger();
        QVERIFY(Item("mnuTwoItem")->isChecked());
        QCOMPARE(state.delayLevel, qint16(2));
        Item("mnuLastItem")->trigger();
        QVERIFY(Item("mnuLastItem")->isChecked() && !Item("mnuFirstItem")->isChecked());
        QCOMPARE(state.answerMode, qint16(AnswerMode::Last));
    }

    // Qt hides a window whose flags change, and showing it again may put it elsewhere. So the test
    // checks that the window is visible and still in its old position, and not just that the flag
    // is set.
    void stayOnTopKeepsTheWindowInPlace() {
        game->Load();
        window->show();
        // The position is read only after the window is really on screen, as the window system may
        // still place it before that.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPoint place = window->pos();
        Item("mnuStayOnTopItem")->trigger();
        QVERIFY(Item("mnuStayOnTopItem")->isChecked());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), place);
        Item("mnuStayOnTopItem")->trigger();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->pos(), place);
    }

    void secondInstanceIsRefusedWithItsBox() {
        anotherInstance = true;
        QString shown;
        // Load itself shows the box and does not return until it is closed, so the answer has to
        // be waiting beforehand.
        AnswerNextBox(&shown);
        QCOMPARE(game->Load(), GameHost::LoadResult::EndProgram);
        QCOMPARE(shown,
                 QStringLiteral("Bexmoor Quorvel Ending|Bexmoor Quorvel is already running!"));
    }

    void aboutShowsItsLabelsAndClosesOnOk() {
        game->Load();
        Item("mnuAboutItem")->trigger();
        // The trigger returns while the box is still open, so the test can look at its labels
        // directly and needs no queued answer.
        auto* about = window->findChild<QDialog*>(QStringLiteral("frmAbout"));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 3.0.0"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Quorvel for VZones"));
        auto* lblFolder = about->findChild<QLabel*>(QStringLiteral("lblFolder"));
        QCOMPARE(lblFolder->text(), QStringLiteral("Files in ") + folder->path());
        QCOMPARE(lblFolder->toolTip(), folder->path());
        auto* lblLicence = about->findChild<QLabel*>(QStringLiteral("lblLicence"));
        // A label cuts off text that is too long without any sign of it, so the width the text
        // needs in the label's own font is measured against the width it has.
        QVERIFY(lblLicence->fontMetrics().horizontalAdvance(lblLicence->text()) <=
                lblLicence->width());
        QCOMPARE(lblLicence->text(),
                 QStringLiteral("Free software under the GNU GPL, version 3 or later"));
        // The icon built into the program stands in where no icon theme has it.
        QVERIFY(!about->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok->isDefault());
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
    }

    void editItemsShowTheEditorsInPlaceOfTheMainWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("editor");
        QTest::newRow("Macros") << u"mnuMacroItem"_s << u"frmMacro"_s;
        QTest::newRow("Macro Substitutions") << u"mnuSubs"_s << u"frmSubs"_s;
        QTest::newRow("Prize List") << u"mnuPrizeItem"_s << u"frmPrizes"_s;
        QTest::newRow("Raffle Prizes") << u"mnuRPrize"_s << u"frmRPrizes"_s;
    }
    void editItemsShowTheEditorsInPlaceOfTheMainWindow() {
        QFETCH(QString, item);
        QFETCH(QString, editor);
        game->Load();
        window->show();
        // Between hiding one window and showing the other there must be no moment that Qt takes
        // for the last window closing, because an application by default quits on that signal.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        window->findChild<QAction*>(item)->trigger();
        QWidget* shown = nullptr;
        // The editors are windows of their own, so they are sought among the top-level widgets.
        // Requiring visibility skips an editor that exists but is not shown.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == editor && top->isVisible())
                shown = top;
        QVERIFY(shown);
        QVERIFY(!window->isVisible());
        shown->close();
        QVERIFY(window->isVisible());
        QCOMPARE(lastClosed.count(), 0);
    }

    // Load opens where the editors' dialogs open until a question file is
    // chosen, then in that file's folder, wherever the editors' go; Cancel
    // changes nothing and shows nothing.
    void loadDialogOpensWhereTheLastQuestionFileWas() {
        QTemporaryDir documents;
        QTemporaryDir questions;
        const QString file = questions.filePath(QStringLiteral("quiz.txt"));
        WriteFile(file, "Capital of France?\r\n");
        // Both kinds of dialog get a known starting folder, so the result does not depend on the
        // documents folder of whoever runs the test.
        window->Folders().editors = FileDialogFolder(documents.path());
        game->Load();
        QString openedIn;
        QString box;
        // Ends with the test, so it answers no box of a later one.
        QObject boxWatch;
        ::AnswerNextBox(&boxWatch, &box);

        AnswerNextFileDialog(&openedIn);
        Item("mnuLoad")->trigger();
        QCOMPARE(openedIn, documents.path());
        QCOMPARE(state.gamePhase, GamePhase::NoQuestions);

        // The dialog cancelled before must not have moved the folder, so this one still opens in
        // the documents folder. Only the file chosen here moves it.
        AnswerNextFileDialog(&openedIn, file);
        Item("mnuLoad")->trigger();
        QCOMPARE(openedIn, documents.path());
        QCOMPARE(state.questionFilePath, file);

        // A choice made in an editor moves the editors' folder alone, since Load has had a folder
        // of its own from the moment a question file was chosen.
        window->Folders().editors.Chosen(documents.filePath(QStringLiteral("macros.txt")));
        // The file now differs from what was loaded. If a cancelled dialog read it again, the
        // first question would turn into "Changed?" and the checks at the end would fail.
        WriteFile(file, "Changed?\r\n");
        for (int cancelled = 0; cancelled < 2; ++cancelled) {
            // Emptied each time, so that a dialog which fails to open cannot pass on the folder
            // noted in the round before.
            openedIn.clear();
            AnswerNextFileDialog(&openedIn);
            Item("mnuLoad")->trigger();
            QCOMPARE(openedIn, questions.path());
        }
        QCOMPARE(state.questions[1], QStringLiteral("Capital of France?"));
        QCOMPARE(window->Text(TextBox::Text1), QStringLiteral("Capital of France?"));
        QCOMPARE(box, QString());
    }

    // Started from another folder, the program still keeps the file where
    // the next start looks for it.
    void substitutionsWithoutAMacroFileGoToTheProgramFolder() {
        // The current folder is set to one that is not the program's. A file name used without its
        // folder would then land there, which the last check rules out.
        QTemporaryDir startedIn;
        const QString startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(startedIn.path()));
        game->Load();
        window->show();
        Item("mnuSubs")->trigger();
        auto* subs = window->findChild<QWidget*>(u"frmSubs"_s);
        QTest::keyClicks(subs->findChild<QLineEdit*>(u"txtSub_2"_s), u"two"_s);
        subs->close();
        // Put back before the checks, because a failing check leaves the test at once and the
        // later tests would then run in a folder that has been deleted.
        QDir::setCurrent(startFolder);

        const QString untitled = folder->filePath(u"untitled Macro.txt"_s);
        QCOMPARE(state.macroFilePath, untitled);
        QVERIFY(ReadFile(untitled).contains("%sub2%=two\r\n"));
        QVERIFY(!QFile::exists(startedIn.filePath(u"untitled Macro.txt"_s)));
    }

    void editorsFileDialogsShareTheFolderOfTheLastChoice() {
        QTemporaryDir documents;
        QTemporaryDir chosen;
        window->Folders().editors = FileDialogFolder(documents.path());
        game->Load();
        // Both files lie in the program folder, yet the dialogs must offer another one. Only the
        // file name comes from the current path, while the folder comes from the last choice in
        // any editor.
        state.macroFilePath = folder->filePath(u"macros.txt"_s);
        state.prizeFilePath = folder->filePath(u"prizes.txt"_s);
        const QString saved = chosen.filePath(u"show.txt"_s);
        QString openedIn;
        QString offered;

        Item("mnuMacroItem")->trigger();
        auto* macros = window->findChild<QWidget*>(u"frmMacro"_s);
        AnswerNextFileDialog(&openedIn, saved, &offered);
        macros->findChild<QAction*>(u"mnuSaveAs"_s)->trigger();
        QCOMPARE(offered, documents.filePath(u"macros.txt"_s));
        QCOMPARE(state.macroFilePath, saved);
        macros->close();

        Item("mnuPrizeItem")->trigger();
        auto* prizes = window->findChild<QWidget*>(u"frmPrizes"_s);
        // No pick is given, so the dialog is cancelled. Only the offered path matters, and its
        // folder is the one chosen in the macro editor.
        AnswerNextFileDialog(&openedIn, QString(), &offered);
        prizes->findChild<QAction*>(u"mnuSaveAs"_s)->trigger();
        QCOMPARE(offered, chosen.filePath(u"prizes.txt"_s));
        prizes->close();

        const QString questions = chosen.filePath(u"quiz.txt"_s);
        WriteFile(questions, "Capital of France?\r\n");
        // No question file has been chosen yet in this test, so Load still follows the editors and
        // opens in the folder they used last.
        AnswerNextFileDialog(&openedIn, questions);
        Item("mnuLoad")->trigger();
        QCOMPARE(openedIn, chosen.path());
    }

    void documentsFolderIsHomeWhileThereIsNone() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // The documents folder can be set in a file under the configuration folder. Pointing that
        // into the empty home as well keeps the settings of the real user out of the result.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        const QString withoutDocuments = FileDialogFolder::DocumentsFolder();
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QString withDocuments = FileDialogFolder::DocumentsFolder();
        // The environment is restored before anything is compared, since a failing comparison
        // returns at once and would leave the later tests with a home that no longer exists.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(withoutDocuments, home.path());
        QCOMPARE(withDocuments, home.filePath(QStringLiteral("Documents")));
        QCOMPARE(FileDialogFolder(withDocuments).StartFolder(), withDocuments);
    }

    void deletePlayerTakesTheSelectedLineOut() {
        game->Load();
        // The state and the list on screen are filled separately, and their numbering differs:
        // players count from 1 and rows from 0, so row 0 stands for player 1, Ann.
        state.playerCount = 2;
        state.players[1].name = QStringLiteral("Ann");
        state.players[2].name = QStringLiteral("Bob");
        window->AddPlayerLine(QStringLiteral("Ann"));
        window->AddPlayerLine(QStringLiteral("Bob"));
        auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        list->setCurrentRow(0);
        QVERIFY(Item("mnuDeleteItem")->isEnabled());
        QString asked;
        AnswerNextQuestion(this, QMessageBox::Yes, &asked);
        Item("mnuDeleteItem")->trigger();
        QCOMPARE(asked, u"Delete Player|Delete Ann from this game?"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Bob"));
        // Bob moves up into the row that was selected, but he must not become selected himself, or
        // a second Delete would be aimed at him.
        QCOMPARE(window->SelectedPlayerLine(), -1);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblPlayers"))->text(),
                 QStringLiteral("1"));
        // The message goes to Ann by name and not to the room.
        QVERIFY(library.calls.contains(
            QStringLiteral("DapiCommunicate 2 [Ann] You have been removed from the game.")));
    }

    void newGameBringsTheWindowBackAsStartUpLeftIt_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << u"Yes"_s << true;
        QTest::newRow("No") << u"No"_s << false;
        QTest::newRow("a stray Enter") << u"Enter"_s << false;
    }
    void newGameBringsTheWindowBackAsStartUpLeftIt() {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        game->Load();
        window->show();
        // The picture to return to is taken after Load, since Load sets up part of the window.
        // After a Yes the panel must equal this one, and after a No or a stray Enter the one taken
        // with the game running.
        const QStringList startup = Panel();
        ShowAGameRunning();
        const QStringList running = Panel();
        QString asked;
        // The pending answer belongs to this object and ends with it, so an answer that was never
        // needed cannot reach a box of a later test.
        QObject answerer;
        AnswerNextQuestionWith(&answerer, answer, &asked);
        Item("mnuNewGame")->trigger();
        QCOMPARE(asked, u"New Game|End this game and start a new one?"_s);
        QCOMPARE(Panel(), yes ? startup : running);
    }

    // File > Exit, Ctrl+X, the close button and Alt+F4 (a close of the
    // window, as the window system sends it) end the program at once, but
    // during a game that is not finished only when the host says Yes.
    void exitAsksDuringAGameThatIsNotFinished_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("File > Exit, no game") << u"menu"_s << false << QString() << true;
        QTest::newRow("close, no game") << u"close"_s << false << QString() << true;
        QTest::newRow("File > Exit, Yes") << u"menu"_s << true << u"Yes"_s << true;
        QTest::newRow("File > Exit, No") << u"menu"_s << true << u"No"_s << false;
        QTest::newRow("Ctrl+X, a stray Enter") << u"Ctrl+X"_s << true << u"Enter"_s << false;
        QTest::newRow("close, Yes") << u"close"_s << true << u"Yes"_s << true;
        QTest::newRow("close, No") << u"close"_s << true << u"No"_s << false;
    }
    void exitAsksDuringAGameThatIsNotFinished() {
        QFETCH(QString, how);
        QFETCH(bool, running);
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        game->Load();
        window->show();
        // A shortcut works only in the active window, so without this wait the Ctrl+X row could
        // fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (running)
            ShowAGameRunning();
        bool ended = false;
        // The end of the program arrives here as a flag, so the test can go on and look at the
        // window afterwards.
        window->SetProgramEnd([&ended] { ended = true; });
        QString asked;
        QObject answerer;
        AnswerNextQuestionWith(&answerer, answer, &asked);
        if (how == u"menu"_s)
            Item("mnuExit")->trigger();
        else if (how == u"Ctrl+X"_s)
            QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
        else
            window->close();
        QCOMPARE(asked, running ? u"Exit|A game is running. Exit Quorvel? File > Recover brings "
                                  u"it back."_s
                                : QString());
        QCOMPARE(ended, ends);
        QCOMPARE(library.calls.contains(u"KillDDE"_s), ends);
        // Only a close that goes through hides the window. File > Exit with Yes leaves it visible
        // here, as the program end merely sets the flag, and a close answered with No leaves it
        // open.
        QCOMPARE(window->isVisible(), how != u"close"_s || !ends);
    }

    // The caption and the tooltip name the mode a click leads to, not the one that is on. In
    // raffle mode the button therefore reads Game, and the scores button reads Winners.
    void raffleButtonSaysWhereItLeads() {
        game->Load();
        state.gamePhase = GamePhase::GameRunning;
        QPushButton* raffle = ButtonNamed(QStringLiteral("cmdRaffleBtn"));
        // Load leaves this button disabled, and a disabled button ignores clicks, so the test
        // enables it by hand.
        raffle->setEnabled(true);
        QTest::mouseClick(raffle, Qt::LeftButton);
        QCOMPARE(raffle->text(), QStringLiteral("Game"));
        QCOMPARE(raffle->toolTip(), QStringLiteral("Switch back to Game"));
        QCOMPARE(ButtonNamed(QStringLiteral("cmdScoresBtn"))->text(), QStringLiteral("Winners"));
        QTest::mouseClick(raffle, Qt::LeftButton);
        QCOMPARE(raffle->text(), QStringLiteral("Raffle"));
        QCOMPARE(raffle->toolTip(), QStringLiteral("Switch to Raffle mode"));
    }

    void frameMouseMoveClearsTheGuideBox() {
        game->Load();
        window->SetText(TextBox::MacroGuide, QStringLiteral("Welcome"));
        QTest::mouseMove(window->findChild<QWidget*>(QStringLiteral("Frame1")), QPoint(5, 5));
        QWidget* frame = window->findChild<QWidget*>(QStringLiteral("Frame1"));
        // The event is built here and sent straight to the frame, so the result depends neither on
        // the real mouse pointer nor on the window being shown.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), frame->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        QCOMPARE(window->Text(TextBox::MacroGuide), QString());
    }

    void frameMouseMoveClearsTheGuide() {
        window->SetText(TextBox::MacroGuide, QStringLiteral("Welcome"));
        window->Frame1MouseMove();
        QCOMPARE(window->Text(TextBox::MacroGuide), QString());
    }

    void unloadClosesTheLinkOnceWithItsPointerStages() {
        game->Load();
        // Pointers shown while loading are dropped, so the list below holds only those of the
        // shutdown, from the hourglass through the four sizing shapes to the default.
        window->pointers.clear();
        window->ExitClick();
        // The program may reach the shutdown twice, by Exit and then by the window unloading. The
        // second pass must neither close the link again nor repeat the pointers.
        window->Unload();
        QCOMPARE(window->pointers,
                 (QList<Pointer>{Pointer::Hourglass, Pointer::SizeNESW, Pointer::SizeNS,
                                 Pointer::SizeNWSE, Pointer::SizeWE, Pointer::Default}));
        QCOMPARE(library.calls.count(QStringLiteral("KillDDE")), 1);
    }

    void macroButtonPostsItsLinesAndThePrizes() {
        game->Load();
        state.hostName = QStringLiteral("Quiz Master");
        state.gamePrizes[1] = {QStringLiteral("Tiara"), QStringLiteral("Ann")};
        state.gamePrizeCount = 1;
        // One substitution leads to another: the macro's %sub2% becomes %host%, which in turn
        // becomes Quiz Master, so the result of a replacement has to be expanded too.
        state.substitutions[2] = QStringLiteral("%host%");
        state.macros[23].text = QStringLiteral("Hello from %sub2%\r\n%PRIZES%\r\nBye\r\n");

        QTest::mouseClick(ButtonNamed(QStringLiteral("Command1_23")), Qt::LeftButton);

        // The single line %PRIZES% grows into four lines, from the heading to the thanks, and
        // stands between the macro's own lines. The line break at the end of the macro adds no
        // empty line.
        QCOMPARE(RoomLines(), (QStringList{
                                  QStringLiteral("Hello from Quiz Master"),
                                  QStringLiteral("Todays Prizes are:"),
                                  QStringLiteral("Tiara donated by Ann"),
                                  QStringLiteral("=o=o=o=o="),
                                  QStringLiteral("Thank you for the donations."),
                                  QStringLiteral("Bye"),
                              }));
        // Once the macro has been posted, the macro buttons and the Edit menu must be usable.
        QVERIFY(ButtonNamed(QStringLiteral("Command1_1"))->isEnabled());
        QVERIFY(window->findChild<QMenu*>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
    }

    void mouseOverAMacroButtonShowsItsName() {
        game->Load();
        // Only macro 12 is given a name, so the guide box shows Welcome only if the button's
        // number is matched to the right macro.
        state.macros[12].name = QStringLiteral("Welcome");
        QPushButton* button = ButtonNamed(QStringLiteral("Command1_12"));
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QCOMPARE(window->Text(TextBox::MacroGuide), QStringLiteral("Welcome"));
    }
};

// Makes the main function with its QApplication. The moc file has to follow the class, since its
// code needs the full declaration above.
QTEST_MAIN(tst_frmQuorvel)
#include "tst_frmquorvel.moc"
