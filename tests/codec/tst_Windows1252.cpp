/*
 * Checks the conversion between Windows-1252 bytes and QString. Rows of matching bytes and text
 * run in both directions, long input is compared with the same bytes read one at a time, and
 * characters the code page lacks are tested towards bytes alone, since a question mark cannot be
 * turned back.
 */
#include "codec/Windows1252.h"

#include <QTest>

using namespace quorvel;

class tst_Windows1252 : public QObject {
    Q_OBJECT

private slots:
    // Every byte from 0x80 to 0x9F, each of the five undefined ones as the C1
    // control of its own value, and both sides of that range.
    void highBytesBothWays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The index is the byte less 0x80: byte 0x80 gives the first entry, 0x20AC, and 0x9F the
        // last, 0x0178.
        const char16_t table[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
        };
        // The counter is an int because a signed char could not hold 0x80 to 0x9F as positive
        // values.
        for (int byte = 0x80; byte <= 0x9F; ++byte)
            QTest::addRow("0x%X", byte)
                << QByteArray(1, char(byte)) << QString(QChar(table[byte - 0x80]));
        QTest::newRow("ASCII") << QByteArray("Az 09~\x7F") << QStringLiteral("Az 09~\x7F");
        QTest::newRow("Latin-1 above") << QByteArray("\xA0\xB4\xB7\xE9\xFF")
                                       << QStringLiteral("\u00A0\u00B4\u00B7\u00E9\u00FF");
        // The length is given because the constructor would otherwise stop at the zero byte.
        QTest::newRow("zero byte")
            << QByteArray("a\0b", 3) << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    void highBytesBothWays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FromWindows1252(bytes), text);
        QCOMPARE(ToWindows1252(text), bytes);
    }

    // Long texts go in blocks: any byte anywhere in them, a high one in a
    // block of ASCII or at a block's edge, reads as it does alone.
    void longTextReadsAsItsBytesAlone() {
        for (const char byte : {'\0', 'A', '\x7F', '\x80', '\x9F', '\xA0', '\xFF'}) {
            // The byte visits all 40 places, so with blocks of 16, for example, it stands at 15
            // and at 16, on both sides of an edge.
            for (qsizetype at = 0; at < 40; ++at) {
                QByteArray bytes(40, 'x');
                bytes[at] = byte;
                QString alone;
                for (const char each : std::as_const(bytes))
                    alone += FromWindows1252(QByteArray(1, each));
                QCOMPARE(FromWindows1252(bytes), alone);
            }
        }
    }

    void characterItCannotHoldBecomesOneQuestionMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("outside the code page") << QStringLiteral("a\u0101b") << QByteArray("a?b");
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        // The b after the lone half must survive and not be taken for the second half of a pair.
        QTest::newRow("lone high surrogate")
            << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << QByteArray("a?b");
        QTest::newRow("lone low surrogate")
            << QStringLiteral("a") + QChar(0xDE00) << QByteArray("a?");
        QTest::newRow("high surrogate at the end")
            << QStringLiteral("a") + QChar(0xD83D) << QByteArray("a?");
    }
    void characterItCannotHoldBecomesOneQuestionMark() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToWindows1252(text), bytes);
    }
};

QTEST_GUILESS_MAIN(tst_Windows1252)
#include "tst_Windows1252.moc"
