#include "files/RecordingFileUi.h"
#include "files/SectionBytes.h"

#include "files/MacroFile.h"
#include "files/PrizeFile.h"
#include "files/Settings.h"
#include "files/StarterKit.h"
#include "game/host/StartupFiles.h"
#include "game/log/QuestionFile.h"
#include "game/model/GameState.h"
#include "ui/connect/FirstEvening.h"
#include "ui/main/frmQuorvel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quorvel;

namespace {

const StarterKit kKit{QStringLiteral(QUORVEL_STARTER_KIT)};

// A file that cannot be opened reads as empty, which HasOnlyCrLfLines turns down because it has no
// line end.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Windows-1252 with CR LF: no lone LF, no lone CR, and the last line ended.
bool HasOnlyCrLfLines(const QByteArray& bytes) {
    // Equal counts mean that each LF and each CR belongs to a pair: a\nb\r\n has two LFs but only
    // one pair, and fails.
    return bytes.endsWith("\r\n") && bytes.count('\n') == bytes.count("\r\n") &&
           bytes.count('\r') == bytes.count("\r\n");
}

QStringList QuestionFiles() {
    QStringList files;
    // entryList gives bare names, so the folder is put back in front of each.
    for (const QString& name :
         QDir(kKit.QuestionFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files))
        files << QDir(kKit.QuestionFolder()).filePath(name);
    return files;
}

} // namespace

// The starter kit, read as any host's files are: the question files by the
// game's reader, the macro and prize files by their readers, which write
// them back byte for byte.
class tst_StarterKit : public QObject {
    Q_OBJECT

private slots:
    void holdsThinkAlikeQuestions() {
        const QStringList files = QuestionFiles();
        QVERIFY(files.size() >= 3 && files.size() <= 4);
        for (const QString& path : files) {
            // A new state for each file, so that no question of the file before can stand in for
            // an absent one.
            auto state = std::make_unique<GameState>();
            const QuestionFileResult read = ReadQuestionFile(*state, path);
            QVERIFY2(!read.error.IsError(), qPrintable(path));
            // QCOMPARE wants the same type on both sides, hence the qint16.
            QCOMPARE(read.count, qint16(20));
            for (int question = 1; question <= 20; ++question)
                QVERIFY(state->questions[question].startsWith(QStringLiteral("Name ")));
            QVERIFY2(HasOnlyCrLfLines(Bytes(path)), qPrintable(path));
        }
    }

    void holdsTheMacrosOfAnEvening() {
        auto state = std::make_unique<GameState>();
        RecordingFileUi ui;
        state->macroFilePath = kKit.MacroFile();
        QVERIFY(!ui.RunFileOperation([&] { return ReadMacroFile(*state); }).IsError());
        QVERIFY(ui.messages.isEmpty());
        QString texts;
        int named = 0;
        for (int macro = 1; macro <= kMacroCount; ++macro) {
            if (state->macros[macro].text.isEmpty())
                continue;
            QVERIFY(!state->macros[macro].name.startsWith(QStringLiteral("Macro ")));
            ++named;
            // Joined, so that a code counts whichever macro holds it.
            texts += state->macros[macro].text;
        }
        QVERIFY(named >= 6);
        for (const char* code : {"%mode%", "%prizes%", "%host%"})
            QVERIFY2(texts.contains(QLatin1String(code)), code);
        const QByteArray file = Bytes(kKit.MacroFile());
        // Writing back what was read shows that the file is already in the writer's exact form,
        // with nothing in it that the reader passes over.
        QCOMPARE(WrittenBy(WriteMacroSections, *state), file);
        QVERIFY(HasOnlyCrLfLines(file));
    }

    void holdsPlacesAndRafflePrizes() {
        auto state = std::make_unique<GameState>();
        RecordingFileUi ui;
        state->prizeFilePath = kKit.PrizeFile();
        QVERIFY(!ui.RunFileOperation([&] { return ReadPrizeFile(*state); }).IsError());
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(state->gamePrizeCount >= 3);
        QVERIFY(state->rafflePrizeCount >= 2);
        QVERIFY(state->masterPrizeCount >= state->gamePrizeCount);
        QCOMPARE(state->currentRaffle, qint16(1));
        QCOMPARE(WrittenBy(WritePrizeSections, *state), Bytes(kKit.PrizeFile()));
    }

    // On the first start the kit becomes the host's own: the settings file
    // keeps it, so the next start reads the host's settings, not the kit.
    void becomesTheHostsOwnOnTheFirstStart() {
        QTemporaryDir folder;
        QVERIFY(IsFirstStart(folder.path()));
        auto first = std::make_unique<GameState>();
        RecordingFileUi ui;
        UseStarterKit(*first, kKit, [&ui](const FileOutcome& read) { ui.ShowFileFailure(read); });
        QVERIFY(ui.messages.isEmpty());
        // The kit's contents are taken over but not its paths, so the state does not name the
        // kit's files as the ones in use.
        QVERIFY(first->macroFilePath.isEmpty());
        QVERIFY(first->prizeFilePath.isEmpty());
        // The change tells the two sources apart: a next start that read the kit again would show
        // the kit's text in macro 1. Macro 2 is left alone and must come through the settings
        // unchanged.
        first->macros[1].text = QStringLiteral("My own welcome\r\n");
        ui.ShowFileFailure(WriteSettings(*first, folder.path(), {}));
        QVERIFY(!IsFirstStart(folder.path()));
        auto next = std::make_unique<GameState>();
        QVERIFY(ReadStartupFiles(*next, folder.path(), ui));
        QCOMPARE(next->macros[1].text, QStringLiteral("My own welcome\r\n"));
        QCOMPARE(next->macros[2].name, first->macros[2].name);
        QCOMPARE(next->gamePrizeCount, first->gamePrizeCount);
    }

    // The first Load dialog opens among the kit's questions, on the first
    // start only; the macros come from the kit then, and not after.
    void opensTheFirstLoadDialogAmongTheQuestions_data() {
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("first start") << true;
        QTest::newRow("later start") << false;
    }

    void opensTheFirstLoadDialogAmongTheQuestions() {
        QFETCH(bool, firstStart);
        auto state = std::make_unique<GameState>();
        frmQuorvel window;
        UseStarterKitOnFirstStart(firstStart, kKit, *state, window);
        QCOMPARE(!state->macros[1].name.isEmpty(), firstStart);
        QString openedIn;
        QTimer::singleShot(0, this, [&openedIn] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            openedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        window.ChooseFileToOpen(QStringLiteral("Questions (*.TXT) | *.txt"));
        QCOMPARE(openedIn == QDir(kKit.QuestionFolder()).absolutePath(), firstStart);
        // The kit's folder, which an installed program cannot write, is Load's alone.
        QCOMPARE(window.Folders().editors.StartFolder(), FileDialogFolder::DocumentsFolder());
        QCOMPARE(window.Folders().exports.StartFolder(), FileDialogFolder::DocumentsFolder());
    }

    // The build puts the kit beside the program, where an installed one is.
    void standsBesideTheProgram() {
        const StarterKit built = InstalledStarterKit(QCoreApplication::applicationDirPath());
        QVERIFY2(built.IsThere(), qPrintable(built.folder));
        QCOMPARE(Bytes(built.MacroFile()), Bytes(kKit.MacroFile()));
        QCOMPARE(Bytes(built.PrizeFile()), Bytes(kKit.PrizeFile()));
        // Shows that IsThere can say no, so that its yes above proves something.
        QVERIFY(!StarterKit{QStringLiteral("/nonexistent")}.IsThere());
    }
};

QTEST_MAIN(tst_StarterKit)
#include "tst_starter_kit.moc"
