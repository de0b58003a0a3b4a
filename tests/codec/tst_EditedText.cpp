/*
 * Checks how FromEditedText() chooses an encoding for a text's bytes: UTF-8 without its byte order
 * mark when the whole text is valid UTF-8, otherwise Windows-1252 for every byte. The rows give
 * bytes and expected text; a loop then covers the high bytes one by one.
 */
#include "codec/EditedText.h"
#include "codec/Windows1252.h"

#include <QTest>

using namespace quorvel;

class tst_EditedText : public QObject {
    Q_OBJECT

private slots:
    void readsUtf8OrWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("cafe\r\n") << QStringLiteral("cafe\r\n");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "caf\xC3\xA9")
                                                      << QStringLiteral("caf\u00E9");
        QTest::newRow("a byte order mark before ASCII") << QByteArray("\xEF\xBB\xBF"
                                                                      "cafe")
                                                        << QStringLiteral("cafe");
        QTest::newRow("UTF-8 beyond Windows-1252")
            << QByteArray("\xCE\xA9 \xF0\x9F\x98\x80") << QStringLiteral("\u03A9 \U0001F600");
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9");
        QTest::newRow("Windows-1252 quotes")
            << QByteArray("\x93hi\x94") << QStringLiteral("\u201Chi\u201D");
        // One stray byte decides for the whole text: the valid pair C3 A9 is then read as two
        // characters, not as U+00E9.
        QTest::newRow("UTF-8 then a Windows-1252 byte")
            << QByteArray("caf\xC3\xA9 na\xEFve") << QStringLiteral("caf\u00C3\u00A9 na\u00EFve");
        QTest::newRow("a sequence cut short at the end")
            << QByteArray("caf\xC3") << QStringLiteral("caf\u00C3");
        // C0 AF would spell "/" in two bytes, which UTF-8 forbids.
        QTest::newRow("an overlong form")
            << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF");
        // These bytes would spell U+D800, half of a surrogate pair and no character by itself.
        QTest::newRow("a surrogate written in UTF-8")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
    }
    void readsUtf8OrWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FromEditedText(bytes), text);
    }

    // No byte above 0x7F stands alone in UTF-8: each reads as the earlier
    // installs read it.
    void everyHighByteAloneIsWindows1252() {
        // The ASCII letters on both sides cannot complete a sequence. The counter is an int so
        // that it can pass 0xFF and end the loop.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QByteArray bytes = "a" + QByteArray(1, char(byte)) + "b";
            QCOMPARE(FromEditedText(bytes), FromWindows1252(bytes));
        }
    }
};

QTEST_GUILESS_MAIN(tst_EditedText)
#include "tst_EditedText.moc"
