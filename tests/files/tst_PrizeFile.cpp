/*
 * Checks how the master, game and raffle prize lists are written as quoted, comma-separated lines
 * under three section headers and read back. Most tests work on bytes in memory through ReadBytes
 * and Written, and the last two use files in a temporary folder. Entries fill a list from slot 1
 * on, and reading sets its count. Writing goes by the texts in the slots and not by that count, so
 * tests may fill slots without setting one.
 */
#include "RecordingFileUi.h"
#include "SectionBytes.h"
#include "files/PrizeFile.h"
#include "files/PrizeLists.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<PrizeLists> FreshState() {
    return std::make_unique<PrizeLists>();
}

// Hands on no result: the tests that use it judge the reading by the lists, counts and current
// raffle alone.
void ReadBytes(const QByteArray& bytes, PrizeLists& state) {
    ReadFrom(bytes, ReadPrizeSections, state);
}

QByteArray Written(const PrizeLists& state) {
    return WrittenBy(WritePrizeSections, state);
}

// Builds numbered entries without any closing line, so that the caller decides how the list ends.
// Entries(2, "Place") gives the prizes "Place 1" and "Place 2", both with the donor "Donor".
QByteArray Entries(int count, const char* name) {
    QByteArray lines;
    for (int n = 1; n <= count; ++n)
        lines += "\"" + QByteArray(name) + " " + QByteArray::number(n) + "\",\"Donor\"\r\n";
    return lines;
}

} // namespace

class TestPrizeFile : public QObject {
    Q_OBJECT

private slots:
    void entryFields_data();
    void entryFields();
    void fullMasterListPassesOverItsEmptyEntry();
    void raffleListSetsCurrentRaffle_data();
    void raffleListSetsCurrentRaffle();
    void emptyEntryEndsAListAndEmptiesItsSlot();
    void slotsBehindTheEntriesKeepTheirTexts();
    void headersInAnyCaseAndOtherLinesPassedOver();
    void emptyListsAreWrittenAsTheirFrame();
    void qualifyingSlots_data();
    void qualifyingSlots();
    void quoteInsideATextBecomesAnApostrophe();
    void everyQualifyingSlotIsWrittenWhateverTheCount();
    void fileRoundTrip();
    void handEditedFileReadsTheSameInEitherCoding_data();
    void handEditedFileReadsTheSameInEitherCoding();
};

void TestPrizeFile::entryFields_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("prize");
    QTest::addColumn<QString>("donor");

    QTest::newRow("as written") << "\"Hat\",\"Mira\""_ba << u"Hat"_s << u"Mira"_s;
    QTest::newRow("comma inside quotes")
        << "\"Chairs, red\",\"Bo\""_ba << u"Chairs, red"_s << u"Bo"_s;
    // Quotes protect the spaces inside them; a field without quotes is trimmed, as the next row
    // shows.
    QTest::newRow("spaces inside quotes kept")
        << "\" Hat \",\"Mira\""_ba << u" Hat "_s << u"Mira"_s;
    QTest::newRow("no quotes, trimmed") << "  Hat ,  Mira  "_ba << u"Hat"_s << u"Mira"_s;
    QTest::newRow("spaces around quotes") << "  \"Hat\"  ,  \"Mira\"  "_ba << u"Hat"_s << u"Mira"_s;
    QTest::newRow("prize only") << "\"Hat\""_ba << u"Hat"_s << QString();
    QTest::newRow("extra fields dropped") << "Hat,Mira,Zed"_ba << u"Hat"_s << u"Mira"_s;
    // Whatever stands between the closing quote and the comma is dropped, and the donor is still
    // found behind that comma.
    QTest::newRow("junk behind a quote") << "\"Hat\" big,\"Mira\""_ba << u"Hat"_s << u"Mira"_s;
    // Without a closing quote the field runs to the end of the line and takes the comma with it,
    // so no donor is left.
    QTest::newRow("unclosed quote") << "\"Hat, Mira"_ba << u"Hat, Mira"_s << QString();
    QTest::newRow("code page text")
        << "\"Caf\xE9 \x80\",\"\x93Z\x94\""_ba << u"Caf\u00E9 \u20AC"_s << u"\u201CZ\u201D"_s;
}

void TestPrizeFile::entryFields() {
    QFETCH(QByteArray, line);
    QFETCH(QString, prize);
    QFETCH(QString, donor);
    auto state = FreshState();

    // The file ends right behind the entry, without an empty line, and the entry still counts.
    ReadBytes("[Prizes]\r\n" + line + "\r\n", *state);
    QCOMPARE(state->masterPrizeCount, qint16(1));
    QCOMPARE(state->masterPrizes[1].prize, prize);
    QCOMPARE(state->masterPrizes[1].donor, donor);
}

// The master list holds 50 entries and stops being read when full, so the empty entry behind them
// is never needed as its end. It must be passed over as a loose line, without using a slot or
// hiding the [Game Prizes] header.
void TestPrizeFile::fullMasterListPassesOverItsEmptyEntry() {
    auto state = FreshState();
    ReadBytes("[Prizes]\r\n" + Entries(50, "Prize") + "\"\",\"\"\r\n\r\n[Game Prizes]\r\n" +
                  Entries(2, "Place") + "\"\",\"\"\r\n\r\n",
              *state);
    QCOMPARE(state->masterPrizeCount, qint16(50));
    QCOMPARE(state->masterPrizes[50].prize, u"Prize 50"_s);
    QCOMPARE(state->gamePrizeCount, qint16(2));
    QCOMPARE(state->gamePrizes[2].prize, u"Place 2"_s);
}

// The current raffle is set to 1 only if the list has at least one entry and is ended by an empty
// line. A list that stops at its capacity of 10 or at the end of the file leaves it alone, and so
// does an empty list.
void TestPrizeFile::raffleListSetsCurrentRaffle_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("currentRaffle");

    QTest::newRow("3 ended by the empty line") << Entries(3, "Raffle") + "\r\n" << 3 << 1;
    QTest::newRow("10 stop at the capacity") << Entries(10, "Raffle") + "\r\n" << 10 << 5;
    QTest::newRow("3 ended by the file's end") << Entries(3, "Raffle") << 3 << 5;
    QTest::newRow("none") << "\r\n"_ba << 0 << 5;
    QTest::newRow("header is the last line") << QByteArray() << 0 << 5;
}

void TestPrizeFile::raffleListSetsCurrentRaffle() {
    QFETCH(QByteArray, section);
    QFETCH(int, count);
    QFETCH(int, currentRaffle);
    auto state = FreshState();
    // A value other than 1, so that a raffle left alone can be told from one that was set.
    state->currentRaffle = 5;

    ReadBytes("[Raffle Prizes]\r\n" + section, *state);
    QCOMPARE(int(state->rafflePrizeCount), count);
    QCOMPARE(int(state->currentRaffle), currentRaffle);
}

// The entry that ends the list is itself stored: slot 2 loses its old prize and donor but is not
// counted. The entry behind it no longer belongs to the list, so slot 3 stays empty.
void TestPrizeFile::emptyEntryEndsAListAndEmptiesItsSlot() {
    auto state = FreshState();
    state->gamePrizes[2] = {u"Old"_s, u"Donor"_s};
    ReadBytes("[Game Prizes]\r\n\"Hat\",\"Mira\"\r\n\"\",\"\"\r\n\"Stray\",\"X\"\r\n"_ba, *state);
    QCOMPARE(state->gamePrizeCount, qint16(1));
    QCOMPARE(state->gamePrizes[2].prize, QString());
    QCOMPARE(state->gamePrizes[2].donor, QString());
    QCOMPARE(state->gamePrizes[3].prize, QString());
}

// Reading does not clear the rest of a list. The count falls from 3 to 1 while slot 3 keeps its
// text, so the count, not the texts, tells how many entries were read.
void TestPrizeFile::slotsBehindTheEntriesKeepTheirTexts() {
    auto state = FreshState();
    state->masterPrizes[3] = {u"Kept"_s, u"Donor"_s};
    state->masterPrizeCount = 3;
    ReadBytes("[Prizes]\r\n\"Hat\",\"Mira\"\r\n\r\n"_ba, *state);
    QCOMPARE(state->masterPrizeCount, qint16(1));
    QCOMPARE(state->masterPrizes[3].prize, u"Kept"_s);
}

// An entry belongs to a list only while that list's section is being read. Those before the first
// header or under an unknown one are skipped, and text behind a header's bracket does no harm.
void TestPrizeFile::headersInAnyCaseAndOtherLinesPassedOver() {
    auto state = FreshState();
    ReadBytes("\"Loose\",\"Line\"\r\n[PRIZES]\r\n\"Hat\",\"Mira\"\r\n\r\n"
              "[Other]\r\n\"Not\",\"Mine\"\r\n"
              "[game prizes] by place\r\n\"Cup\",\"Bo\"\r\n\r\n"_ba,
              *state);
    QCOMPARE(state->masterPrizeCount, qint16(1));
    QCOMPARE(state->masterPrizes[1].prize, u"Hat"_s);
    QCOMPARE(state->gamePrizeCount, qint16(1));
    QCOMPARE(state->gamePrizes[1].prize, u"Cup"_s);
}

// The master and game lists are closed by an empty entry and an empty line, but the raffle list by
// the empty line alone. Reading this frame back gives three counts of 0 and leaves the current
// raffle at 4.
void TestPrizeFile::emptyListsAreWrittenAsTheirFrame() {
    auto state = FreshState();
    const QByteArray bytes = Written(*state);
    QCOMPARE(bytes, "[Prizes]\r\n\"\",\"\"\r\n\r\n[Game Prizes]\r\n\"\",\"\"\r\n\r\n"
                    "[Raffle Prizes]\r\n\r\n"_ba);

    auto back = FreshState();
    back->currentRaffle = 4;
    ReadBytes(bytes, *back);
    QCOMPARE(back->masterPrizeCount, qint16(0));
    QCOMPARE(back->gamePrizeCount, qint16(0));
    QCOMPARE(back->rafflePrizeCount, qint16(0));
    QCOMPARE(back->currentRaffle, qint16(4));
}

// The prize alone decides whether a slot is written: it must be neither empty nor a single space,
// nor start with a control character. The donor is set in every row and never makes up for it.
void TestPrizeFile::qualifyingSlots_data() {
    QTest::addColumn<QString>("prize");
    QTest::addColumn<bool>("written");

    QTest::newRow("empty, whatever the donor") << QString() << false;
    QTest::newRow("one space") << u" "_s << false;
    QTest::newRow("control character first") << u"\tHat"_s << false;
    QTest::newRow("space and text") << u" Hat"_s << true;
    QTest::newRow("plain") << u"Hat"_s << true;
}

void TestPrizeFile::qualifyingSlots() {
    QFETCH(QString, prize);
    QFETCH(bool, written);
    auto state = FreshState();
    state->gamePrizes[1] = {prize, u"Mira"_s};

    const QByteArray line = "\"" + prize.toLatin1() + "\",\"Mira\"\r\n";
    // The entry has to follow its header directly; a slot that does not qualify leaves the closing
    // empty entry in that place.
    const QByteArray section = "[Game Prizes]\r\n" + line;
    QCOMPARE(Written(*state).contains(section), written);
}

// A quote inside a field would end it early on reading, and "The "Big" Hat" would come back as
// "The " only. The writer therefore replaces it with an apostrophe, and reading does not turn it
// back.
void TestPrizeFile::quoteInsideATextBecomesAnApostrophe() {
    auto state = FreshState();
    state->masterPrizes[1] = {u"The \"Big\" Hat"_s, u"Bo \"B\""_s};
    QVERIFY(Written(*state).contains("\"The 'Big' Hat\",\"Bo 'B'\"\r\n"));

    auto back = FreshState();
    ReadBytes(Written(*state), *back);
    QCOMPARE(back->masterPrizeCount, qint16(1));
    QCOMPARE(back->masterPrizes[1].prize, u"The 'Big' Hat"_s);
    QCOMPARE(back->masterPrizes[1].donor, u"Bo 'B'"_s);
}

// Slots 2 and 7 are written although the count is 0, and on adjoining lines. The gaps are not
// kept: on reading, these two entries would land in slots 1 and 2. A missing donor is written as
// an empty field.
void TestPrizeFile::everyQualifyingSlotIsWrittenWhateverTheCount() {
    auto state = FreshState();
    state->rafflePrizes[2] = {u"Lamp"_s, QString()};
    state->rafflePrizes[7] = {u"Rug"_s, u"Anon"_s};
    state->rafflePrizeCount = 0;
    QVERIFY(
        Written(*state).endsWith("[Raffle Prizes]\r\n\"Lamp\",\"\"\r\n\"Rug\",\"Anon\"\r\n\r\n"));
}

void TestPrizeFile::fileRoundTrip() {
    QTemporaryDir dir;
    auto state = FreshState();
    state->prizeFilePath = dir.filePath(u"prizes.txt"_s);
    // The comma in each prize makes the trip depend on the quotes; without them ", boxed" would be
    // read as the donor.
    for (int n = 1; n <= kMaxMasterPrizes; ++n)
        state->masterPrizes[n] = {u"Prize %1, boxed"_s.arg(n), u"Donor %1"_s.arg(n)};
    for (int n = 1; n <= kMaxPlaces; ++n)
        state->gamePrizes[n] = {u"Place %1"_s.arg(n), QString()};
    // Three entries stay below the capacity of 10, so the list ends at its empty line and the
    // current raffle becomes 1 in the table read back.
    for (int n = 1; n <= 3; ++n)
        state->rafflePrizes[n] = {u"Raffle %1"_s.arg(n), u"Me"_s};
    RecordingFileUi ui;

    QVERIFY(!RunFileOperation(ui, [&] { return WritePrizeFile(*state); }).IsError());
    auto back = FreshState();
    back->prizeFilePath = state->prizeFilePath;
    QVERIFY(!RunFileOperation(ui, [&] { return ReadPrizeFile(*back); }).IsError());

    QCOMPARE(ui.messages.size(), 0);
    QCOMPARE(ui.events, (QStringList{u"pointer Hourglass"_s, u"pointer Default"_s,
                                     u"pointer Hourglass"_s, u"pointer Default"_s}));
    QCOMPARE(back->masterPrizeCount, qint16(50));
    QCOMPARE(back->gamePrizeCount, qint16(10));
    QCOMPARE(back->rafflePrizeCount, qint16(3));
    QCOMPARE(back->currentRaffle, qint16(1));
    for (int n = 1; n <= kMaxMasterPrizes; ++n) {
        QCOMPARE(back->masterPrizes[n].prize, state->masterPrizes[n].prize);
        QCOMPARE(back->masterPrizes[n].donor, state->masterPrizes[n].donor);
    }
    QCOMPARE(back->gamePrizes[10].prize, u"Place 10"_s);
    QCOMPARE(back->rafflePrizes[3].donor, u"Me"_s);
}

// A host's editor may save the file as UTF-8; the program writes it back as
// Windows-1252, as earlier installs did.
void TestPrizeFile::handEditedFileReadsTheSameInEitherCoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Windows-1252") << "[Prizes]\r\n\"Caf\xE9 \x80\",\"\x93Z\x94\"\r\n"_ba;
    QTest::newRow("UTF-8")
        << "[Prizes]\r\n\"Caf\xC3\xA9 \xE2\x82\xAC\",\"\xE2\x80\x9CZ\xE2\x80\x9D\"\r\n"_ba;
    // This row also uses bare LF line ends, so both the mark before the header and the other line
    // ends must be accepted.
    QTest::newRow("UTF-8 with a byte order mark")
        << "\xEF\xBB\xBF[Prizes]\n\"Caf\xC3\xA9 \xE2\x82\xAC\",\"\xE2\x80\x9CZ\xE2\x80\x9D\"\n"_ba;
}

void TestPrizeFile::handEditedFileReadsTheSameInEitherCoding() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    auto state = FreshState();
    state->prizeFilePath = dir.filePath(u"edited.txt"_s);
    WriteFile(state->prizeFilePath, bytes);

    QVERIFY(!ReadPrizeFile(*state).IsError());
    QCOMPARE(state->masterPrizeCount, qint16(1));
    QCOMPARE(state->masterPrizes[1].prize, u"Caf\u00E9 \u20AC"_s);
    QCOMPARE(state->masterPrizes[1].donor, u"\u201CZ\u201D"_s);
    QVERIFY(!WritePrizeFile(*state).IsError());
    // The saved line is the same for each row: Windows-1252 bytes with CR LF ends, even where the
    // file came as UTF-8 with LF.
    QVERIFY(ReadFile(state->prizeFilePath).contains("\r\n\"Caf\xE9 \x80\",\"\x93Z\x94\"\r\n"));
}

QTEST_GUILESS_MAIN(TestPrizeFile)
#include "tst_PrizeFile.moc"
