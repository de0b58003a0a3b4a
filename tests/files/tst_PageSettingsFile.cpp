/*
 * Checks that page settings survive a write and a read, and that a hand-edited file is either
 * accepted or answered with the first settings. A fresh temporary folder per test row holds
 * quorvel-page.ini, whose bytes are compared after writing or planted before reading. Results are
 * compared as whole PageSettings values, so a failure does not tell which field differs.
 */
#include "files/PageSettingsFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(quorvel::PageSettings)

class TestPageSettingsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString PageFilePath() const { return folder->filePath(u"quorvel-page.ini"_s); }

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void writesItsSectionAndReadsItBack_data() {
        QTest::addColumn<PageSettings>("settings");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("first settings")
            << PageSettings{}
            << "[Page]\r\nServe=False\r\nPort=8177\r\nShareOnNetwork=False\r\n"_ba;
        // 65535 and, in the next row, 1024 are the two ends of the accepted port range; both must
        // come back unchanged.
        QTest::newRow("served, shared, the highest port")
            << PageSettings{true, 65535, true}
            << "[Page]\r\nServe=True\r\nPort=65535\r\nShareOnNetwork=True\r\n"_ba;
        QTest::newRow("the lowest port")
            << PageSettings{true, 1024, false}
            << "[Page]\r\nServe=True\r\nPort=1024\r\nShareOnNetwork=False\r\n"_ba;
    }
    void writesItsSectionAndReadsItBack() {
        QFETCH(PageSettings, settings);
        QFETCH(QByteArray, bytes);
        // The settings come first here and the folder second.
        QVERIFY(!WritePageSettings(settings, folder->path()).IsError());
        QCOMPARE(ReadFile(PageFilePath()), bytes);
        QVERIFY(ReadPageSettings(folder->path()) == settings);
        QVERIFY(!QFile::exists(folder->filePath(u"quorvel.ini"_s)));
    }

    // Any value broken gives the first settings whole, so a port the host
    // did not mean is never opened.
    void readsWhatAHostMayHaveEdited_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PageSettings>("settings");
        const PageSettings first;
        QTest::newRow("any letter case, spaces, numbers for flags")
            << "[PAGE]\r\nserve= true \r\nPORT= 9000 \r\nShareOnNetwork=1\r\n"_ba
            << PageSettings{true, 9000, true};
        // A missing key is not a broken one: Serve keeps its default while Port=8200 is taken. The
        // broken Port=x lies in another section and so does not reset the result.
        QTest::newRow("a key left out, other sections around, LF only")
            << "[Other]\nServe=True\n[Page] kept\nPort=8200\n[More]\nPort=x\n"_ba
            << PageSettings{false, 8200, false};
        QTest::newRow("keys outside the section")
            << "[Settings]\r\nServe=True\r\nPort=9000\r\n"_ba << first;
        QTest::newRow("empty") << QByteArray() << first;
        // The port 9000 is valid here, but it is dropped together with the broken flag and the
        // result has port 8177.
        QTest::newRow("not true or false") << "[Page]\r\nServe=Yes\r\nPort=9000\r\n"_ba << first;
        QTest::newRow("port not a number") << "[Page]\r\nServe=True\r\nPort=high\r\n"_ba << first;
        QTest::newRow("port without a value") << "[Page]\r\nServe=True\r\nPort=\r\n"_ba << first;
        QTest::newRow("port below 1024") << "[Page]\r\nServe=True\r\nPort=80\r\n"_ba << first;
        QTest::newRow("port beyond 65535") << "[Page]\r\nServe=True\r\nPort=65536\r\n"_ba << first;
        // The number is too large even for 64 bits, so the parser has to refuse it rather than
        // wrap around to a port that looks valid.
        QTest::newRow("port far beyond")
            << "[Page]\r\nServe=True\r\nPort=99999999999999999999\r\n"_ba << first;
        QTest::newRow("port negative") << "[Page]\r\nServe=True\r\nPort=-8177\r\n"_ba << first;
    }
    void readsWhatAHostMayHaveEdited() {
        QFETCH(QByteArray, bytes);
        QFETCH(PageSettings, settings);
        WriteFile(PageFilePath(), bytes);
        QVERIFY(ReadPageSettings(folder->path()) == settings);
    }

    void noFileIsTheFirstSettings() {
        // A missing file gives the same result as an empty one. The two checks below pin the
        // defaults themselves: nothing is served, and the port is 8177.
        QVERIFY(ReadPageSettings(folder->path()) == PageSettings());
        QVERIFY(!PageSettings().serve);
        QCOMPARE(PageSettings().port, quint16(8177));
    }
};

QTEST_MAIN(TestPageSettingsFile)
#include "tst_PageSettingsFile.moc"
