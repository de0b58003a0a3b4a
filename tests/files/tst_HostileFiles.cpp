/*
 * Feeds broken, cut, binary and huge input to the macro, prize and settings readers and checks
 * that they end with an expected error number or none. Most tests run a section reader over bytes
 * in memory; the last one also goes through a real settings file and the startup code. Tables are
 * made fresh for each reading, except where one test piles several bad blocks onto the same tables
 * to show that nothing sticks.
 */
#include "RecordingFileUi.h"
#include "SectionBytes.h"
#include "files/LineReader.h"
#include "files/MacroFile.h"
#include "files/PrizeFile.h"
#include "files/SettingsFile.h"
#include "files/StoredSettings.h"
#include "game/host/StartupFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

FileError ReadAsSettings(const QByteArray& bytes, StoredSettings& state) {
    return ReadFrom(bytes, ReadSettingsSections, state);
}

FileError ReadAsMacros(const QByteArray& bytes, StoredSettings& state) {
    // ReadFrom takes its table type from the argument, so the cast picks the macro part. It is a
    // reference, so what is read lands in the caller's state.
    return ReadFrom(bytes, ReadMacroSections, static_cast<MacroTable&>(state));
}

QByteArray AllBytes() {
    QByteArray bytes;
    for (int round = 0; round < 4; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            bytes += char((byte * 37 + round) & 0xFF);
    }
    return bytes;
}

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(QUORVEL_FILES_DATA "/") + QLatin1String(name));
    // A fixture that can't be opened gives no bytes, so the caller has to check for that or its
    // loop would prove nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Files that people edit by hand come in any shape; every reader must end in
// its message or a clean read, and touch nothing outside its tables.
class TestHostileFiles : public QObject {
    Q_OBJECT

private slots:
    void macroReader_data();
    void macroReader();
    void outOfRangeBlocksTouchNoMacro();
    void binaryJunkIsPassedOver();
    void everyCutOfAFileEndsCleanly();
    void tenMegabyteLines();
};

void TestHostileFiles::macroReader_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("error");

    // 99999 doesn't fit 16 bits and overflows, error 6. The next row's 32767 does fit, and a block
    // above the table is passed over without an error.
    QTest::newRow("huge block number") << "[Macro 99999]\r\nName\r\n\r\n\r\n"_ba << 6;
    QTest::newRow("top of 16 bits") << "[Macro 32767]\r\nName\r\n\r\n"_ba << 0;
    QTest::newRow("just below 0") << "[Macro -1]\r\n"_ba << 9;
    QTest::newRow("header without ]") << "[Macro 12"_ba << 5;
    QTest::newRow("only a header") << "[macro 3]"_ba << 62;
    // Without an empty line the second header is just more text of macro 1, so the file ends
    // inside that text, error 62.
    QTest::newRow("missing empty lines")
        << "[Macro 1]\r\nOne\r\nfirst\r\n[Macro 2]\r\nTwo"_ba << 62;
    // The length is given because a plain C string would end at the NUL. The number then reads as
    // "1" and a NUL, a type mismatch.
    QTest::newRow("NUL bytes") << QByteArray("[Macro 1\0]\r\nx\r\n", 15) << 13;
}

void TestHostileFiles::macroReader() {
    QFETCH(QByteArray, file);
    QFETCH(int, error);
    QCOMPARE(ReadAsMacros(file, *std::make_unique<StoredSettings>()).number, error);
}

void TestHostileFiles::outOfRangeBlocksTouchNoMacro() {
    auto state = std::make_unique<StoredSettings>();
    for (const QByteArray& header : {"[Macro 41]"_ba, "[Macro 32767]"_ba, "[Macro -1]"_ba,
                                     "[Macro -32768]"_ba, "[Macro 99999]"_ba})
        ReadAsMacros(header + "\r\nIntruder\r\ntext\r\n\r\n\r\n[End Macros]\r\n\r\n", *state);
    for (const MacroEntry& macro : state->macros)
        QVERIFY(macro.name.isEmpty() && macro.text.isEmpty());
}

void TestHostileFiles::binaryJunkIsPassedOver() {
    auto state = std::make_unique<StoredSettings>();
    const QByteArray junk = AllBytes();
    QVERIFY(!ReadAsSettings(junk, *state).IsError());
    LineReader in(junk);
    ReadPrizeSections(in, *state);
    QCOMPARE(state->masterPrizeCount, qint16(0));
}

void TestHostileFiles::everyCutOfAFileEndsCleanly() {
    const QByteArray whole = Fixture("hosted.ini");
    QVERIFY(!whole.isEmpty());
    // Clean end, missing bracket, type mismatch and input past the end. A cut can fall inside a
    // header, a value or a section, so which of them appears depends on the size.
    const QList<int> known = {0, 5, 13, 62};
    // Runs from the empty file up to and including the whole one; a failing check prints the size
    // that caused it.
    for (qsizetype size = 0; size <= whole.size(); ++size) {
        auto state = std::make_unique<StoredSettings>();
        const FileError error = ReadAsSettings(whole.first(size), *state);
        QVERIFY2(known.contains(error.number), qPrintable(QString::number(size)));
        QVERIFY(state->masterPrizeCount <= kMaxMasterPrizes);
        QVERIFY(state->rafflePrizeCount <= kMaxRafflePrizes);
    }
}

void TestHostileFiles::tenMegabyteLines() {
    const QByteArray line(10 * 1024 * 1024, 'x');

    // The long line has no end and no empty line after it, so the macro's text is never complete.
    QCOMPARE(ReadAsMacros("[Macro 1]\r\nName\r\n" + line, *std::make_unique<StoredSettings>()),
             FileError::InputPastEnd());
    auto prizes = std::make_unique<StoredSettings>();
    LineReader in("[Prizes]\r\n" + line + ",donor\r\n");
    ReadPrizeSections(in, *prizes);
    QCOMPARE(prizes->masterPrizes[1].prize.size(), line.size());

    QTemporaryDir dir;
    QFile ini(dir.filePath(u"quorvel.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    const QByteArray digits(line.size(), '7');
    // The huge path makes the macro file fail to open, which is reported but doesn't stop the
    // reading. The digits then overflow Mode, which does: hence two messages in this order and a
    // false result.
    ini.write("[Settings]\r\nMacroFile=" + line + "\r\nMode=" + digits + "\r\n\r\n");
    ini.close();
    RecordingFileUi ui;
    auto state = std::make_unique<StoredSettings>();
    QVERIFY(!ReadStartupFiles(*state, dir.path(), ui));
    QCOMPARE(ui.messages.size(), 2);
    QCOMPARE(ui.messages[0].title, u"Problem with Macro File"_s);
    QCOMPARE(ui.messages[1].title, u"Program Exiting"_s);
    QCOMPARE(ui.messages[1].text, u"Overflow\r\n6\r\nError with file quorvel.ini"_s);
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_HostileFiles.moc"
