/*
 * Tests the prize lists of the game: the texts shown for a place, adding to and removing from the
 * master list, filling the place and raffle stacks from it, and loading the lists from a prize
 * file. The tables handed to the functions are views on one PrizeLists, so changes made through
 * them show in its arrays and counts, which the tests read directly. Entries start at index 1, and
 * init makes a new state before a test runs.
 */
#include "files/RecordingFileUi.h"
#include "support/TestFiles.h"

#include "files/PrizeLists.h"
#include "prizes/MasterPrizeList.h"
#include "prizes/PlaceTexts.h"
#include "prizes/PrizeFileOpening.h"
#include "prizes/PrizeStack.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(quorvel::AddOutcome)

namespace {

// The table is passed by value, yet the count in the state grows, since the view refers to it. The
// count is raised before it serves as an index, so the first prize lands in slot 1 and slot 0
// stays untouched. Nothing here checks the bounds: the caller must not pass more prizes than the
// array has room for.
void Fill(PrizeTable table, const QStringList& prizes) {
    for (const QString& prize : prizes)
        table.entries[++table.count] = {prize, u"Donor "_s + prize};
}

QStringList Prizes(PrizeTable table) {
    QStringList prizes;
    for (const PrizeEntry& entry : table.Used())
        prizes << entry.prize;
    return prizes;
}

} // namespace

class tst_PrizeLists : public QObject {
    Q_OBJECT

    std::unique_ptr<PrizeLists> state;

private slots:
    void init() { state = std::make_unique<PrizeLists>(); }

    void placeTexts_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("notSet");
        QTest::newRow("1") << 1 << u"1st"_s << u"1st - Tiara - Ann"_s << u"1st - not set"_s;
        QTest::newRow("2") << 2 << u"2nd"_s << u"2nd - Tiara - Ann"_s << u"2nd - not set"_s;
        QTest::newRow("3") << 3 << u"3rd"_s << u"3rd - Tiara - Ann"_s << u"3rd - not set"_s;
        QTest::newRow("4") << 4 << u"4th"_s << u"4th - Tiara - Ann"_s << u"4th - not set"_s;
        QTest::newRow("10") << 10 << u"10th"_s << u"10th - Tiara - Ann"_s << u"10th - not set"_s;
    }
    void placeTexts() {
        QFETCH(int, place);
        QTEST(OrdinalText(place), "empty");
        QTEST(FilledPlaceText(place, {u"Tiara"_s, u"Ann"_s}), "filled");
        QTEST(NotSetTooltip(place), "notSet");
    }

    void nextPlaceCaption_data() {
        QTest::addColumn<int>("setCount");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << 0 << u"Set as 1st Prize"_s;
        QTest::newRow("one") << 1 << u"Set as 2nd Prize"_s;
        QTest::newRow("two") << 2 << u"Set as 3rd Prize"_s;
        QTest::newRow("three") << 3 << u"Set as 4th Prize"_s;
        QTest::newRow("nine") << 9 << u"Set as 10th Prize"_s;
        // The caption names the place after those already set: 9 set gives the 10th, and at 10
        // there is no next place to name.
        QTest::newRow("ten") << 10 << u"List is FULL"_s;
    }
    void nextPlaceCaption() {
        QFETCH(int, setCount);
        QTEST(NextPlaceCaption(setCount), "caption");
    }

    void addMasterPrize_data() {
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("prize");
        QTest::addColumn<QString>("donor");
        QTest::addColumn<AddOutcome>("outcome");
        QTest::newRow("comma and apostrophe read back")
            << 0 << u"Ring, gold"_s << u"Ann's shop"_s << AddOutcome::Added;
        QTest::newRow("leading space") << 0 << u" Ring"_s << u"Ann"_s << AddOutcome::Added;
        QTest::newRow("49 then one more") << 49 << u"Ring"_s << u"Ann"_s << AddOutcome::Added;
        QTest::newRow("no prize") << 0 << QString() << u"Ann"_s << AddOutcome::MissingText;
        QTest::newRow("no donor") << 0 << u"Ring"_s << QString() << AddOutcome::MissingText;
        QTest::newRow("full") << 50 << u"Ring"_s << u"Ann"_s << AddOutcome::ListFull;
        // In a prize file the texts stand in double quotes, one entry to a line, as in
        // openingReplacesTheListsWhole. A quote or line break inside a text would break that up,
        // so such texts are refused, while a comma inside the quotes does no harm.
        QTest::newRow("quote in prize")
            << 0 << u"18\" Ring"_s << u"Ann"_s << AddOutcome::UnreadableText;
        QTest::newRow("quote in donor")
            << 0 << u"Ring"_s << u"\"Ann\""_s << AddOutcome::UnreadableText;
        QTest::newRow("LF") << 0 << u"Ring\nTiara"_s << u"Ann"_s << AddOutcome::UnreadableText;
        QTest::newRow("CR") << 0 << u"Ring"_s << u"Ann\r"_s << AddOutcome::UnreadableText;
        QTest::newRow("tab first") << 0 << u"\tRing"_s << u"Ann"_s << AddOutcome::UnreadableText;
    }
    void addMasterPrize() {
        QFETCH(int, filled);
        QFETCH(QString, prize);
        QFETCH(QString, donor);
        QFETCH(AddOutcome, outcome);
        QStringList before;
        for (int n = 1; n <= filled; ++n)
            before << QString::number(n);
        Fill(MasterPrizes(*state), before);
        QCOMPARE(AddMasterPrize(MasterPrizes(*state), {prize, donor}), outcome);
        const bool added = outcome == AddOutcome::Added;
        QCOMPARE(state->masterPrizeCount, qint16(filled + (added ? 1 : 0)));
        // An added prize must stand in the next slot unchanged, leading space included, and a
        // refused one must leave that slot empty. The size check keeps the read inside the array
        // when the list is full: with 50 filled the next index is 51.
        if (filled + 1 < int(state->masterPrizes.size()))
            QCOMPARE(state->masterPrizes[filled + 1].prize, added ? prize : QString());
    }

    void removeTakesTheFirstEntryAndMovesTheRestUp() {
        Fill(MasterPrizes(*state), {u"Ring"_s, u"Tiara"_s, u"Ring"_s, u"Crown"_s});
        // The two Rings now differ by donor, so Bob in slot 2 after the removal proves that the
        // Ring from slot 1 went and the one from slot 3 moved up.
        state->masterPrizes[3].donor = u"Bob"_s;
        QVERIFY(RemoveMasterPrize(MasterPrizes(*state), u"Ring"_s));
        QCOMPARE(Prizes(MasterPrizes(*state)), QStringList({u"Tiara"_s, u"Ring"_s, u"Crown"_s}));
        QCOMPARE(state->masterPrizes[2].donor, u"Bob"_s);
        // The slot freed by the shift, number 4 when four entries become three, has to be cleared
        // as well.
        QVERIFY(state->masterPrizes[4].prize.isEmpty());
        QVERIFY(!RemoveMasterPrize(MasterPrizes(*state), u"Cup"_s));
        QCOMPARE(state->masterPrizeCount, qint16(3));
    }

    void stackTakesCopiesAtItsEnd() {
        Fill(MasterPrizes(*state), {u"Ring"_s, u"Tiara"_s});
        QVERIFY(SetNextPrize(RafflePrizes(*state), MasterPrizes(*state), u"Tiara"_s));
        QVERIFY(SetNextPrize(RafflePrizes(*state), MasterPrizes(*state), u"Ring"_s));
        QVERIFY(!SetNextPrize(RafflePrizes(*state), MasterPrizes(*state), u"Cup"_s));
        // Taking Ring off the master list must not touch the stack, which holds its own copy,
        // donor included.
        QVERIFY(RemoveMasterPrize(MasterPrizes(*state), u"Ring"_s));
        QCOMPARE(Prizes(RafflePrizes(*state)), QStringList({u"Tiara"_s, u"Ring"_s}));
        QCOMPARE(state->rafflePrizes[2].donor, u"Donor Ring"_s);
        QVERIFY(RemoveLastPrize(RafflePrizes(*state)));
        QVERIFY(state->rafflePrizes[2].prize.isEmpty());
        QVERIFY(RemoveLastPrize(RafflePrizes(*state)));
        QVERIFY(!RemoveLastPrize(RafflePrizes(*state)));
        // The place prizes have a count of their own, which work on the raffle stack leaves at 0.
        QCOMPARE(state->gamePrizeCount, qint16(0));
    }

    void fullStackRefusesAnotherPrize() {
        Fill(MasterPrizes(*state), {u"Ring"_s});
        for (int place = 1; place <= kMaxPlaces; ++place)
            QVERIFY(SetNextPrize(PlacePrizes(*state), MasterPrizes(*state), u"Ring"_s));
        // The same prize may be set for several places, so it is the number of places that stops
        // this one.
        QVERIFY(!SetNextPrize(PlacePrizes(*state), MasterPrizes(*state), u"Ring"_s));
        QCOMPARE(state->gamePrizeCount, qint16(kMaxPlaces));
    }

    void openingReplacesTheListsWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"prizes.txt"_s);
        WriteFile(path, "[Prizes]\r\n\"Ring\",\"Ann\"\r\n\r\n[Game Prizes]\r\n\r\n"
                        "[Raffle Prizes]\r\n\"Ring\",\"Ann\"\r\n\r\n");
        // The lists start longer than the file's, three and one against one and none, so a load
        // that merely wrote over the front would leave old entries behind.
        Fill(MasterPrizes(*state), {u"Old 1"_s, u"Old 2"_s, u"Old 3"_s});
        Fill(PlacePrizes(*state), {u"Old 1"_s});
        RecordingFileUi ui;
        QVERIFY(!RunFileOperation(ui, [&] { return OpenPrizeFile(*state, path); }).IsError());
        QCOMPARE(state->prizeFilePath, path);
        QCOMPARE(Prizes(MasterPrizes(*state)), QStringList({u"Ring"_s}));
        // Slots behind the file's entries would be written again by the next save.
        QVERIFY(state->masterPrizes[2].prize.isEmpty() && state->gamePrizes[1].prize.isEmpty());
        QCOMPARE(state->gamePrizeCount, qint16(0));
        QCOMPARE(state->currentRaffle, qint16(1));
    }

    void failedOpenChangesNothing() {
        QTemporaryDir folder;
        Fill(MasterPrizes(*state), {u"Ring"_s});
        state->prizeFilePath = u"kept.txt"_s;
        RecordingFileUi ui;
        QVERIFY(RunFileOperation(ui, [&] {
                    return OpenPrizeFile(*state, folder.filePath(u"missing.txt"_s));
                }).IsError());
        // The failure is told once, and the path and list filled beforehand would show a partial
        // change.
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, u"Problem with Prize File"_s);
        QCOMPARE(state->prizeFilePath, u"kept.txt"_s);
        QCOMPARE(Prizes(MasterPrizes(*state)), QStringList({u"Ring"_s}));
    }
};

QTEST_MAIN(tst_PrizeLists)
#include "tst_PrizeLists.moc"
