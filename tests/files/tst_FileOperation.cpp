/*
 * Checks what the user sees and what is left on disk when reading or writing a macro, prize or
 * settings file goes wrong. The tests pass a Kind to Save or Read, which run the real file code
 * against a RecordingFileUi. Its events list keeps pointer changes and message boxes in one
 * sequence, so comparing it whole checks their order too. The last test also caps the size of
 * written files, to make a save fail after it has begun.
 */
#include "FileSizeLimit.h"
#include "RecordingFileUi.h"
#include "files/MacroFile.h"
#include "files/PrizeFile.h"
#include "files/Settings.h"
#include "files/StoredSettings.h"
#include "game/host/StartupFiles.h"
#include "support/TestFiles.h"
#include "ui/shared/FileOperationUi.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind { Macro, Prize, Settings };

// A failure is expected to add its message after both entries, so the box appears once the pointer
// is back to default.
const QStringList kWithHourglass{u"pointer Hourglass"_s, u"pointer Default"_s};

// The file each kind works on in folder; the settings file's name is fixed.
QString FileIn(Kind kind, const QString& folder) {
    switch (kind) {
    case Kind::Macro:
        return QDir(folder).filePath(u"night.mac"_s);
    case Kind::Prize:
        return QDir(folder).filePath(u"prizes.txt"_s);
    case Kind::Settings:
        // Leaves the switch for the return below, so every path returns a name without a default
        // label that could hide a forgotten kind from compiler warnings.
        break;
    }
    return QDir(folder).filePath(u"quorvel.ini"_s);
}

// Tables long enough that any of the three files outgrows a small limit.
std::unique_ptr<StoredSettings> LongTables() {
    auto tables = std::make_unique<StoredSettings>();
    for (int n = 1; n <= kMacroCount; ++n)
        tables->macros[n] = {u"Macro %1"_s.arg(n), QString(200, u'x')};
    for (int n = 1; n <= kMaxMasterPrizes; ++n)
        tables->masterPrizes[n] = {u"A prize long enough to fill the file %1"_s.arg(n), u"D"_s};
    return tables;
}

// Each file as the program saves it: the editors' saves under the hourglass,
// the settings inside the unload step.
void Save(Kind kind, const QString& folder, StoredSettings& tables, RecordingFileUi& ui) {
    switch (kind) {
    case Kind::Macro:
        // WriteMacroFile is given only the tables, so the path has to be in them before the
        // operation runs.
        tables.macroFilePath = FileIn(kind, folder);
        ui.RunFileOperation([&] { return WriteMacroFile(tables); });
        return;
    case Kind::Prize:
        tables.prizeFilePath = FileIn(kind, folder);
        ui.RunFileOperation([&] { return WritePrizeFile(tables); });
        return;
    case Kind::Settings:
        // No RunFileOperation here, so no pointer events are recorded. The outcome is handed over
        // on success as well, which must show nothing.
        ui.ShowFileFailure(WriteSettings(tables, folder, QPoint(1, 1)));
        return;
    }
}

void Read(Kind kind, const QString& folder, StoredSettings& tables, RecordingFileUi& ui) {
    switch (kind) {
    case Kind::Macro:
        tables.macroFilePath = FileIn(kind, folder);
        ui.RunFileOperation([&] { return ReadMacroFile(tables); });
        return;
    case Kind::Prize:
        tables.prizeFilePath = FileIn(kind, folder);
        ui.RunFileOperation([&] { return ReadPrizeFile(tables); });
        return;
    case Kind::Settings:
        // ReadStartupFiles gets the ui and shows its own failure, so there is no outcome to pass
        // on here.
        ReadStartupFiles(tables, folder, ui);
        return;
    }
}

} // namespace

// Qt Test pairs each slot with its _data slot by name and runs it once per row, so the two must be
// renamed together.
class TestFileOperation : public QObject {
    Q_OBJECT

private slots:
    void helperBracketsAndReports_data();
    void helperBracketsAndReports();
    void failedReadIsReported_data();
    void failedReadIsReported();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void failedWriteLeavesOldFileWhole_data();
    void failedWriteLeavesOldFileWhole();
};

// Without the hourglass: an operation inside a step that sets the pointer
// itself, whose failure alone is shown.
void TestFileOperation::helperBracketsAndReports_data() {
    QTest::addColumn<bool>("hourglass");
    QTest::addColumn<FileError>("result");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("success") << true << FileError{} << kWithHourglass;
    QTest::newRow("failure") << true << FileError::DiskFull()
                             << kWithHourglass + QStringList{u"message Program Error"_s};
    QTest::newRow("own pointer, success") << false << FileError{} << QStringList{};
    QTest::newRow("own pointer, failure")
        << false << FileError::DiskFull() << QStringList{u"message Program Error"_s};
}

void TestFileOperation::helperBracketsAndReports() {
    QFETCH(bool, hourglass);
    QFETCH(FileError, result);
    QFETCH(QStringList, events);
    RecordingFileUi ui;
    int runs = 0;
    // Seeing any other events under the hourglass, this returns InvalidCall, an error no row
    // expects, so the comparison of outcome.error below fails.
    const auto operation = [&] {
        ++runs;
        // The pointer is already the hourglass while the operation works.
        if (hourglass && ui.events != QStringList{u"pointer Hourglass"_s})
            return FileOutcome{FileTask::Write, u"a.txt"_s, FileError::InvalidCall()};
        return FileOutcome{FileTask::Write, u"a.txt"_s, result};
    };
    FileOutcome outcome;
    if (hourglass) {
        outcome = RunFileOperation(ui, operation);
    } else {
        // The two steps a caller with its own pointer handling takes: run the operation, then show
        // only its failure.
        outcome = operation();
        ShowFileFailure(ui, outcome);
    }
    QCOMPARE(runs, 1);
    QCOMPARE(outcome.error, result);
    QCOMPARE(ui.events, events);
    // The events comparison above has already returned from the test if the message was absent, so
    // messages[0] exists here.
    if (result.IsError())
        QCOMPARE(ui.messages[0].text, u"Disk full\r\n61\r\nError with file a.txt"_s);
}

void TestFileOperation::failedReadIsReported_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("textBeforePath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hourglass");
    QTest::newRow("missing macro file")
        << Kind::Macro << QByteArray()
        << u"Error = 53\r\nFile not found\r\nProblem with Macro file.\r\n"_s
        << u"Problem with Macro File"_s << true;
    QTest::newRow("missing prize file")
        << Kind::Prize << QByteArray() << u"Error = 53\r\nFile not found\r\n"_s
        << u"Problem with Prize File"_s << true;
    // Mode=x puts text where a number is expected, which gives error 13. The title differs from
    // that of a failed settings save, which is "Program Error".
    QTest::newRow("bad settings file")
        << Kind::Settings << "[Settings]\r\nMode=x\r\n"_ba
        << u"Type mismatch\r\n13\r\nError with file "_s << u"Program Exiting"_s << false;
}

void TestFileOperation::failedReadIsReported() {
    QFETCH(Kind, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, textBeforePath);
    QFETCH(QString, title);
    QFETCH(bool, hourglass);
    QTemporaryDir dir;
    if (!content.isEmpty())
        WriteFile(FileIn(kind, dir.path()), content);
    RecordingFileUi ui;
    // The temporary tables live until the end of this statement, long enough because Read finishes
    // its work before returning.
    Read(kind, dir.path(), *std::make_unique<StoredSettings>(), ui);

    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, title);
    // A settings failure names the bare file, while macro and prize failures give the whole path.
    const QString shownName = kind == Kind::Settings ? u"quorvel.ini"_s : FileIn(kind, dir.path());
    QCOMPARE(ui.messages[0].text, textBeforePath + shownName);
    QCOMPARE(ui.events,
             (hourglass ? kWithHourglass : QStringList{}) + QStringList{u"message "_s + title});
}

void TestFileOperation::failedWriteIsReported_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("macro file") << Kind::Macro;
    QTest::newRow("prize file") << Kind::Prize;
    QTest::newRow("settings file") << Kind::Settings;
}

// Settings are written inside the unload step, which sets the pointer itself.
void TestFileOperation::failedWriteIsReported() {
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    // The folder is never created, so the save fails with error 76, path not found, and not with
    // 53, file not found.
    const QString folder = dir.filePath(u"no such folder"_s);
    RecordingFileUi ui;
    Save(kind, folder, *std::make_unique<StoredSettings>(), ui);

    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, u"Program Error"_s);
    const QString shownName = kind == Kind::Settings ? u"quorvel.ini"_s : FileIn(kind, folder);
    QCOMPARE(ui.messages[0].text, u"Path not found\r\n76\r\nError with file "_s + shownName);
    QCOMPARE(ui.events, (kind == Kind::Settings ? QStringList{} : kWithHourglass) +
                            QStringList{u"message Program Error"_s});
}

void TestFileOperation::failedWriteLeavesOldFileWhole_data() {
    // Shares the rows, so a kind added there is run by both tests.
    failedWriteIsReported_data();
}

void TestFileOperation::failedWriteLeavesOldFileWhole() {
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    const QString path = FileIn(kind, dir.path());
    // The same 48 bytes serve for all three kinds, as they are only compared with what is on disk
    // after the save.
    const QByteArray old = "[Settings]\r\nMode=1\r\n\r\n[Prizes]\r\n\"Old\",\"Mira\"\r\n\r\n";
    WriteFile(path, old);
    RecordingFileUi ui;
    {
        // The cap is 48 + 10 = 58 bytes, while a single macro text from LongTables already has 200
        // characters. It holds for the whole process, so the block ends it before the checks
        // below.
        const FileSizeLimit limit(old.size() + 10);
        Save(kind, dir.path(), *LongTables(), ui);
    }
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ReadFile(path), old);
    // A partly written file left beside the old one would show up as a second name in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

// No GUI application is needed, since RecordingFileUi takes the place of windows and message
// boxes.
QTEST_GUILESS_MAIN(TestFileOperation)
#include "tst_FileOperation.moc"
