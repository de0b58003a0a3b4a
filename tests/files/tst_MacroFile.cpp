/*
 * Checks how macros and substitutions are turned into the sections of a text file and back. Most
 * tests run the section reader and writer on bytes in memory through ReadBytes and Written; the
 * last ones go through real files in a temporary folder, some inside RunFileOperation with a
 * RecordingFileUi that notes pointer changes and messages. Reading fills a table that already
 * exists, so many tests first plant old values to see what is replaced and what stays. Failures
 * come back as a FileError, compared by value or by number.
 */
#include "RecordingFileUi.h"
#include "SectionBytes.h"
#include "files/MacroFile.h"
#include "files/MacroTable.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<MacroTable> FreshState() {
    return std::make_unique<MacroTable>();
}

// Reads into the table as it stands, without clearing it, so a test can plant values beforehand
// and see which of them survive.
FileError ReadBytes(const QByteArray& bytes, MacroTable& state) {
    return ReadFrom(bytes, ReadMacroSections, state);
}

QByteArray Written(const MacroTable& state) {
    return WrittenBy(WriteMacroSections, state);
}

// The lines of block n as written, its header and empty line included.
QByteArray WrittenBlock(const MacroTable& state, int n) {
    const QByteArray bytes = Written(state);
    // Must match the written form exactly, with two spaces before the number and one behind it,
    // although the reader accepts looser headers.
    const QByteArray header = "[Macro  " + QByteArray::number(n) + " ]\r\n";
    const qsizetype start = bytes.indexOf(header);
    // The block ends at the line break just before the next line that starts with a bracket, and
    // the 2 added below keeps that break. For block 40 the next such line is [End Macros]. A text
    // with a line starting with a bracket would be cut short here.
    const qsizetype end = bytes.indexOf("\r\n[", start + header.size());
    return bytes.mid(start, end + 2 - start);
}

} // namespace

class TestMacroFile : public QObject {
    Q_OBJECT

private slots:
    void blockHeaders_data();
    void blockHeaders();
    void blockAbove40EndsTheRunAndALaterBlockIsReadAgain();
    void emptyNameLineGivesNumberedEmptyMacro();
    void lineAfterBlock40IsReadAndDropped();
    void blockZeroGoesToSlotZero();
    void filesChangeOnlyTheBlocksTheyHold();
    void substitutions();
    void readFailures_data();
    void readFailures();
    void qualifyingTexts_data();
    void qualifyingTexts();
    void emptyNameWithTextIsWrittenWithNumberedName();
    void textsSurviveWriteAndRead_data();
    void textsSurviveWriteAndRead();
    void writtenHeadersAndOrder();
    void fileRoundTrip();
    void emptyPathReadsNothing();
    void failureKeepsWhatWasRead();
    void handEditedFileReadsTheSameInEitherCoding_data();
    void handEditedFileReadsTheSameInEitherCoding();
};

// Each row must lead to slot 7. Letter case, spacing and text behind the bracket do not matter,
// and a fraction is rounded, so 6.5001 becomes 7.
void TestMacroFile::blockHeaders_data() {
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("as written") << "[Macro  7 ]"_ba;
    QTest::newRow("capitals") << "[MACRO 7]"_ba;
    QTest::newRow("no space") << "[macro7]"_ba;
    QTest::newRow("text behind") << "[Macro 7] greeting"_ba;
    QTest::newRow("fraction rounds") << "[Macro 6.5001]"_ba;
}

void TestMacroFile::blockHeaders() {
    QFETCH(QByteArray, header);
    auto state = FreshState();
    const QByteArray file = header + "\r\nHello\r\nHi all\r\n\r\n\r\n[End Macros]\r\n\r\n";

    QVERIFY(!ReadBytes(file, *state).IsError());
    QCOMPARE(state->macros[7].name, u"Hello"_s);
    QCOMPARE(state->macros[7].text, u"Hi all\r\n"_s);
}

// A number above 40 is no error: it ends the run of blocks, and reading goes on looking for the
// next header.
void TestMacroFile::blockAbove40EndsTheRunAndALaterBlockIsReadAgain() {
    auto state = FreshState();
    const QByteArray file = "[Macro 2]\r\nTwo\r\nsecond\r\n\r\n\r\n"
                            "[Macro 41]\r\nForty-one\r\n[Macro 9]\r\nhidden\r\n\r\n\r\n"
                            "[Macro 3]\r\nThree\r\nthird\r\n\r\n\r\n"
                            "[End Macros]\r\n\r\n";

    QVERIFY(!ReadBytes(file, *state).IsError());
    QCOMPARE(state->macros[2].name, u"Two"_s);
    QCOMPARE(state->macros[3].name, u"Three"_s);
    QCOMPARE(state->macros[3].text, u"third\r\n"_s);
    // The lines of block 41 are passed over, but a header among them starts
    // a new run.
    QCOMPARE(state->macros[9].name, u"hidden"_s);
    // Slot 40 is the neighbour of the refused block 41, so it would show a number that was clamped
    // instead of passed over.
    for (int n : {0, 1, 4, 40})
        QCOMPARE(state->macros[n].name, QString());
}

// An empty name line ends the block at once. The slot gets a name made from its number, its old
// text is cleared, and the line behind it is not taken as text.
void TestMacroFile::emptyNameLineGivesNumberedEmptyMacro() {
    auto state = FreshState();
    state->macros[7] = {u"Old"_s, u"old text\r\n"_s};
    QVERIFY(
        !ReadBytes("[Macro  7 ]\r\n\r\nstray\r\n\r\n[End Macros]\r\n\r\n"_ba, *state).IsError());
    QCOMPARE(state->macros[7].name, u"Macro 7"_s);
    QCOMPARE(state->macros[7].text, QString());
}

void TestMacroFile::lineAfterBlock40IsReadAndDropped() {
    auto state = FreshState();
    // Holds just one empty line, the one that ends the text. After block 40 the reader takes one
    // more line whatever it says, so each case below differs only in what stands there.
    const QByteArray block40 = "[Macro 40]\r\nLast\r\nbye\r\n\r\n";

    // The dropped line is the block's own empty line; a header behind it
    // starts a new run.
    QVERIFY(!ReadBytes(block40 + "\r\n[Macro 5]\r\nFive\r\n\r\n\r\n[End Macros]\r\n\r\n", *state)
                 .IsError());
    QCOMPARE(state->macros[40].name, u"Last"_s);
    QCOMPARE(state->macros[5].name, u"Five"_s);

    // Block 40 as the last line of the run: the header right behind it is
    // the dropped line.
    auto other = FreshState();
    QVERIFY(!ReadBytes(block40 + "[Macro 5]\r\nFive\r\n\r\n\r\n", *other).IsError());
    QCOMPARE(other->macros[5].name, QString());

    // With nothing behind block 40, the read of the line to be dropped runs past the end, although
    // the block itself is complete.
    QCOMPARE(ReadBytes(block40, *FreshState()), FileError::InputPastEnd());
}

// Slot 0 can be filled from a file, although the writer's blocks are numbered from 1. The short
// end line [end] also closes the run without an error.
void TestMacroFile::blockZeroGoesToSlotZero() {
    auto state = FreshState();
    QVERIFY(
        !ReadBytes("[Macro 0]\r\nZero\r\nnought\r\n\r\n\r\n[end]\r\n\r\n"_ba, *state).IsError());
    QCOMPARE(state->macros[0].name, u"Zero"_s);
}

// Reading merges into the table: slots without a block in the file stay as they were, and so do
// the substitutions when their section is absent.
void TestMacroFile::filesChangeOnlyTheBlocksTheyHold() {
    auto state = FreshState();
    state->macros[1] = {u"Kept"_s, u"kept\r\n"_s};
    state->substitutions[4] = u"stays"_s;
    QVERIFY(
        !ReadBytes("[Macro 2]\r\nNew\r\nnew\r\n\r\n\r\n[End Macros]\r\n\r\n"_ba, *state).IsError());
    QCOMPARE(state->macros[1].name, u"Kept"_s);
    QCOMPARE(state->macros[2].name, u"New"_s);
    QCOMPARE(state->substitutions[4], u"stays"_s);
}

void TestMacroFile::substitutions() {
    auto state = FreshState();
    state->substitutions[2] = u"old"_s;
    state->substitutions[3] = u"kept"_s;
    // A code has one digit and is followed by a separator, either = or a colon. Only that first
    // separator is cut off, so "first = one" keeps its own equals sign. An empty value overwrites
    // the old one, and the empty line ends the section, which is why slot 3 still holds "kept".
    const QByteArray file = "[SUBSTITUTIONS]\r\n"
                            "%sub0%=first = one\r\n"
                            "%SUB1%:capitals, other separator\r\n"
                            "%sub2%=\r\n"
                            "%sub10%=not a code\r\n"
                            "note\r\n"
                            "%sub9%\r\n"
                            "\r\n"
                            "%sub3%=after the section\r\n";

    QVERIFY(!ReadBytes(file, *state).IsError());
    QCOMPARE(state->substitutions[0], u"first = one"_s);
    QCOMPARE(state->substitutions[1], u"capitals, other separator"_s);
    QCOMPARE(state->substitutions[2], QString());
    QCOMPARE(state->substitutions[3], u"kept"_s);
    QCOMPARE(state->substitutions[9], QString());
    QCOMPARE(state->substitutions[10], QString());
}

void TestMacroFile::readFailures_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("error");

    // 62 is the number of FileError::InputPastEnd(). The section must be closed by an empty line;
    // the end of the file does not close it.
    QTest::newRow("end inside substitutions") << "[Substitutions]\r\n%sub0%=a\r\n"_ba << 62;
    QTest::newRow("end at the name line") << "[Macro 3]\r\n"_ba << 62;
    QTest::newRow("end inside a text") << "[Macro 3]\r\nName\r\ntext\r\n"_ba << 62;
    QTest::newRow("end right after a block") << "[Macro 3]\r\nName\r\ntext\r\n\r\n"_ba << 62;
    // Even the end line needs a line behind it, which is why the complete files in these tests
    // finish with an empty one.
    QTest::newRow("end right after the end line") << "[Macro 3]\r\n\r\n[End Macros]\r\n"_ba << 62;
    QTest::newRow("header without ]") << "[Macro 3\r\nName\r\n\r\n\r\n"_ba << 5;
    QTest::newRow("no number") << "[Macro]\r\nName\r\n\r\n\r\n"_ba << 13;
    // The header is recognised by its beginning, so [Macros] counts as a block header and then
    // fails because "s" is no number.
    QTest::newRow("word for number") << "[Macros]\r\n"_ba << 13;
    // 99999 exceeds the 16-bit maximum of 32767 and fails, unlike 41, which is merely passed over.
    QTest::newRow("beyond 16 bits") << "[Macro 99999]\r\nName\r\n\r\n\r\n"_ba << 6;
    QTest::newRow("below 0") << "[Macro -1]\r\nName\r\n\r\n\r\n"_ba << 9;
    // The lowest 16-bit value still fits, so it fails in the same way as -1 and not as a number
    // that is too large.
    QTest::newRow("most negative") << "[Macro -32768]\r\n\r\n\r\n"_ba << 9;
}

void TestMacroFile::readFailures() {
    QFETCH(QByteArray, file);
    QFETCH(int, error);
    QCOMPARE(ReadBytes(file, *FreshState()).number, error);
}

// A text that is empty, a single space or starts with a control character does not qualify. Its
// block is then written as header and empty line only, and the name Five is left out as well.
void TestMacroFile::qualifyingTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("block");

    const QByteArray bare = "[Macro  5 ]\r\n\r\n";
    QTest::newRow("empty") << QString() << bare;
    QTest::newRow("one space") << u" "_s << bare;
    QTest::newRow("starts with a line break") << u"\r\nhi"_s << bare;
    QTest::newRow("starts with a tab") << u"\thi"_s << bare;
    QTest::newRow("two spaces") << u"  "_s << "[Macro  5 ]\r\nFive\r\n  \r\n\r\n"_ba;
    QTest::newRow("space and text") << u" hi"_s << "[Macro  5 ]\r\nFive\r\n hi\r\n\r\n"_ba;
    QTest::newRow("editor text") << u"one\r\ntwo"_s
                                 << "[Macro  5 ]\r\nFive\r\none\r\ntwo\r\n\r\n"_ba;
    // The writer puts a line break and an empty line behind the text. One that already ends with a
    // break therefore gets two empty lines, where the editor text above gets one.
    QTest::newRow("read text") << u"one\r\n"_s << "[Macro  5 ]\r\nFive\r\none\r\n\r\n\r\n"_ba;
}

void TestMacroFile::qualifyingTexts() {
    QFETCH(QString, text);
    QFETCH(QByteArray, block);
    auto state = FreshState();
    state->macros[5] = {u"Five"_s, text};
    QCOMPARE(WrittenBlock(*state, 5), block);
}

// An empty name line would make the reader take the macro as empty and lose its text, so the
// writer puts the numbered name there.
void TestMacroFile::emptyNameWithTextIsWrittenWithNumberedName() {
    auto state = FreshState();
    state->macros[9] = {QString(), u"Hello\r\n"_s};
    QCOMPARE(WrittenBlock(*state, 9), "[Macro  9 ]\r\nMacro 9\r\nHello\r\n\r\n\r\n"_ba);

    auto back = FreshState();
    QVERIFY(!ReadBytes(Written(*state), *back).IsError());
    QCOMPARE(back->macros[9].name, u"Macro 9"_s);
    QCOMPARE(back->macros[9].text, u"Hello\r\n"_s);
}

void TestMacroFile::textsSurviveWriteAndRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    // A text that already ends with CR LF gains no empty line.
    QTest::newRow("final line break")
        << u"Line one\r\nLine two\r\n"_s << u"Line one\r\nLine two\r\n"_s;
    // Reading ends each text line with CR LF, so the missing final break is added on the first
    // round trip.
    QTest::newRow("typed without final break")
        << u"Line one\r\nLine two"_s << u"Line one\r\nLine two\r\n"_s;
    // Once the name line is read, lines are text until an empty one, so a line that looks like a
    // header neither starts a block nor ends the run.
    QTest::newRow("header-like line inside")
        << u"[Macro 3]\r\n[End]\r\n"_s << u"[Macro 3]\r\n[End]\r\n"_s;
    QTest::newRow("code page glyphs")
        << u"\u00B0\u00B9 \u20AC\r\n"_s << u"\u00B0\u00B9 \u20AC\r\n"_s;
}

void TestMacroFile::textsSurviveWriteAndRead() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    auto state = FreshState();
    state->macros[12] = {u"Twelve"_s, text};

    auto back = FreshState();
    QVERIFY(!ReadBytes(Written(*state), *back).IsError());
    QCOMPARE(back->macros[12].text, readBack);
    // The first round trip may add a final line break, but from then on nothing may change: a
    // second one has to give the same bytes.
    auto again = FreshState();
    QVERIFY(!ReadBytes(Written(*back), *again).IsError());
    QCOMPARE(Written(*again), Written(*back));
}

// Empty slots are written too, so the file has a fixed frame of ten substitution lines and forty
// blocks, whatever the table holds.
void TestMacroFile::writtenHeadersAndOrder() {
    auto state = FreshState();
    state->substitutions[0] = u"zero"_s;
    state->substitutions[9] = u"nine"_s;
    const QByteArray bytes = Written(*state);

    QVERIFY(bytes.startsWith("[Substitutions]\r\n%sub0%=zero\r\n%sub1%=\r\n"));
    QVERIFY(bytes.contains("%sub8%=\r\n%sub9%=nine\r\n\r\n[Macro  1 ]\r\n\r\n[Macro  2 ]\r\n"));
    QVERIFY(bytes.endsWith("[Macro  39 ]\r\n\r\n[Macro  40 ]\r\n\r\n[End Macros]\r\n\r\n"));
    // The trailing space in the pattern keeps [End Macros] out of the count.
    QCOMPARE(bytes.count("[Macro "), 40);
}

void TestMacroFile::fileRoundTrip() {
    QTemporaryDir dir;
    auto state = FreshState();
    state->macroFilePath = dir.filePath(u"night.txt"_s);
    for (int n = 1; n <= kMacroCount; ++n)
        state->macros[n] = {u"Name %1"_s.arg(n), u"Text %1\r\nline two\r\n"_s.arg(n)};
    for (int slot = 0; slot < kSubstitutionCount; ++slot)
        state->substitutions[slot] = u"sub %1"_s.arg(slot);
    RecordingFileUi ui;

    QVERIFY(!RunFileOperation(ui, [&] { return WriteMacroFile(*state); }).IsError());
    auto back = FreshState();
    back->macroFilePath = state->macroFilePath;
    QVERIFY(!RunFileOperation(ui, [&] { return ReadMacroFile(*back); }).IsError());

    QCOMPARE(ui.messages.size(), 0);
    // Each of the two operations sets the hourglass and then restores the pointer, so four events
    // in this order show that neither left it changed.
    QCOMPARE(ui.events, (QStringList{u"pointer Hourglass"_s, u"pointer Default"_s,
                                     u"pointer Hourglass"_s, u"pointer Default"_s}));
    for (int n = 1; n <= kMacroCount; ++n) {
        QCOMPARE(back->macros[n].name, state->macros[n].name);
        QCOMPARE(back->macros[n].text, state->macros[n].text);
    }
    QCOMPARE(back->substitutions, state->substitutions);
}

// Nothing is shown for it either: the settings file names no file to open
// for an empty path (tst_Settings).
void TestMacroFile::emptyPathReadsNothing() {
    auto state = FreshState();
    QVERIFY(!ReadMacroFile(*state).IsError());
}

void TestMacroFile::failureKeepsWhatWasRead() {
    QTemporaryDir dir;
    auto state = FreshState();
    state->macroFilePath = dir.filePath(u"cut.txt"_s);
    state->macros[2] = {u"Before"_s, u"before\r\n"_s};
    // Block 1 is complete, but the file ends inside the text of block 2. What was read before the
    // failure is not undone, yet a slot is changed only once its block is complete, so slot 2
    // keeps "Before".
    WriteFile(state->macroFilePath,
              "[Macro 1]\r\nOne\r\nfirst\r\n\r\n\r\n[Macro 2]\r\nTwo\r\ncut"_ba);
    RecordingFileUi ui;

    QCOMPARE(RunFileOperation(ui, [&] { return ReadMacroFile(*state); }).error,
             FileError::InputPastEnd());
    QCOMPARE(state->macros[1].name, u"One"_s);
    QCOMPARE(state->macros[2].name, u"Before"_s);
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages[0].text.startsWith(u"Error = 62\r\nInput past end of file\r\n"_s));
}

// A host's editor may save the file as UTF-8; the program writes it back as
// Windows-1252, as earlier installs did.
void TestMacroFile::handEditedFileReadsTheSameInEitherCoding_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("Windows-1252") << "Caf\xE9 \x80"_ba
                                  << "\x93Quiz\x94 time"_ba << QByteArray();
    QTest::newRow("UTF-8") << "Caf\xC3\xA9 \xE2\x82\xAC"_ba
                           << "\xE2\x80\x9CQuiz\xE2\x80\x9D time"_ba << QByteArray();
    QTest::newRow("UTF-8 with a byte order mark") << "Caf\xC3\xA9 \xE2\x82\xAC"_ba
                                                  << "\xE2\x80\x9CQuiz\xE2\x80\x9D time"_ba
                                                  << "\xEF\xBB\xBF"_ba;
}

void TestMacroFile::handEditedFileReadsTheSameInEitherCoding() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    auto state = FreshState();
    state->macroFilePath = dir.filePath(u"edited.txt"_s);
    WriteFile(state->macroFilePath,
              before + "[Macro 1]\r\n" + name + "\r\n" + text + "\r\n\r\n[End Macros]\r\n\r\n");

    QVERIFY(!ReadMacroFile(*state).IsError());
    QCOMPARE(state->macros[1].name, u"Caf\u00E9 \u20AC"_s);
    QCOMPARE(state->macros[1].text, u"\u201CQuiz\u201D time\r\n"_s);
    QVERIFY(!WriteMacroFile(*state).IsError());
    // Whatever coding was read, the bytes written back are Windows-1252, so a file that came as
    // UTF-8 changes its coding on the first save.
    QVERIFY(ReadFile(state->macroFilePath).contains("\r\nCaf\xE9 \x80\r\n\x93Quiz\x94 time\r\n"));
}

// These tests run with a QCoreApplication only, so nothing in them may need a window. The moc file
// has to be included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestMacroFile)
#include "tst_MacroFile.moc"
