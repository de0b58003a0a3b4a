/*
 * Writes a window size to an ini file in a temporary folder, compares the bytes, and reads sizes
 * back from both written and hand-made files. The write test also pins the layout: CRLF line ends,
 * a space on both sides of each number and a blank line after the section. Reading is more lenient
 * about letter case, spacing and key order, but yields no size unless both sides are usable.
 */
#include "files/WindowSizeFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class TestWindowSizeFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString SizeFilePath() const { return folder->filePath(u"quorvel-window.ini"_s); }

private slots:
    // Runs before each test function and each data row, so no row sees a file left by another.
    // Assigning the new folder destroys the previous one, which deletes its contents.
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void writesItsSectionAndReadsItBack_data() {
        QTest::addColumn<QSize>("written");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("readBack");
        QTest::newRow("a grown window")
            << QSize(3495, 9000) << "[Window]\r\nWidth= 3495 \r\nHeight= 9000 \r\n\r\n"_ba
            << QSize(3495, 9000);
        // Writing clamps to 32767, the largest signed 16-bit value: 40000 becomes 32767, while
        // 7395 passes unchanged.
        QTest::newRow("beyond what the file holds")
            << QSize(40000, 7395) << "[Window]\r\nWidth= 32767 \r\nHeight= 7395 \r\n\r\n"_ba
            << QSize(32767, 7395);
    }
    void writesItsSectionAndReadsItBack() {
        QFETCH(QSize, written);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, readBack);
        QVERIFY(!WriteWindowSize(written, folder->path()).IsError());
        QCOMPARE(ReadFile(SizeFilePath()), bytes);
        QCOMPARE(ReadWindowSize(folder->path()), std::optional<QSize>(readBack));
    }

    void readsWhatAHostMayHaveEdited_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A default QSize is -1 by -1, hence invalid, and the test turns it into std::nullopt.
        QTest::addColumn<QSize>("size"); // none where invalid
        QTest::newRow("any letter case, no spaces")
            << "[WINDOW]\r\nwidth=3495\r\nHEIGHT=9000\r\n"_ba << QSize(3495, 9000);
        QTest::newRow("a fraction, other sections around")
            << "[Other]\r\nWidth= 1 \r\n\r\n[Window] kept\r\nHeight= 9000.5 \r\nWidth= 3495 "
               "\r\n\r\n[More]\r\nHeight= 2 \r\n"_ba
            << QSize(3495, 9000);
        QTest::newRow("empty") << QByteArray() << QSize();
        QTest::newRow("a side missing") << "[Window]\r\nWidth= 3495 \r\n"_ba << QSize();
        QTest::newRow("keys outside the section")
            << "[Settings]\r\nWidth= 3495 \r\nHeight= 9000 \r\n"_ba << QSize();
        QTest::newRow("not a number")
            << "[Window]\r\nWidth=wide\r\nHeight= 9000 \r\n"_ba << QSize();
        QTest::newRow("no value") << "[Window]\r\nWidth\r\nHeight= 9000 \r\n"_ba << QSize();
        QTest::newRow("zero") << "[Window]\r\nWidth= 0 \r\nHeight= 9000 \r\n"_ba << QSize();
        QTest::newRow("negative") << "[Window]\r\nWidth= 3495 \r\nHeight=-9000 \r\n"_ba << QSize();
        // Reading rejects 40000 instead of clamping it as writing does.
        QTest::newRow("beyond 16 bits")
            << "[Window]\r\nWidth= 40000 \r\nHeight= 9000 \r\n"_ba << QSize();
    }
    void readsWhatAHostMayHaveEdited() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        WriteFile(SizeFilePath(), bytes);
        QCOMPARE(ReadWindowSize(folder->path()),
                 size.isValid() ? std::optional<QSize>(size) : std::nullopt);
    }

    void noFileIsNoSize() { QCOMPARE(ReadWindowSize(folder->path()), std::nullopt); }
};

QTEST_MAIN(TestWindowSizeFile)
#include "tst_WindowSizeFile.moc"
