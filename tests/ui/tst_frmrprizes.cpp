/*
 * Drives the raffle prize window through its buttons and checks both what it shows and what it
 * leaves in the shared prize lists. Each test sets up the lists first, then calls Open, which
 * fills in three master prizes and shows the window over them. Closing is tested for its effect on
 * the prize file, the lists and the window's own lifetime.
 */
#include "support/PrizeWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include "files/PrizeLists.h"
#include "ui/editors/frmRPrizes.h"
#include "ui/shared/FileDialogs.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class tst_frmRPrizes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PrizeLists> state;
    ScriptedDialogs dialogs;
    FileDialogFolder dialogFolder;
    // Becomes null when the window deletes itself after closing, so the delete in cleanup does
    // nothing in that case.
    QPointer<frmRPrizes> window;

    PrizeWindowDriver Driver() const { return PrizeWindowDriver(window); }
    QString Label(int place) const { return Driver().Place("lblRPlace", place)->text(); }
    QString Caption() const { return Driver().Named<QPushButton>(u"cmdRaffle"_s)->text(); }
    QString PrizeFile() const { return folder->filePath(u"prizes.txt"_s); }

    // Places count from 1, so entry 0 stays unused. Whatever the window should find on opening,
    // such as the prize file path, must be set before this call.
    void Open() {
        state->masterPrizes[1] = {u"Tiara"_s, u"Ann"_s};
        state->masterPrizes[2] = {u"Ring"_s, u"Bob"_s};
        state->masterPrizes[3] = {u"Crown"_s, u"Cy"_s};
        state->masterPrizeCount = 3;
        window = new frmRPrizes(*state, dialogFolder, &dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        state = std::make_unique<PrizeLists>();
        dialogs = ScriptedDialogs{};
    }
    void cleanup() { delete window; }

    void threeRafflePrizesAndTheLastRemoved() {
        Open();
        QCOMPARE(window->windowTitle(), u"Raffle Prize List"_s);
        // The prizes were stored as Tiara, Ring, Crown, so the list does not follow the stored
        // order.
        QCOMPARE(Driver().ListedPrizes(), QStringList({u"Crown"_s, u"Ring"_s, u"Tiara"_s}));
        Driver().SetPlaces("cmdRaffle", {u"Tiara"_s, u"Ring"_s, u"Crown"_s});
        QCOMPARE(Label(1), u"1st - Tiara - Ann"_s);
        QCOMPARE(Label(3), u"3rd - Crown - Cy"_s);
        // The button names the next free place: with three prizes set it offers the 4th, and after
        // one is removed the 3rd again.
        QCOMPARE(Caption(), u"Set as 4th Prize"_s);
        QCOMPARE(state->rafflePrizeCount, qint16(3));
        Driver().Click("cmdRRemove");
        QCOMPARE(Label(3), u"3rd"_s);
        QCOMPARE(Caption(), u"Set as 3rd Prize"_s);
        QCOMPARE(state->rafflePrizeCount, qint16(2));
        // Removing must empty the entry as well as lower the count, or a stale prize would remain
        // behind it.
        QVERIFY(state->rafflePrizes[3].prize.isEmpty());
        // Raffle places must not spill over into the game prizes.
        QCOMPARE(state->gamePrizeCount, qint16(0));
    }

    // The file is written only if something changed and a path is set; the first row guards
    // against writing on every close.
    void closing_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("prizeFileSet");
        QTest::addColumn<bool>("written");
        QTest::newRow("no change") << false << true << false;
        QTest::newRow("a change") << true << true << true;
        QTest::newRow("a change without a prize file") << true << false << false;
    }
    void closing() {
        QFETCH(bool, change);
        QFETCH(bool, prizeFileSet);
        if (prizeFileSet)
            state->prizeFilePath = PrizeFile();
        Open();
        QCOMPARE(window->findChild<QLabel*>(u"lblNoPrizeFile"_s) != nullptr, !prizeFileSet);
        QSignalSpy closed(window.data(), &frmRPrizes::closed);
        if (change)
            Driver().SetPlaces("cmdRaffle", {u"Ring"_s});
        window->close();
        QCOMPARE(closed.count(), 1);
        // Closing asks nothing and reports nothing, even when a change has no file to go to.
        QVERIFY(dialogs.boxes.isEmpty());
        QTEST(QFile::exists(PrizeFile()), "written");
        // Only the row that writes gets here. The raffle section comes last, with each prize as a
        // quoted pair and a blank line at the end.
        if (QFile::exists(PrizeFile()))
            QVERIFY(ReadFile(PrizeFile()).endsWith("[Raffle Prizes]\r\n\"Ring\",\"Bob\"\r\n\r\n"));
        // The lists stay in the game state for the settings file either way.
        QCOMPARE(state->rafflePrizeCount, qint16(change ? 1 : 0));
        // The window is not deleted within close itself, so the event loop has to run until the
        // pointer clears.
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(tst_frmRPrizes)
#include "tst_frmrprizes.moc"
