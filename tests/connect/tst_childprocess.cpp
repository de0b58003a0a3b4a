/*
 * Runs ChildProcess on real shell scripts and checks how a child is stopped, killed, listened to
 * and reported when it ends or cannot start. The scripts write their messages to standard error,
 * where the class picks up its lines. Process checks go through /proc, so the tests need Linux.
 */
#include "connect/ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

constexpr auto kGrace = 200ms;

ChildProcess::Launch Shell(const QString& script) {
    return {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}};
}

bool IsReady(const QString& line) {
    return line == QLatin1String("ready");
}

// A child that has ended keeps its /proc entry until its parent collects it, so false also means
// it was collected.
bool ProcessExists(qint64 pid) {
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

// A child of Quorvel's own: stopped when asked, killed when it will not
// stop, and its own end told.
class tst_ChildProcess : public QObject {
    Q_OBJECT

private slots:
    void stopsOrKillsTheChild_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("killed");
        // exec puts sleep in the shell's place, so the signal reaches the sleeping process itself
        // under the same pid.
        QTest::newRow("stops when asked")
            << QStringLiteral("echo ready >&2; exec sleep 30") << false;
        // The trap is set before ready is written, so a stop sent after that line cannot arrive
        // too early and end the shell.
        QTest::newRow("killed when it will not stop")
            << QStringLiteral("trap '' TERM; echo ready >&2; while :; do sleep 0.05; done") << true;
    }

    void stopsOrKillsTheChild() {
        QFETCH(QString, script);
        QFETCH(bool, killed);
        ChildProcess child(kGrace);
        QSignalSpy ended(&child, &ChildProcess::ended);
        QVERIFY(child.Start(Shell(script)));
        QCOMPARE(child.WaitForLine(IsReady, 5s), QStringLiteral("ready"));
        const qint64 pid = child.ProcessId();
        QElapsedTimer stopping;
        stopping.start();
        child.Stop();
        QVERIFY(!child.IsRunning());
        QVERIFY(!ProcessExists(pid));
        // The time tells the two ways apart: a kill comes after the full 200 ms, an obedient child
        // is gone sooner.
        QCOMPARE(stopping.elapsed() >= kGrace.count(), killed);
        // An end that Stop brought about is not announced.
        QCOMPARE(ended.count(), 0);
    }

    void tellsAnEndItWasNotAskedFor() {
        ChildProcess child(kGrace);
        QSignalSpy ended(&child, &ChildProcess::ended);
        QSignalSpy lines(&child, &ChildProcess::lineWritten);
        QVERIFY(child.Start(Shell(QStringLiteral("echo first >&2; echo gone wrong >&2; exit 3"))));
        QVERIFY(ended.wait(5000));
        QCOMPARE(lines.count(), 2);
        QCOMPARE(child.LastError(), QStringLiteral("gone wrong"));
        QVERIFY(!child.WaitForLine(IsReady, 1s));
    }

    void saysWhyAProgramDoesNotRun() {
        ChildProcess child(kGrace);
        QVERIFY(!child.Start({QStringLiteral("/nonexistent/quorvel-room"), {}}));
        QVERIFY(!child.LastError().isEmpty());
        QVERIFY(!child.IsRunning());
    }

    // Its output would fill a pipe nobody reads and hold it up.
    void writesAsMuchAsItLikes() {
        ChildProcess child(kGrace);
        QSignalSpy ended(&child, &ChildProcess::ended);
        // A Linux pipe holds 64 KiB by default, so the shell gets to its echo only if the million
        // bytes are taken away or discarded.
        QVERIFY(child.Start(Shell(QStringLiteral("head -c 1000000 /dev/zero; echo done >&2"))));
        QVERIFY(ended.wait(5000));
        QCOMPARE(child.LastError(), QStringLiteral("done"));
    }
};

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_childprocess.moc"
