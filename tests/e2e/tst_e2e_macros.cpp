#include "RoomTranscript.h"
#include "platform/RoomProcess.h"
#include "support/LiveProgram.h"
#include "support/ScriptedDialogs.h"

#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "macros/MacroButtons.h"
#include "ui/editors/frmMacro.h"
#include "ui/editors/frmSubs.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// The host writes a macro and a substitution in the editors, saves them,
// opens them again and posts the macro into the chat room stand-in.
class tst_e2e_macros : public QObject, LiveProgram {
    Q_OBJECT

    QTemporaryDir folder;
    RoomProcess room;
    std::unique_ptr<MacroButtons> macroButtons;
    ScriptedDialogs dialogs;

    QString MacroFile() const { return folder.filePath(u"quiz macros.txt"_s); }

    // The editors as the Edit menu opens them, with the test answering their
    // dialogs; some are given more before the dialog folder.
    template <class Editor, class... More> Editor* Open(const More&... more) {
        auto* editor =
            new Editor(state, more..., window->Folders().editors, window.get(), &dialogs);
        editor->show();
        return editor;
    }

private slots:
    void initTestCase() {
        QVERIFY(room.Start());
        qputenv("WADAPI_SOCKET", room.SocketPath().toUtf8());
        qputenv("WADAPI_TIMEOUT_MS", "2000");
        BuildProgram(folder.path());
        macroButtons = std::make_unique<MacroButtons>(state, *game, *window);
        window->AttachMacros(*macroButtons);
        StartProgram();
    }

    void cleanupTestCase() {
        macroButtons.reset();
        CloseProgram();
    }

    void editsSavesReopensAndPosts() {
        QWidget* editor = Open<frmMacro>();
        QTest::mouseClick(editor->findChild<QLineEdit*>(u"txtButton_7"_s), Qt::LeftButton);
        QTest::keyClicks(editor->findChild<QLineEdit*>(u"txtMacroName"_s), u"Greeting"_s);
        auto* text = editor->findChild<QPlainTextEdit*>(u"txtMacroText"_s);
        QTest::keyClicks(text, u"Welcome, I am %HOST%"_s);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, u"%sub3%"_s);
        QTest::keyClick(text, Qt::Key_F2, Qt::ShiftModifier);
        dialogs.filesToSave = {MacroFile()};
        editor->findChild<QAction*>(u"mnuSave"_s)->trigger();
        editor->close();

        QWidget* subs = Open<frmSubs>(game->ProgramFolder());
        QTest::keyClicks(subs->findChild<QLineEdit*>(u"txtSub_3"_s), u"Good luck at 20"_s);
        subs->close();

        // Another run of the program would read them from the file.
        state.macros[7] = {};
        state.substitutions[3].clear();
        editor = Open<frmMacro>();
        dialogs.filesToOpen = {MacroFile()};
        editor->findChild<QAction*>(u"mnuOpen"_s)->trigger();
        editor->close();
        QCOMPARE(state.macros[7].name, u"Greeting"_s);

        QTest::mouseClick(window->findChild<QPushButton*>(u"Command1_7"_s), Qt::LeftButton);

        const QStringList said = RoomTranscript(room.Transcript(), u"Quiz Master"_s).HostLines();
        QCOMPARE(said, (QStringList{u"Welcome, I am Me"_s, u"Good luck at 20°"_s}));
        const QString filter = u"Macro File (*.TXT)|*.txt|All Files (*.*)|*.*"_s;
        // The file names the empty macro 1 "Macro 1", so closing after Open offers to save.
        QCOMPARE(dialogs.boxes,
                 (QStringList{u"save|"_s + filter, u"open|"_s + filter,
                              u"Save Changes|Save changes to Macro file?"_s, u"unanswered"_s}));
    }
};

QTEST_MAIN(tst_e2e_macros)
#include "tst_e2e_macros.moc"
