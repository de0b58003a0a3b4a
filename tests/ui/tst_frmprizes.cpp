/*
 * Drives the prize window the way a user does, through its boxes, buttons and menu actions, and
 * compares what the window shows with what ends up in the shared prize lists and on disk. For each
 * test, init supplies an empty folder, new lists and a blank dialog script. A test first fills the
 * lists or files it needs, then calls Open, queues its file names and answers, and only then
 * triggers the action that asks for them. The scripted dialogs record each question in their boxes
 * list, so a test can also prove that nothing was asked.
 */
#include "support/PrizeWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include "files/PrizeLists.h"
#include "ui/editors/frmPrizes.h"
#include "ui/shared/FileDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// The data tables carry answers in columns of this type, and QTest::addColumn refuses a type that
// is not declared to the meta type system.
Q_DECLARE_METATYPE(quorvel::Answer)

namespace {

// Boxes are recorded as title, bar and text in one string, so the expected strings have the same
// form.
const QString kMissingBox = u"Prize and Donor Required|Must have both Prize AND Donor."_s;
const QString kSaveQuestion = u"Save changes to Prize file?"_s;

// Fills places 1 to count and leaves place 0 alone, as the lists count from 1. It changes only the
// lists and tells no window, so call it before Open.
void FillMaster(PrizeLists& state, int count) {
    for (int n = 1; n <= count; ++n)
        state.masterPrizes[n] = {u"Prize "_s + QString::number(n), u"Donor"_s};
    state.masterPrizeCount = qint16(count);
}

} // namespace

class tst_frmPrizes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // The window works on this object itself and not on a copy, so it must outlive the window.
    // That holds because cleanup deletes the window before the next init replaces the lists.
    std::unique_ptr<PrizeLists> state;
    ScriptedDialogs dialogs;
    FileDialogFolder dialogFolder;
    // Becomes null by itself when the window is deleted. One test waits for that after a close,
    // and the delete in cleanup then does nothing.
    QPointer<frmPrizes> window;

    // Made anew at each call, so it is bound to the window that is open now and never to that of
    // an earlier test.
    PrizeWindowDriver Driver() const { return PrizeWindowDriver(window); }
    QString Label(int place) const { return Driver().Place("lblPlace", place)->text(); }
    QString Caption() const { return Driver().Named<QPushButton>(u"cmdQuorvel"_s)->text(); }
    QString PathIn(const char* name) const { return folder->filePath(QLatin1String(name)); }

    void Open() {
        window = new frmPrizes(*state, dialogFolder, nullptr, &dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // The order matters: Tiara, Ring and Crown take places 1, 2 and 3 of the master prizes,
    // although the list on screen sorts them.
    void AddThree() {
        for (const char* prize : {"Tiara", "Ring", "Crown"})
            Driver().Add(QLatin1String(prize), u"Ann"_s);
    }

    void Trigger(const char* item) { window->findChild<QAction*>(QLatin1String(item))->trigger(); }

private slots:
    // Qt Test runs this before each test and again before each row of a data table, so no row sees
    // the lists or files of another.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        state = std::make_unique<PrizeLists>();
        dialogs = ScriptedDialogs{};
    }
    void cleanup() { delete window; }

    // The second prize is typed without a donor and added with Return. It still gets Ann, because
    // an add empties only the prize box and leaves the donor for the next prize. Sorting concerns
    // the screen alone: the list shows Ring before Tiara, while the master prizes stay in the
    // order of entry.
    void addKeepsTheListSortedAndTheDonor() {
        Open();
        QCOMPARE(window->windowTitle(), u"Quorvel Prize Lists"_s);
        Driver().Add(u"Tiara"_s, u"Ann"_s);
        QTest::keyClicks(Driver().PrizeBox(), u"Ring"_s);
        QTest::keyClick(Driver().PrizeBox(), Qt::Key_Return);
        QCOMPARE(Driver().ListedPrizes(), QStringList({u"Ring"_s, u"Tiara"_s}));
        QCOMPARE(state->masterPrizeCount, qint16(2));
        QCOMPARE(state->masterPrizes[1].prize, u"Tiara"_s);
        QCOMPARE(state->masterPrizes[2].prize, u"Ring"_s);
        QCOMPARE(state->masterPrizes[2].donor, u"Ann"_s);
        QCOMPARE(Driver().DonorBox()->text(), u"Ann"_s);
        QVERIFY(Driver().PrizeBox()->text().isEmpty());
        QVERIFY(Driver().PrizeBox()->hasFocus());
    }

    void refusedAdd_data() {
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("prize");
        QTest::addColumn<QString>("donor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("prizeBoxAfter");
        QTest::newRow("prize box emptied")
            << 0 << QString() << u"Ann"_s << kMissingBox << QString();
        QTest::newRow("donor box empty")
            << 0 << u"Tiara"_s << QString() << kMissingBox << QString();
        // Fifty prizes are the limit, so the list is filled to 50 and the next add must be refused
        // with the count unchanged.
        QTest::newRow("51st prize")
            << 50 << u"Tiara"_s << u"Ann"_s
            << u"Prize List Full|Prize list is full!\r\nRemove prizes before adding more."_s
            << QString();
        // Only this refusal leaves the prize in its box, so that the host can correct it. The
        // refusals above end with an empty prize box.
        const QString unreadable =
            u"Prize Not Added|A prize or donor cannot hold a double quote "
            u"(\") or a line break.\r\nPlease correct it and add it again."_s;
        QTest::newRow("quote kept for correcting")
            << 0 << u"18\" Tiara"_s << u"Ann"_s << unreadable << u"18\" Tiara"_s;
        QTest::newRow("line break kept for correcting")
            << 0 << u"Tiara"_s << u"Ann\nBob"_s << unreadable << u"Tiara"_s;
    }
    void refusedAdd() {
        QFETCH(int, filled);
        QFETCH(QString, prize);
        QFETCH(QString, donor);
        FillMaster(*state, filled);
        Open();
        QTest::keyClicks(Driver().PrizeBox(), prize);
        // Pasted, as a line break cannot be typed into the box.
        QApplication::clipboard()->setText(donor);
        Driver().DonorBox()->paste();
        Driver().Click("cmdAdd");
        // Joining the boxes makes a second, unexpected box fail the comparison as well as a wrong
        // first one.
        QTEST(dialogs.boxes.join(u'\n'), "box");
        QCOMPARE(state->masterPrizeCount, qint16(filled));
        QCOMPARE(Driver().MasterList()->count(), filled);
        QTEST(Driver().PrizeBox()->text(), "prizeBoxAfter");
        QCOMPARE(Driver().DonorBox()->text(), donor);
    }

    // The list shows only the prize, so two entries named Ring look alike, and both Set and Remove
    // take the first match in the master prizes. Removing Ann's Ring moves Bob's from place 2 to
    // place 1 and empties place 2.
    void sameTextFromTwoDonorsTakesTheFirst() {
        Open();
        Driver().Add(u"Ring"_s, u"Ann"_s);
        Driver().Add(u"Ring"_s, u"Bob"_s);
        Driver().SetPlaces("cmdQuorvel", {u"Ring"_s});
        QCOMPARE(state->gamePrizes[1].donor, u"Ann"_s);
        QCOMPARE(Label(1), u"1st - Ring - Ann"_s);
        Driver().Select(u"Ring"_s);
        Driver().Click("cmdRemove");
        QCOMPARE(state->masterPrizeCount, qint16(1));
        QCOMPARE(state->masterPrizes[1].donor, u"Bob"_s);
        QVERIFY(state->masterPrizes[2].prize.isEmpty());
        QCOMPARE(Driver().ListedPrizes(), QStringList({u"Ring"_s}));
        // A place holds its own copy of prize and donor, so it still names Ann after her entry has
        // left the master prizes.
        QCOMPARE(state->gamePrizes[1].donor, u"Ann"_s);
        // Nothing is selected after a removal, so a second Remove takes nothing.
        Driver().Click("cmdRemove");
        QCOMPARE(state->masterPrizeCount, qint16(1));
    }

    // The button caption names the next free place, which is the number of places set plus one.
    // With three set it offers the 4th, and after a removal, which takes the last place, it offers
    // the 3rd again.
    void placesSetAndTheLastRemoved() {
        Open();
        AddThree();
        // Nothing selected and no place set: Set and Remove change nothing.
        Driver().Click("cmdQuorvel");
        Driver().Click("cmdMGRemove");
        QCOMPARE(state->gamePrizeCount, qint16(0));
        QCOMPARE(Caption(), u"Set as 1st Prize"_s);
        Driver().SetPlaces("cmdQuorvel", {u"Tiara"_s, u"Ring"_s, u"Crown"_s});
        QCOMPARE(Label(1), u"1st - Tiara - Ann"_s);
        QCOMPARE(Label(2), u"2nd - Ring - Ann"_s);
        QCOMPARE(Label(3), u"3rd - Crown - Ann"_s);
        QCOMPARE(Driver().Place("lblPlace", 3)->toolTip(), u"3rd - Crown - Ann"_s);
        QCOMPARE(Caption(), u"Set as 4th Prize"_s);
        Driver().Click("cmdMGRemove");
        QCOMPARE(Label(3), u"3rd"_s);
        QCOMPARE(Caption(), u"Set as 3rd Prize"_s);
        QCOMPARE(state->gamePrizeCount, qint16(2));
        QVERIFY(state->gamePrizes[3].prize.isEmpty());
    }

    // One prize may stand in several places, so a single Ring can fill all ten. The tenth is
    // accepted without a box, and only an eleventh attempt is refused with one.
    void tenPlacesFillTheList() {
        Open();
        AddThree();
        for (int place = 1; place <= 10; ++place)
            Driver().SetPlaces("cmdQuorvel", {u"Ring"_s});
        QCOMPARE(Caption(), u"List is FULL"_s);
        QCOMPARE(Label(10), u"10th - Ring - Ann"_s);
        QVERIFY(dialogs.boxes.isEmpty());
        Driver().SetPlaces("cmdQuorvel", {u"Tiara"_s});
        QCOMPARE(dialogs.boxes,
                 QStringList({u"Prize List is Full|Remove prize from list before adding."_s}));
        QCOMPARE(state->gamePrizeCount, qint16(10));
    }

    void newAfterChanges_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Cancel") << Answer::Cancel << false;
        QTest::newRow("No") << Answer::No << true;
    }
    void newAfterChanges() {
        QFETCH(Answer, answer);
        QFETCH(bool, cleared);
        state->prizeFilePath = PathIn("prizes.txt");
        // A raffle prize is put in as well, because New has to empty all three lists and the path,
        // not just the two lists this test edits through the window.
        state->rafflePrizes[1] = {u"Cup"_s, u"Cy"_s};
        state->rafflePrizeCount = 1;
        Open();
        AddThree();
        Driver().SetPlaces("cmdQuorvel", {u"Tiara"_s});
        dialogs.answers = {answer};
        Trigger("mnuNew");
        QCOMPARE(dialogs.boxes, QStringList({u"Save Changes|"_s + kSaveQuestion}));
        QCOMPARE(state->masterPrizeCount, qint16(cleared ? 0 : 3));
        QCOMPARE(state->gamePrizeCount, qint16(cleared ? 0 : 1));
        QCOMPARE(state->rafflePrizeCount, qint16(cleared ? 0 : 1));
        QCOMPARE(state->prizeFilePath.isEmpty(), cleared);
        QCOMPARE(Driver().MasterList()->count(), cleared ? 0 : 3);
        // An emptied label depends on how it came about. After New it keeps the dash, as in "1st -
        // ", whereas a place taken back with Remove reads just "3rd".
        QCOMPARE(Label(1), cleared ? u"1st - "_s : u"1st - Tiara - Ann"_s);
        QCOMPARE(Driver().Place("lblPlace", 4)->toolTip(),
                 cleared ? u"4th - not set"_s : QString());
        QVERIFY(!QFile::exists(state->prizeFilePath));
        // After New nothing is pending; after Cancel the close still asks.
        dialogs.boxes.clear();
        window->close();
        QCOMPARE(dialogs.boxes.isEmpty(), cleared);
    }

    // With no path known, Save turns into Save As. The script holds no file name the first time,
    // so nothing is written and the change stays pending. Closing then asks, and the Yes leads
    // through the same file dialog, this time to a real file.
    void saveWithoutFileOpensSaveAs() {
        Open();
        Driver().Add(u"Tiara"_s, u"Ann"_s);
        Trigger("mnuSave");
        QCOMPARE(dialogs.boxes,
                 QStringList({u"save|Prize File (*.TXT)|*.txt|All Files (*.*)|*.*"_s}));
        QCOMPARE(dialogs.saveNamePresets, QStringList({QString()}));
        QVERIFY(QDir(folder->path()).isEmpty());
        dialogs.filesToSave = {PathIn("prizes.txt")};
        dialogs.answers = {Answer::Yes};
        window->close();
        QCOMPARE(dialogs.boxes.mid(1, 2),
                 QStringList({u"Save Changes|"_s + kSaveQuestion, dialogs.boxes[0]}));
        QCOMPARE(state->prizeFilePath, PathIn("prizes.txt"));
        // The master list with one prize is followed by an empty pair, the empty game list
        // consists of one such pair, and the empty raffle list has none. Lines end in CR LF.
        QCOMPARE(ReadFile(PathIn("prizes.txt")),
                 QByteArray("[Prizes]\r\n\"Tiara\",\"Ann\"\r\n\"\",\"\"\r\n\r\n"
                            "[Game Prizes]\r\n\"\",\"\"\r\n\r\n[Raffle Prizes]\r\n\r\n"));
    }

    void failedSaveKeepsTheChangesPending() {
        Open();
        Driver().Add(u"Tiara"_s, u"Ann"_s);
        // A folder cannot be written as a file.
        dialogs.filesToSave = {folder->path()};
        Trigger("mnuSaveAs");
        // The first box is the file dialog and the second the error. The path must stay empty, as
        // it may change only once a save has succeeded.
        QCOMPARE(dialogs.boxes.size(), 2);
        QVERIFY(dialogs.boxes[1].startsWith(u"Program Error|"_s));
        QVERIFY(state->prizeFilePath.isEmpty());
        dialogs.boxes.clear();
        window->close();
        // No answer is scripted for this close, which the dialogs record as "unanswered" after the
        // question.
        QCOMPARE(dialogs.boxes, QStringList({u"Save Changes|"_s + kSaveQuestion, u"unanswered"_s}));
    }

    void openShowsTheFileWithFewerPlaces() {
        FillMaster(*state, 5);
        for (int place = 1; place <= 5; ++place)
            state->gamePrizes[place] = state->masterPrizes[place];
        state->gamePrizeCount = 5;
        // The game prizes stand in the opposite order to the master prizes, so label 2 reading
        // "2nd - Ring - Bob" shows that the places follow their own section of the file.
        WriteFile(PathIn("small.txt"), "[Prizes]\r\n\"Ring\",\"Bob\"\r\n\"Tiara\",\"Ann\"\r\n\r\n"
                                       "[Game Prizes]\r\n\"Tiara\",\"Ann\"\r\n\"Ring\",\"Bob\"\r\n"
                                       "\r\n[Raffle Prizes]\r\n\r\n");
        Open();
        dialogs.filesToOpen = {PathIn("small.txt")};
        Trigger("mnuOpen");
        QCOMPARE(dialogs.boxes,
                 QStringList({u"open|Prize File (*.TXT)|*.txt|All Files (*.*)|*.*"_s}));
        QCOMPARE(Driver().ListedPrizes(), QStringList({u"Ring"_s, u"Tiara"_s}));
        QCOMPARE(Label(2), u"2nd - Ring - Bob"_s);
        QCOMPARE(Label(3), u"3rd"_s);
        QCOMPARE(Label(5), u"5th"_s);
        QCOMPARE(Caption(), u"Set as 3rd Prize"_s);
        QCOMPARE(state->prizeFilePath, PathIn("small.txt"));
        // The places of before are gone, and a save writes only what the file held.
        Trigger("mnuSave");
        QVERIFY(!ReadFile(PathIn("small.txt")).contains("Prize 3"));
    }

    // The path and the lists have to survive together. If the path moved to the missing file while
    // the old lists stayed, a later Save would write them under the wrong name.
    void failedOpenKeepsTheLists() {
        FillMaster(*state, 2);
        state->prizeFilePath = PathIn("kept.txt");
        Open();
        dialogs.filesToOpen = {PathIn("missing.txt")};
        Trigger("mnuOpen");
        QCOMPARE(dialogs.boxes.size(), 2);
        QVERIFY(dialogs.boxes[1].startsWith(u"Problem with Prize File|Error = 53\r\n"_s));
        QCOMPARE(state->prizeFilePath, PathIn("kept.txt"));
        QCOMPARE(state->masterPrizeCount, qint16(2));
        QCOMPARE(Driver().MasterList()->count(), 2);
    }

    void closingAsksAndShowsTheMainWindowAgain_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Yes saves") << Answer::Yes;
        QTest::newRow("No closes all the same") << Answer::No;
    }
    // There is no main window in this test. What is checked is the closed signal, which must come
    // exactly once, whether or not the changes are saved.
    void closingAsksAndShowsTheMainWindowAgain() {
        QFETCH(Answer, answer);
        state->prizeFilePath = PathIn("prizes.txt");
        Open();
        QSignalSpy closed(window.data(), &frmPrizes::closed);
        Driver().Add(u"Tiara"_s, u"Ann"_s);
        dialogs.answers = {answer};
        Trigger("mnuExit");
        QCOMPARE(dialogs.boxes, QStringList({u"Save Changes|"_s + kSaveQuestion}));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(QFile::exists(PathIn("prizes.txt")), answer == Answer::Yes);
        // The window is still there when the close returns and is deleted later from the event
        // loop, so this check keeps processing events until the pointer is null.
        QTRY_VERIFY(window.isNull());
    }
};

// Supplies a main function with a QApplication, which widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_frmPrizes)
#include "tst_frmprizes.moc"
