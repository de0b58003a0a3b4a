/*
 * Checks where the instance lock lies and whom it keeps out. Each test runs with TMPDIR turned to
 * a temporary folder and USER unset, and cleanup puts both back.
 */
#include "system/SingleInstance.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quorvel;

// The lock that keeps a second instance of the program out, in a temporary
// folder of the test's own.
class tst_SingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    QByteArray oldTemp;
    QByteArray oldUser;

private slots:
    void init() {
        oldTemp = qgetenv("TMPDIR");
        oldUser = qgetenv("USER");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        qunsetenv("USER");
    }
    void cleanup() {
        // qgetenv gives an empty array for an unset variable, so an empty value is put back by
        // unsetting it.
        for (const auto& [name, value] : {std::pair{"TMPDIR", oldTemp}, {"USER", oldUser}}) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    void theLockIsTheAccountsOwnWithoutUser() {
        QCOMPARE(SingleInstance::DefaultLockPath(),
                 temp.filePath(QStringLiteral("quorvel-%1.lock").arg(getuid())));
        SingleInstance first(SingleInstance::LockPathOf(1000));
        QVERIFY(!first.AnotherIsRunning());
        // This instance and the next are temporaries that end with their statements, while first
        // lives on and keeps its claim on 1000.
        QVERIFY(!SingleInstance(SingleInstance::LockPathOf(1001)).AnotherIsRunning());
        QVERIFY(SingleInstance(SingleInstance::LockPathOf(1000)).AnotherIsRunning());
        QVERIFY(!first.AnotherIsRunning());
    }
};

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
