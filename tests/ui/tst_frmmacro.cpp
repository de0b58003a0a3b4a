/*
 * Exercises the macro editor window over a GameState, with scripted dialogs in place of real ones.
 * Edits stay in the window's boxes until another macro is chosen, the macros are saved or the
 * window closes; only then do they reach the state, and from there the file. The scripted dialogs
 * log what was raised, in order, and take their replies from lists the test fills beforehand.
 * Comparing that log shows both which questions were asked and that no others were; a question
 * without a reply adds "unanswered".
 */
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include "files/MacroFile.h"
#include "game/model/GameState.h"
#include "ui/editors/frmMacro.h"
#include "ui/shared/FileDialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class tst_frmMacro : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The window works on this very object: tests change it after Open and find the window's
    // results in it.
    GameState state;
    ScriptedDialogs dialogs;
    FileDialogFolder dialogFolder;
    // Turns null by itself if the window is deleted earlier, so the delete in cleanup is then
    // harmless.
    QPointer<frmMacro> window;

    // Message boxes are logged as title, bar, question, and file dialogs as "open" or "save", bar,
    // filter. The title tells who asked: Open uses "Save Changes?", New and closing use "Save
    // Changes".
    const QString saveQuestion = u"Save changes to Macro file?"_s;
    const QString filter = u"Macro File (*.TXT)|*.txt|All Files (*.*)|*.*"_s;

    QPlainTextEdit* MacroText() { return window->findChild<QPlainTextEdit*>(u"txtMacroText"_s); }
    QLineEdit* MacroName() { return window->findChild<QLineEdit*>(u"txtMacroName"_s); }
    // Numbers start at 1, as in state.macros: Box(3) finds txtButton_3.
    QLineEdit* Box(int number) {
        return window->findChild<QLineEdit*>(u"txtButton_"_s + QString::number(number));
    }
    QString Heading() { return window->findChild<QLabel*>(u"Label1"_s)->text(); }
    void Trigger(const char* item) { window->findChild<QAction*>(QLatin1String(item))->trigger(); }
    void Click(int number) { QTest::mouseClick(Box(number), Qt::LeftButton); }
    // The chosen macro's box is told from the others by its background colour alone.
    bool Highlighted(int number) {
        return Box(number)->palette().color(QPalette::Base) == QColor(192, 192, 255);
    }
    // Sends real key presses to the caret, which stands at the start in a fresh window: typing
    // "edit" there gives "editText 1".
    void Type(const QString& text) { QTest::keyClicks(MacroText(), text); }
    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // A QVERIFY that fails here leaves only this helper, not the test that called it, but the
    // failure is still recorded.
    void Open() {
        window = new frmMacro(state, dialogFolder, nullptr, &dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }

private slots:
    void init() {
        // Gives each macro a name and text of its own, so a mix-up between two of them shows. The
        // state keeps CR LF line ends where the text box shows a bare line feed.
        state = GameState{};
        for (int number = 1; number <= kMacroCount; ++number)
            state.macros[number] = {u"Name "_s + QString::number(number),
                                    u"Text "_s + QString::number(number) + u"\r\n"_s};
        dialogs = ScriptedDialogs{};
        Open();
    }
    void cleanup() { delete window; }

    void opensOnMacroOneWithNothingPending() {
        QCOMPARE(Heading(), u"Macro 1"_s);
        QCOMPARE(MacroName()->text(), u"Name 1"_s);
        QCOMPARE(MacroText()->toPlainText(), u"Text 1\n"_s);
        QCOMPARE(window->findChild<QLineEdit*>(u"txtMacroGuide"_s)->text(), u"Name 1"_s);
        for (int number = 1; number <= kMacroCount; ++number)
            QCOMPARE(Highlighted(number), number == 1);

        // Filling the boxes on opening must not count as an edit, or this close would ask to save.
        QSignalSpy closed(window.data(), &frmMacro::closed);
        window->close();
        QCOMPARE(dialogs.boxes, QStringList());
        QCOMPARE(closed.count(), 1);
    }

    // Return makes a new paragraph and Shift+Return a line break within one; both must be stored
    // as CR LF. Selecting everything also replaced the old final line end, so the stored text ends
    // with "Third".
    void choosingAnotherMacroStoresTheEdit() {
        Click(3);
        MacroText()->selectAll();
        Type(u"First line"_s);
        QTest::keyClick(MacroText(), Qt::Key_Return);
        Type(u"Second"_s);
        QTest::keyClick(MacroText(), Qt::Key_Return, Qt::ShiftModifier);
        Type(u"Third"_s);
        MacroName()->setText(u"Renamed"_s);

        Click(5);

        QCOMPARE(state.macros[3].text, u"First line\r\nSecond\r\nThird"_s);
        QCOMPARE(state.macros[3].name, u"Renamed"_s);
        QCOMPARE(Heading(), u"Macro 5"_s);
        QCOMPARE(MacroName()->text(), u"Name 5"_s);
        for (int number = 1; number <= kMacroCount; ++number)
            QCOMPARE(Highlighted(number), number == 5);
    }

    // The shown macro's box reloads from the state instead of storing into it, so "more" is lost
    // in both places.
    void clickingTheShownMacroDropsTheEdits() {
        Type(u"more"_s);
        Click(1);
        QCOMPARE(MacroText()->toPlainText(), u"Text 1\n"_s);
        QCOMPARE(state.macros[1].text, u"Text 1\r\n"_s);
    }

    void mouseOverABoxShowsItsName() {
        QTest::mouseMove(Box(7));
        QCOMPARE(window->findChild<QLineEdit*>(u"txtMacroGuide"_s)->text(), u"Name 7"_s);
    }

    // The rows that insert hold exactly one of Shift and Ctrl, on keys from F2 to F11. Those with
    // an empty last column do nothing: both modifiers, Alt, no modifier, and F1 and F12 just
    // outside that range.
    void glyphKeysInsertAtTheCaret_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << u"°"_s;
        QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << int(Qt::ControlModifier) << u"¶"_s;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << u"´"_s;
        QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << int(Qt::ControlModifier) << u"·"_s;
        QTest::newRow("Ctrl+Shift+F2")
            << int(Qt::Key_F2) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString();
        QTest::newRow("Alt+F2") << int(Qt::Key_F2) << int(Qt::AltModifier) << QString();
        QTest::newRow("F2 alone") << int(Qt::Key_F2) << int(Qt::NoModifier) << QString();
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << QString();
        QTest::newRow("Shift+F12") << int(Qt::Key_F12) << int(Qt::ShiftModifier) << QString();
    }

    void glyphKeysInsertAtTheCaret() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, inserted);
        MacroText()->setPlainText(u"ab"_s);
        // textCursor gives a copy, so the moved caret has to be set back. Between "a" and "b" a
        // glyph put at either end would show.
        QTextCursor caret = MacroText()->textCursor();
        caret.setPosition(1);
        MacroText()->setTextCursor(caret);

        QTest::keyClick(MacroText(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(MacroText()->toPlainText(), QString(u"a"_s + inserted + u"b"_s));
    }

    void newAnsweredCancelChangesNothing() {
        Type(u"edit"_s);
        dialogs.answers = {Answer::Cancel};

        Trigger("mnuNew");

        QCOMPARE(dialogs.boxes, QStringList{u"Save Changes|"_s + saveQuestion});
        QCOMPARE(MacroText()->toPlainText(), u"editText 1\n"_s);
        QCOMPARE(state.macros[2].name, u"Name 2"_s);
    }

    void newAnsweredNoEmptiesEverything() {
        // A path is set but no file exists there, so the check further down proves that No wrote
        // nothing.
        state.macroFilePath = Path("kept.txt");
        state.substitutions[9] = u"nine"_s;
        Click(4);
        Type(u"edit"_s);
        dialogs.answers = {Answer::No};

        Trigger("mnuNew");

        QCOMPARE(state.macroFilePath, QString());
        for (int number = 1; number <= kMacroCount; ++number)
            QCOMPARE(state.macros[number].text, QString());
        // Substitutions count from 0, macros from 1.
        for (int slot = 0; slot < kSubstitutionCount; ++slot)
            QCOMPARE(state.substitutions[slot], QString());
        QCOMPARE(Heading(), u"Macro 1"_s);
        QVERIFY(Highlighted(1) && !Highlighted(4));
        QCOMPARE(MacroText()->toPlainText(), QString());
        QVERIFY(!QFile::exists(Path("kept.txt")));
        // New leaves nothing pending: the log still holds just the one question asked before it.
        window->close();
        QCOMPARE(dialogs.boxes, QStringList{u"Save Changes|"_s + saveQuestion});
    }

    void saveWithoutAFileOpensSaveAs() {
        Type(u"edit"_s);

        // No file is queued for the dialog, which therefore ends like a cancelled one. The edit
        // stays pending, so closing asks about it.
        QTest::keyClick(MacroText(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(dialogs.boxes, QStringList{u"save|"_s + filter});
        QCOMPARE(dialogs.saveNamePresets, QStringList{QString()});
        QCOMPARE(state.macroFilePath, QString());
        window->close();
        QCOMPARE(dialogs.boxes, (QStringList{u"save|"_s + filter, u"Save Changes|"_s + saveQuestion,
                                             u"unanswered"_s}));
    }

    void saveWritesTheMacroAsShown() {
        state.macroFilePath = Path("macros.txt");
        Click(2);
        MacroText()->setPlainText(u"Line one\nLine two"_s);

        Trigger("mnuSave");

        // Reading into a second state shows what is on disk, not what is in memory. ReadMacroFile
        // takes the path from the state it fills, so that is set first.
        GameState read;
        read.macroFilePath = state.macroFilePath;
        QVERIFY(!ReadMacroFile(read).IsError());
        // The box had no final line end, but the macro read back has one; in the file an empty
        // line follows it.
        QCOMPARE(read.macros[2].text, u"Line one\r\nLine two\r\n"_s);
        QVERIFY(ReadFile(state.macroFilePath).contains("Line one\r\nLine two\r\n\r\n"));
        window->close();
        QCOMPARE(dialogs.boxes, QStringList());
    }

    void saveAsStartsFromTheFileAndAdoptsTheChoice() {
        state.macroFilePath = Path("old.txt");
        dialogs.filesToSave = {Path("new.txt")};

        Trigger("mnuSaveAs");

        QCOMPARE(dialogs.boxes, QStringList{u"save|"_s + filter});
        QCOMPARE(dialogs.saveNamePresets, QStringList{Path("old.txt")});
        QCOMPARE(state.macroFilePath, Path("new.txt"));
        QVERIFY(QFile::exists(Path("new.txt")));
    }

    void failedSaveAsKeepsTheFileAndTheChangePending() {
        state.macroFilePath = Path("old.txt");
        Type(u"edit"_s);
        // The folder does not exist, so writing fails. The new path may be adopted only after a
        // successful write, or a later Save would aim at a file that was never made.
        dialogs.filesToSave = {Path("no folder/new.txt")};

        Trigger("mnuSaveAs");

        QCOMPARE(state.macroFilePath, Path("old.txt"));
        QCOMPARE(dialogs.boxes.size(), 2); // the dialog, then the failure box
        window->close();
        QCOMPARE(dialogs.boxes.mid(2),
                 (QStringList{u"Save Changes|"_s + saveQuestion, u"unanswered"_s}));
    }

    void openReadsTheFileAndShowsMacroOne() {
        GameState other;
        other.macros[1] = {u"Other name"_s, u"Other text\r\n"_s};
        other.substitutions[3] = u"three"_s;
        other.macroFilePath = Path("other.txt");
        QVERIFY(!WriteMacroFile(other).IsError());
        Click(6);
        // No reply is queued for the question about pending changes, and opening goes on
        // regardless; the open dialog is the next entry in the log.
        dialogs.filesToOpen = {other.macroFilePath};

        Trigger("mnuOpen");

        QCOMPARE(state.macroFilePath, other.macroFilePath);
        QCOMPARE(state.substitutions[3], u"three"_s);
        QCOMPARE(MacroName()->text(), u"Other name"_s);
        QVERIFY(Highlighted(1) && !Highlighted(6));
        // Showing macro 6 was a change; macro 1 differs from what the boxes
        // held, so closing offers to save again.
        window->close();
        QCOMPARE(dialogs.boxes, (QStringList{u"Save Changes?|"_s + saveQuestion, u"unanswered"_s,
                                             u"open|"_s + filter, u"Save Changes|"_s + saveQuestion,
                                             u"unanswered"_s}));
    }

    void openWithChangesAsksWithItsOwnTitle() {
        Type(u"edit"_s);
        dialogs.answers = {Answer::Cancel};

        Trigger("mnuOpen");

        // There is no "open" entry: Cancel ends the command before the file dialog.
        QCOMPARE(dialogs.boxes, QStringList{u"Save Changes?|"_s + saveQuestion});
    }

    void closingAnsweredNoKeepsTheEditInMemory() {
        Type(u"edit"_s);
        dialogs.answers = {Answer::No};

        window->close();

        // No refuses the file, not the edit: the text still goes to the state, with its line end
        // turned back into CR LF.
        QCOMPARE(state.macros[1].text, u"editText 1\r\n"_s);
        QCOMPARE(dialogs.boxes, QStringList{u"Save Changes|"_s + saveQuestion});
    }

    void pastedLineBreakInTheNameBecomesASpace() {
        MacroName()->setText(u"two\nlines"_s);
        Click(2);
        QCOMPARE(state.macros[1].name, u"two lines"_s);
    }
};

// Supplies a main that makes the application object and runs this one class.
QTEST_MAIN(tst_frmMacro)
#include "tst_frmmacro.moc"
