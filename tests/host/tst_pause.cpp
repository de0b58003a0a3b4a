/*
 * Checks the length of Pacer::Pause in ticks of a fast ticker, two for each unit. The pause runs
 * the event loop while it waits, so work queued with a zero timer runs inside it.
 */
#include "support/FastTicker.h"

#include "game/host/Pacer.h"

#include <QTest>
#include <QTimer>

using namespace quorvel;

class tst_Pause : public QObject {
    Q_OBJECT

    FastTicker timer1;
    Pacer pacer{timer1};

private slots:
    void zeroDeliversPendingEventsOnce() {
        bool delivered = false;
        QTimer::singleShot(0, this, [&] { delivered = true; });
        // A pause of 0 still gives waiting events their turn, but never starts the ticker.
        pacer.Pause(0);
        QVERIFY(delivered);
        QCOMPARE(timer1.fired, 0);
        QVERIFY(!timer1.IsActive());
    }

    void unitsAreTwoTicks_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("5 from an unknown delay level") << 5;
    }
    void unitsAreTwoTicks() {
        QFETCH(int, units);
        const int before = timer1.fired;
        pacer.Pause(qint16(units));
        QCOMPARE(timer1.fired - before, 2 * units);
        QVERIFY(!timer1.IsActive());
    }

    void nestedPauseLeavesTheOuterItsOwnLength() {
        int innerTicks = -1;
        QTimer::singleShot(0, this, [&] {
            const int before = timer1.fired;
            // This runs inside the outer pause and on the same ticker. Its 2 ticks count towards
            // the outer pause's 8, and its end must not stop the ticker for the outer one.
            pacer.Pause(1);
            innerTicks = timer1.fired - before;
        });
        const int before = timer1.fired;
        pacer.Pause(4);
        QCOMPARE(innerTicks, 2);
        QCOMPARE(timer1.fired - before, 8);
        QVERIFY(!timer1.IsActive());
    }
};

QTEST_GUILESS_MAIN(tst_Pause)
#include "tst_pause.moc"
