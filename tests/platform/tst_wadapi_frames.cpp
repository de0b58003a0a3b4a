/*
 * Checks the two decoders that turn a JSON line into an IncomingFrame, and FrameReader, which
 * splits incoming bytes into lines. DecodePlainTextFrame may change the line it is given, so the
 * tests hand it a copy and keep the original for DecodeIncomingFrameGenerally. The general result
 * is the yardstick: a text from the plain way must equal it, and a line the plain way turns down
 * must still read the same afterwards.
 */
#include "FrameReader.h"
#include "IncomingFrame.h"
#include "PlainTextFrame.h"

#include <QTest>

using wadapi::IncomingFrame;

// How the library reads the chat client's bytes, without a socket.
class tst_WadapiFrames : public QObject {
    Q_OBJECT

private slots:
    // The plain way and the general way agree; frames off the plain form
    // are left to the general way.
    void textFrames_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("lines")
            << QByteArray("{\"op\":\"text\",\"text\":\"a: b\\r\\nESP from C: d\\r\\n\"}") << true
            << QByteArray("a: b\r\nESP from C: d\r\n");
        QTest::newRow("Windows-1252 characters")
            << QByteArray("{\"op\":\"text\",\"text\":\"caf\xc3\xa9 \xe2\x82\xac \xe2\x80\x99\"}")
            << true << QByteArray("caf\xe9 \x80 \x92");
        // U+0081 has no character in Windows-1252 and passes as byte 81; U+0100 has no place there
        // and becomes '?'. The last character takes four bytes in UTF-8 and still gives a single
        // '?'.
        QTest::newRow("undefined bytes and foreign characters")
            << QByteArray("{\"op\":\"text\",\"text\":\"\xc2\x81\xc4\x80\xf0\x9f\x98\x80\"}") << true
            << QByteArray("\x81??");
        QTest::newRow("escapes")
            << QByteArray(" { \"text\" : \"\\u00e9\\u20ac\\\"\\\\\\/\\b\\f\\t\\u0000\" , \"op\" : "
                          "\"text\", \"x\":\"y\" } ")
            << true << QByteArray("\xe9\x80\"\\/\b\f\t ", 9);
        QTest::newRow("a NUL inside the text becomes a space")
            << QByteArray("{\"op\":\"text\",\"text\":\"ESP from A: b\\u0000c\\r\\nD: \\u0000\"}")
            << true << QByteArray("ESP from A: b c\r\nD:  ");
        QTest::newRow("surrogate escapes go the general way")
            << QByteArray("{\"op\":\"text\",\"text\":\"\\ud83d\\ude00\"}") << false
            << QByteArray("?");
        QTest::newRow("two texts go the general way")
            << QByteArray("{\"op\":\"text\",\"text\":\"a\",\"text\":\"b\"}") << false
            << QByteArray();
        QTest::newRow("invalid UTF-8 is no frame")
            << QByteArray("{\"op\":\"text\",\"text\":\"\xc3(\"}") << false << QByteArray();
        QTest::newRow("another op")
            << QByteArray("{\"op\":\"texts\",\"text\":\"a\"}") << false << QByteArray();
    }
    void textFrames() {
        QFETCH(QByteArray, line);
        QFETCH(bool, plain);
        QFETCH(QByteArray, text);
        QByteArray taken = line;
        QCOMPARE(wadapi::DecodePlainTextFrame(taken).has_value(), plain);
        const IncomingFrame general = wadapi::DecodeIncomingFrameGenerally(line);
        // Empty text with plain false marks a row that pins no general result of its own: only the
        // agreement of DecodeIncomingFrame with the general way is checked for it.
        if (!text.isEmpty() || plain) {
            QCOMPARE(general.kind, IncomingFrame::Kind::Text);
            QCOMPARE(general.text, text);
        }
        const IncomingFrame decoded = wadapi::DecodeIncomingFrame(line);
        QCOMPARE(decoded.kind, general.kind);
        QCOMPARE(decoded.text, general.text);
    }

    // Long texts are looked at sixteen bytes at a time: each escape, and
    // each flaw, at every place in and around a block gives what the
    // general way gives.
    void escapesAndFlawsAnywhereInALongText_data() {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<bool>("plain");
        QTest::newRow("line end") << QByteArray("\\r\\n") << true;
        QTest::newRow("quote") << QByteArray("\\\"") << true;
        QTest::newRow("backslash") << QByteArray("\\\\") << true;
        QTest::newRow("two line ends") << QByteArray("\\r\\n\\r\\n") << true;
        QTest::newRow("backslash then n") << QByteArray("\\\\n") << true;
        QTest::newRow("unicode") << QByteArray("\\u00e9\\u0000") << true;
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\\t") << true;
        // In the flawed pieces, apart from the bad hex, a valid escape stands before the flaw, so
        // there is something to decode before the line turns out unfit.
        QTest::newRow("unknown escape") << QByteArray("\\r\\x") << false;
        QTest::newRow("bad hex") << QByteArray("\\u00g9") << false;
        QTest::newRow("raw control") << QByteArray("\\r\x01") << false;
        QTest::newRow("raw line feed") << QByteArray("\\n\x0a") << false;
        QTest::newRow("lone quote") << QByteArray("\\r\\n\"") << false;
    }
    void escapesAndFlawsAnywhereInALongText() {
        QFETCH(QByteArray, piece);
        QFETCH(bool, plain);
        // The 41 starting places cover each offset in a sixteen-byte block at least twice. The
        // second piece moves along with the first, 40 letters behind it, and the c keeps it off
        // the closing quote.
        for (int before = 0; before <= 40; ++before) {
            const QByteArray line = "{\"op\":\"text\",\"text\":\"" + QByteArray(before, 'a') +
                                    piece + QByteArray(40, 'b') + piece + "c\"}";
            QByteArray taken = line;
            const std::optional<QByteArray> decoded = wadapi::DecodePlainTextFrame(taken);
            QVERIFY2(decoded.has_value() == plain, line.constData());
            const IncomingFrame general = wadapi::DecodeIncomingFrameGenerally(line);
            if (plain) {
                QCOMPARE(*decoded, general.text);
            } else {
                const IncomingFrame left = wadapi::DecodeIncomingFrameGenerally(taken);
                QCOMPARE(left.kind, general.kind);
                QCOMPARE(left.text, general.text);
            }
        }
    }

    // A frame found off the plain form after its text was decoded in place
    // gets that text back as JSON: the general way reads it as it came.
    void aLineLeftReadsTheGeneralWayAsItCame_data() {
        const QByteArray text = QByteArray(20, 'a') + "\\r\\n\xc3\xa9\\u00e9\\\"\\\\\\/\\t" +
                                "\xe2\x82\xac\\u0000\\b\\f\xc2\x81\\u0001" + QByteArray(30, 'b') +
                                "\\r\\n";
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a surrogate behind it")
            << "{\"op\":\"text\",\"text\":\"" + text + "\\ud83d\\ude00" + text + "\"}";
        QTest::newRow("a number after it") << "{\"text\":\"" + text + "\",\"op\":\"text\",\"n\":1}";
        QTest::newRow("the text twice")
            << "{\"text\":\"" + text + "\",\"op\":\"text\",\"text\":\"" + text + "x\"}";
        // The raw character alone is within the plain form, as '?'; the lone low surrogate after
        // it is what turns the line away.
        QTest::newRow("a character beyond the plane in it")
            << "{\"op\":\"text\",\"text\":\"" + text + "\xf0\x9f\x98\x80\\udfff\"}";
    }
    void aLineLeftReadsTheGeneralWayAsItCame() {
        QFETCH(QByteArray, line);
        QByteArray taken = line;
        QVERIFY(!wadapi::DecodePlainTextFrame(taken).has_value());
        const IncomingFrame came = wadapi::DecodeIncomingFrameGenerally(line);
        const IncomingFrame left = wadapi::DecodeIncomingFrameGenerally(taken);
        QCOMPARE(came.kind, IncomingFrame::Kind::Text);
        QCOMPARE(left.kind, came.kind);
        QCOMPARE(left.text, came.text);
        QVERIFY(taken.size() <= line.size());
    }

    void linesAcrossReads() {
        // The reads join to abc, de, f and an unfinished gh, well under the limit of 64. The empty
        // read must neither end a line nor drop the d before it.
        wadapi::FrameReader frames(64);
        QByteArray line;
        for (const char* read : {"ab", "c\nd", "", "e\nf\ng", "h"}) {
            frames.Append(QByteArray(read));
        }
        QByteArrayList lines;
        while (frames.TakeLine(line))
            lines << line;
        QCOMPARE(lines, QByteArrayList({"abc", "de", "f"}));
        QVERIFY(frames.HoldsPartOfLine());
        frames.Append(QByteArray("\n"));
        QVERIFY(frames.TakeLine(line));
        QCOMPARE(line, QByteArray("gh"));
        QVERIFY(!frames.HoldsPartOfLine());
        QCOMPARE(frames.Capacity(), 0);
    }

    void overlongLineStopsTheReader() {
        // Six bytes of the second line fit into the limit of 8; 789 makes nine. The ok before it
        // is complete and still comes out.
        wadapi::FrameReader frames(8);
        QByteArray line;
        frames.Append(QByteArray("ok\n123456"));
        frames.Append(QByteArray("789"));
        QVERIFY(frames.TakeLine(line));
        QVERIFY(!frames.TakeLine(line));
        QVERIFY(frames.Overflowed());
        // A line end does not bring the reader back: "more" would fit the limit, yet it is not
        // delivered and no buffer is kept.
        frames.Append(QByteArray("\nmore\n"));
        QVERIFY(!frames.TakeLine(line));
        QCOMPARE(frames.Capacity(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_WadapiFrames)
#include "tst_wadapi_frames.moc"
