/*
 * Checks the settings file from end to end: state is written to quorvel.ini in a temporary folder,
 * read back as at program start, and compared as bytes and as fields. Macros, substitutions and
 * prizes sit in the same file unless the settings name separate files for them. The Folder helper
 * joins the path, the reading and writing calls and a recording user interface, so a test can also
 * check which messages and pointer changes came up. Failures in the settings file make the read
 * return false, while a missing macro file is only reported.
 */
#include "RecordingFileUi.h"
#include "files/Settings.h"
#include "files/StoredSettings.h"
#include "game/host/StartupFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<StoredSettings> FreshState() {
    return std::make_unique<StoredSettings>();
}

// QUORVEL_FILES_DATA must be defined as a quoted string, because the compiler joins it with the
// slash into one literal.
QByteArray Fixture(const char* name) {
    return ReadFile(QStringLiteral(QUORVEL_FILES_DATA "/") + QLatin1String(name));
}

// One settings file in its own program folder.
struct Folder {
    // Deletes the folder and what is in it when the Folder is destroyed, so paths taken from it
    // are good only while the Folder lives.
    QTemporaryDir dir;
    RecordingFileUi ui;

    QString IniPath() const { return dir.filePath(u"quorvel.ini"_s); }
    void Put(const QByteArray& bytes) const { WriteFile(IniPath(), bytes); }
    bool Read(StoredSettings& state) { return ReadStartupFiles(state, dir.path(), ui); }
    // The window place written is the argument, not windowLeft and windowTop of the state. A
    // failed write is passed to ui, and the bytes returned are then whatever the path holds.
    QByteArray Write(const StoredSettings& state, QPoint place) {
        ui.ShowFileFailure(WriteSettings(state, dir.path(), place));
        return ReadFile(IniPath());
    }
};

// A failing QCOMPARE returns only from this function. The test is marked as failed, but the caller
// carries on with its next line.
void CompareTables(const StoredSettings& a, const StoredSettings& b) {
    QCOMPARE(a.answerMode, b.answerMode);
    QCOMPARE(a.delayLevel, b.delayLevel);
    QCOMPARE(a.windowLeft, b.windowLeft);
    QCOMPARE(a.windowTop, b.windowTop);
    QCOMPARE(a.stayOnTop, b.stayOnTop);
    QCOMPARE(a.macroFilePath, b.macroFilePath);
    QCOMPARE(a.prizeFilePath, b.prizeFilePath);
    QCOMPARE(a.substitutions, b.substitutions);
    for (int n = 1; n <= kMacroCount; ++n) {
        QCOMPARE(a.macros[n].name, b.macros[n].name);
        QCOMPARE(a.macros[n].text, b.macros[n].text);
    }
    QCOMPARE(a.masterPrizeCount, b.masterPrizeCount);
    QCOMPARE(a.gamePrizeCount, b.gamePrizeCount);
    QCOMPARE(a.rafflePrizeCount, b.rafflePrizeCount);
    for (int n = 1; n <= kMaxMasterPrizes; ++n) {
        QCOMPARE(a.masterPrizes[n].prize, b.masterPrizes[n].prize);
        QCOMPARE(a.masterPrizes[n].donor, b.masterPrizes[n].donor);
    }
    for (int n = 1; n <= kMaxPlaces; ++n) {
        QCOMPARE(a.gamePrizes[n].prize, b.gamePrizes[n].prize);
        QCOMPARE(a.rafflePrizes[n].prize, b.rafflePrizes[n].prize);
        QCOMPARE(a.rafflePrizes[n].donor, b.rafflePrizes[n].donor);
    }
}

} // namespace

// Each test makes its own Folder and state, so the tests can run alone or in any order.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void freshRunWritesEverySectionEmbedded();
    void hostedFileReadsAndWritesBackUnchanged();
    void filesSetWriteOnlyTheirNames();
    void noFileKeepsInitialValues();
    void keyValues_data();
    void keyValues();
    void headerAndKeysInAnyCase();
    void sectionWithoutOnTopLeavesItFalse();
    void badFilesEndTheProgram_data();
    void badFilesEndTheProgram();
    void readDoesNotWriteTheFile();
    void missingMacroFileGoesOn();
    void macroFileAndEmbeddedMacrosReadInFileOrder();
    void windowPlaceIsKeptTo16Bits();
};

void TestSettings::freshRunWritesEverySectionEmbedded() {
    Folder folder;
    auto state = FreshState();
    state->answerMode = 1; // first ESP

    QCOMPARE(folder.Write(*state, QPoint(1200, 900)), Fixture("fresh-run.ini"));
    QVERIFY(folder.ui.events.isEmpty());

    auto back = FreshState();
    QVERIFY(folder.Read(*back));
    // The place went into the file by way of the argument alone, so the expected state has to be
    // given it before the tables are compared.
    state->windowLeft = 1200;
    state->windowTop = 900;
    // A block without text reads back under its numbered name.
    for (int n = 1; n <= kMacroCount; ++n)
        state->macros[n].name = u"Macro %1"_s.arg(n);
    CompareTables(*back, *state);
    // The state read back now carries the numbered macro names, and writing it must still give the
    // same bytes: such a name doesn't turn an empty macro into one with content.
    QCOMPARE(folder.Write(*back, QPoint(1200, 900)), Fixture("fresh-run.ini"));
}

void TestSettings::hostedFileReadsAndWritesBackUnchanged() {
    Folder folder;
    folder.Put(Fixture("hosted.ini"));
    auto state = FreshState();

    QVERIFY(folder.Read(*state));
    QVERIFY(folder.ui.messages.isEmpty());
    QCOMPARE(state->answerMode, qint16(2));
    QCOMPARE(state->delayLevel, qint16(3));
    QCOMPARE(state->windowLeft, qint16(7800));
    QCOMPARE(state->windowTop, qint16(-120));
    QVERIFY(state->stayOnTop);
    QCOMPARE(state->substitutions[1], u"Caf\u00E9 Lounge"_s);
    QCOMPARE(state->substitutions[9], u"\u00B0 the end \u00B9"_s);
    QCOMPARE(state->macros[1].name, u"Welcome"_s);
    // The text keeps the CR LF of each line, the last one included, so a macro can be written back
    // line by line.
    QCOMPARE(state->macros[1].text, u"Welcome to %sub0%!\r\nAnswer by ESP to %host%.\r\n"_s);
    QCOMPARE(state->macros[2].name, u"Macro 2"_s);
    QCOMPARE(state->macros[40].text, u"Thanks for playing \u00B7\r\n"_s);
    QCOMPARE(state->masterPrizeCount, qint16(2));
    QCOMPARE(state->masterPrizes[2].prize, u"Two chairs, red"_s);
    QCOMPARE(state->masterPrizes[2].donor, u"Bo \u201CBig\u201D"_s);
    QCOMPARE(state->gamePrizeCount, qint16(1));
    QCOMPARE(state->rafflePrizeCount, qint16(2));
    QCOMPARE(state->currentRaffle, qint16(1));

    // Only the place that was just read gives the same bytes again, since Left and Top come from
    // this argument.
    QCOMPARE(folder.Write(*state, QPoint(7800, -120)), Fixture("hosted.ini"));
}

void TestSettings::filesSetWriteOnlyTheirNames() {
    Folder folder;
    auto state = FreshState();
    state->answerMode = 2; // last ESP
    state->delayLevel = 1;
    state->macroFilePath = u"C:\\Quiz\\night.mac"_s;
    state->prizeFilePath = u"C:\\Quiz\\prizes.txt"_s;
    // This macro is filled on purpose. With a macro file named, its text must stay out of the
    // settings file, or the macros would be kept in two places.
    state->macros[1] = {u"Dropped"_s, u"not embedded\r\n"_s};

    // The whole file is compared, so any embedded section would show. Numbers carry their sign
    // place and trailing space, while flags and paths follow the equals sign directly.
    QCOMPARE(folder.Write(*state, QPoint(7800, 2475)),
             "[Settings]\r\nMode= 2 \r\nDelay= 1 \r\nLeft= 7800 \r\nTop= 2475 \r\n"
             "OnTop=False\r\nMacroFile=C:\\Quiz\\night.mac\r\n"
             "PrizeFile=C:\\Quiz\\prizes.txt\r\n\r\n"_ba);
}

void TestSettings::noFileKeepsInitialValues() {
    Folder folder;
    auto state = FreshState();
    state->delayLevel = 2;
    // A missing settings file is the normal first start: the read succeeds, changes nothing and
    // shows nothing.
    QVERIFY(folder.Read(*state));
    QCOMPARE(state->delayLevel, qint16(2));
    QVERIFY(folder.ui.events.isEmpty());
}

void TestSettings::keyValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("mode");

    QTest::newRow("as written") << "Mode= 2 "_ba << 2;
    QTest::newRow("digit right behind") << "Mode=2"_ba << 2;
    // The character right behind the key is skipped whatever it is, so a colon does as well as an
    // equals sign.
    QTest::newRow("other separator") << "Mode:2"_ba << 2;
    // Goes through the same rounding as other numbers: an exact half goes to the even 2.
    QTest::newRow("fraction") << "Mode=2.5"_ba << 2;
    QTest::newRow("negative") << "Mode=-3"_ba << -3;
    QTest::newRow("unknown key passed over") << "Volume=11"_ba << 0;
}

void TestSettings::keyValues() {
    QFETCH(QByteArray, line);
    QFETCH(int, mode);
    Folder folder;
    folder.Put("[Settings]\r\n" + line + "\r\n\r\n");
    auto state = FreshState();
    // The row with the unknown key expects 0, not 9, which shows that a settings section clears
    // the mode before its keys are read.
    state->answerMode = 9;

    QVERIFY(folder.Read(*state));
    QCOMPARE(int(state->answerMode), mode);
}

void TestSettings::headerAndKeysInAnyCase() {
    Folder folder;
    // Empty file names count as no file: nothing is opened, so neither a message nor a pointer
    // change may be recorded.
    folder.Put("[SETTINGS] from an old install\r\nMODE= 3 \r\ndelay=1\r\nLeFt=15\r\nTOP=30\r\n"
               "ONTOP=true\r\nMACROFILE=\r\nprizefile=\r\n\r\n"_ba);
    auto state = FreshState();

    QVERIFY(folder.Read(*state));
    QCOMPARE(state->answerMode, qint16(3));
    QCOMPARE(state->delayLevel, qint16(1));
    QCOMPARE(state->windowLeft, qint16(15));
    QCOMPARE(state->windowTop, qint16(30));
    QVERIFY(state->stayOnTop);
    QVERIFY(folder.ui.events.isEmpty());
}

void TestSettings::sectionWithoutOnTopLeavesItFalse() {
    Folder folder;
    // The second section starts over instead of adding to the first. It names only Mode, so OnTop
    // falls back to false and Delay to 0.
    folder.Put("[Settings]\r\nOnTop=True\r\nDelay=3\r\n\r\n[Settings]\r\nMode=1\r\n\r\n"_ba);
    auto state = FreshState();

    QVERIFY(folder.Read(*state));
    QVERIFY(!state->stayOnTop);
    QCOMPARE(state->delayLevel, qint16(0));
    QCOMPARE(state->answerMode, qint16(1));
}

void TestSettings::badFilesEndTheProgram_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    const QString pastEnd = u"Input past end of file\r\n62\r\nError with file quorvel.ini"_s;
    const QString mismatch = u"Type mismatch\r\n13\r\nError with file quorvel.ini"_s;
    // The space is taken as the separator, which leaves "=2" as the value, and that is no number.
    QTest::newRow("space before the separator") << "[Settings]\r\nMode =2\r\n\r\n"_ba << mismatch;
    // An empty line has to close the section. Without it the reader asks for one more line, even
    // though each key line here is complete.
    QTest::newRow("ends after its key lines")
        << "[Settings]\r\nMode= 1 \r\nOnTop=False"_ba << pastEnd;
    QTest::newRow("not true or false") << "[Settings]\r\nOnTop=yes\r\n\r\n"_ba << mismatch;
    // 40000 is above 32767, the top of the 16-bit range, so the read fails instead of wrapping or
    // clamping.
    QTest::newRow("window beyond 16 bits") << "[Settings]\r\nLeft= 40000 \r\n\r\n"_ba
                                           << u"Overflow\r\n6\r\nError with file quorvel.ini"_s;
    QTest::newRow("embedded substitutions cut off")
        << "[Substitutions]\r\n%sub0%=a\r\n"_ba << pastEnd;
    // The complete macro blocks in these tests are followed by two empty lines; here the file ends
    // before them.
    QTest::newRow("embedded macro block cut off") << "[Macro 1]\r\nOne\r\ntext\r\n"_ba << pastEnd;
    // A header without its closing bracket gives error 5, not the type mismatch that a bad number
    // gives.
    QTest::newRow("embedded macro header without ]")
        << "[Macro 1\r\n"_ba
        << u"Invalid procedure call or argument\r\n5\r\nError with file quorvel.ini"_s;
}

void TestSettings::badFilesEndTheProgram() {
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    Folder folder;
    folder.Put(file);
    auto state = FreshState();

    // A false result together with exactly one message is the sign to end the program; the message
    // carries the error's text, its number and the file name, one to a line.
    QVERIFY(!folder.Read(*state));
    QCOMPARE(folder.ui.messages.size(), 1);
    QCOMPARE(folder.ui.messages[0].title, u"Program Exiting"_s);
    QCOMPARE(folder.ui.messages[0].text, text);
}

void TestSettings::readDoesNotWriteTheFile() {
    Folder folder;
    // The last key line has no line end and no empty line follows, so the read fails halfway
    // through the settings.
    const QByteArray bad = "[Settings]\r\nMode= 1 \r\nDelay= 2 ";
    folder.Put(bad);
    auto state = FreshState();

    QVERIFY(!folder.Read(*state));
    QCOMPARE(ReadFile(folder.IniPath()), bad);
    // The listing also catches a backup or temporary copy left beside the settings file.
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList{u"quorvel.ini"_s});
}

void TestSettings::missingMacroFileGoesOn() {
    Folder folder;
    const QString macroPath = folder.dir.filePath(u"gone.mac"_s);
    // OnTop comes behind the macro file's name, so finding it true shows that the rest of the
    // section was still read.
    folder.Put("[Settings]\r\nMode=2\r\nMacroFile=" + macroPath.toLatin1() +
               "\r\nOnTop=True\r\n\r\n");
    auto state = FreshState();

    QVERIFY(folder.Read(*state));
    QCOMPARE(folder.ui.messages.size(), 1);
    QCOMPARE(folder.ui.messages[0].title, u"Problem with Macro File"_s);
    // The path is kept although the file is gone, so the next write names it again and doesn't
    // embed the macros.
    QCOMPARE(state->macroFilePath, macroPath);
    QVERIFY(state->stayOnTop);

    const QByteArray written = folder.Write(*state, QPoint(10, 10));
    const QByteArray macroLine = "MacroFile=" + macroPath.toLatin1() + "\r\n";
    QVERIFY(written.contains(macroLine));
    QVERIFY(!written.contains("[Macro"));
    // Naming a macro file takes the substitutions out along with the macros. The prizes stay
    // embedded, since no prize file is named.
    QVERIFY(!written.contains("[Substitutions]"));
    QVERIFY(written.contains("[Prizes]"));
}

void TestSettings::macroFileAndEmbeddedMacrosReadInFileOrder() {
    Folder folder;
    const QString macroPath = folder.dir.filePath(u"night.mac"_s);
    WriteFile(macroPath, "[Macro 1]\r\nFromFile\r\none\r\n\r\n\r\n[Macro 2]\r\nFromFile\r\ntwo\r\n"
                         "\r\n\r\n[End Macros]\r\n\r\n"_ba);
    // Later text wins. Macro 1 is embedded first and then replaced from the macro file; macro 2
    // comes from that file and is then replaced by the block behind the settings.
    folder.Put("[Macro 1]\r\nEmbedded\r\nfirst\r\n\r\n\r\n[End Macros]\r\n\r\n"
               "[Settings]\r\nMacroFile=" +
               macroPath.toLatin1() +
               "\r\n\r\n[Macro 2]\r\nEmbedded\r\nlater\r\n\r\n\r\n[End Macros]\r\n\r\n");
    auto state = FreshState();

    QVERIFY(folder.Read(*state));
    QCOMPARE(state->macros[1].name, u"FromFile"_s);
    QCOMPARE(state->macros[2].name, u"Embedded"_s);
    // One pair for the macro file alone: reading the settings file itself doesn't change the
    // pointer.
    QCOMPARE(folder.ui.events, (QStringList{u"pointer Hourglass"_s, u"pointer Default"_s}));
}

void TestSettings::windowPlaceIsKeptTo16Bits() {
    Folder folder;
    auto state = FreshState();
    // Values outside 16 bits are clamped, not wrapped: 40000 becomes 32767, where wrapping would
    // give -25536. Written unclamped, 40000 would make the next read fail with an overflow.
    const QByteArray written = folder.Write(*state, QPoint(40000, -40000));
    QVERIFY(written.startsWith(
        "[Settings]\r\nMode= 0 \r\nDelay= 0 \r\nLeft= 32767 \r\nTop=-32768 \r\n"));

    auto back = FreshState();
    // Both limits must themselves be readable, so a window placed far off can't stop the next
    // start.
    QVERIFY(folder.Read(*back));
    QCOMPARE(back->windowLeft, qint16(32767));
    QCOMPARE(back->windowTop, qint16(-32768));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
