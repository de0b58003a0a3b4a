/*
 * Drives the macro substitutions window through real key events and checks both the shared game
 * state and the macro file on disk. Before each test, init fills a fresh state and opens a window
 * on it; cleanup then destroys that window. Typing is expected to change the state at once, while
 * the file checks come after the window closes. The temporary folder lasts for the whole run, so
 * files left by one test are visible to the next.
 */
#include "files/MacroFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include "game/model/GameState.h"
#include "ui/editors/frmSubs.h"
#include "ui/shared/FileDialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class tst_frmSubs : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString startFolder = QDir::currentPath();
    GameState state;
    ScriptedDialogs dialogs;
    FileDialogFolder dialogFolder;
    // Becomes null if the window is destroyed on closing, so the delete in cleanup is harmless
    // either way.
    QPointer<frmSubs> window;

    QLineEdit* Sub(int slot) {
        return window->findChild<QLineEdit*>(u"txtSub_"_s + QString::number(slot));
    }
    QString Untitled() const { return folder.filePath(u"untitled Macro.txt"_s); }

    void Open() {
        window = new frmSubs(state, folder.path(), dialogFolder, nullptr, &dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }

private slots:
    void init() {
        QVERIFY(QDir::setCurrent(folder.path()));
        // A previous test may have saved here, which would break the checks that no untitled file
        // exists.
        QFile::remove(Untitled());
        state = GameState{};
        state.substitutions[0] = u"zero"_s;
        state.substitutions[9] = u"nine"_s;
        state.macros[4] = {u"Four"_s, u"Say %sub0%\r\n"_s};
        Open();
    }
    void cleanup() {
        delete window;
        // Leaves the temporary folder before its removal, since some platforms refuse to delete
        // the current directory.
        QDir::setCurrent(startFolder);
    }

    void showsTheTenCodesAndTheirTexts() {
        QCOMPARE(window->windowTitle(), u"Macro Substitutions"_s);
        for (int slot = 0; slot < kSubstitutionCount; ++slot)
            QCOMPARE(window->findChild<QLabel*>(u"Label3_"_s + QString::number(slot))->text(),
                     QString(u"%sub"_s + QString::number(slot) + u'%'));
        QCOMPARE(Sub(0)->text(), u"zero"_s);
        QCOMPARE(Sub(9)->text(), u"nine"_s);
        QCOMPARE(Sub(5)->text(), QString());
    }

    void closingWithoutTypingWritesNothing() {
        QSignalSpy closed(window.data(), &frmSubs::closed);
        window->close();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(state.macroFilePath, QString());
        QVERIFY(!QFile::exists(Untitled()));
    }

    void eachKeystrokeIsStoredAtOnce() {
        QTest::keyClicks(Sub(3), u"abc"_s);
        QCOMPARE(state.substitutions[3], u"abc"_s);
        // clear() emits textChanged but not textEdited, so this also covers changes made without
        // typing.
        Sub(0)->clear();
        QCOMPARE(state.substitutions[0], QString());
    }

    void glyphKeysWorkInEveryBox() {
        QTest::keyClick(Sub(6), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(state.substitutions[6], u"´"_s);
    }

    void changeWithoutAFileCreatesTheUntitledFile() {
        QTest::keyClicks(Sub(2), u"two"_s);

        window->close();

        QCOMPARE(state.macroFilePath, Untitled());
        // Starts empty, so the values compared below can only have come from the file.
        GameState read;
        read.macroFilePath = Untitled();
        QVERIFY(!ReadMacroFile(read).IsError());
        QCOMPARE(read.substitutions[2], u"two"_s);
        QCOMPARE(read.substitutions[9], u"nine"_s);
        QCOMPARE(read.macros[4].text, u"Say %sub0%\r\n"_s);
    }

    void changeWithAFileRewritesIt() {
        // Set after the window opened, so a path captured at construction would fail this test.
        state.macroFilePath = folder.filePath(u"chosen.txt"_s);
        QTest::keyClicks(Sub(1), u"one"_s);

        window->close();

        QVERIFY(ReadFile(state.macroFilePath)
                    .startsWith("[Substitutions]\r\n%sub0%=zero\r\n"
                                "%sub1%=one\r\n"));
        QVERIFY(!QFile::exists(Untitled()));
    }
};

QTEST_MAIN(tst_frmSubs)
#include "tst_frmsubs.moc"
