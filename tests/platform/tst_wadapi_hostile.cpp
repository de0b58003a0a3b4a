/*
 * Runs the wadapi library against a scripted chat client that answers with broken, unexpected or
 * overlong lines, and checks what reaches the host's callbacks. Serve starts the client on a
 * socket, points the library at it through the environment and connects, which uses up the first
 * scripted reply; later calls take the next ones in order. The callbacks write to file-level
 * variables that init empties before a test, and cleanup disconnects the library before the client
 * goes.
 */
#include "ScriptedClient.h"

#include "wadapi.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArrayList statuses;
QByteArrayList texts;
int notices = 0;

void OnStatus(const char* status) {
    statuses << QByteArray(status);
}
void OnNotify(const char*, short, const char*) {
    ++notices;
}
void OnText(const char* text, int length) {
    // The length given with the text decides how much is taken, and the bytes are copied, so the
    // list stays good after the callback returns.
    texts << QByteArray(text, length);
}

const char* const kPlugin = "quorvel";
const QByteArray kDone = "{\"op\":\"status\",\"status\":\"0\"}"
                         "\n";
const QByteArray kGoodText = "{\"op\":\"text\",\"text\":\"good\"}"
                             "\n";

} // namespace

// The library against a chat client that sends what it should not.
class tst_WadapiHostile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<ScriptedClient> client;

    void Serve(const QByteArrayList& replies) {
        const QString path = dir.filePath(QStringLiteral("client.sock"));
        QFile::remove(path);
        client = std::make_unique<ScriptedClient>(path, replies);
        QVERIFY(client->Listening());
        // The socket path has to be in the environment before InitDDE runs; a test that wants a
        // frame limit sets it before calling Serve as well.
        qputenv("WADAPI_SOCKET", QFile::encodeName(path));
        QCOMPARE(InitDDE(kPlugin, OnStatus, OnNotify, OnText), short(0));
    }

private slots:
    void init() {
        statuses.clear();
        texts.clear();
        notices = 0;
        qputenv("WADAPI_TIMEOUT_MS", "5000");
        qunsetenv("WADAPI_MAX_FRAME_BYTES");
    }

    void cleanup() {
        KillDDE();
        client.reset();
    }

    // Each bad frame follows a request's status; the request after it must
    // get its own status and the good text must come through alone.
    void badFramesAreDropped_data() {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("malformed JSON")
            << QByteArray("{\"op\":\"text\",\"text\":\"bad\"\nnot json\n");
        QTest::newRow("no object") << QByteArray("[\"op\",\"text\"]\n\"text\"\n");
        QTest::newRow("text of the wrong type") << QByteArray("{\"op\":\"text\",\"text\":5}"
                                                              "\n");
        QTest::newRow("notify of the wrong types")
            << QByteArray("{\"op\":\"notify\",\"text1\":1,\"number\":\"2\",\"text2\":\"x\"}"
                          "\n");
        // The callback takes the number as a short: cut to 16 bits, 70000 would arrive as 70000 -
        // 65536 = 4464, so the frame has to be dropped rather than delivered.
        QTest::newRow("notify number beyond 16 bits")
            << QByteArray("{\"op\":\"notify\",\"text1\":\"a\",\"number\":70000,\"text2\":\"b\"}"
                          "\n");
        QTest::newRow("unknown op") << QByteArray("{\"op\":\"launch\",\"text\":\"bad\"}"
                                                  "\n");
        QTest::newRow("status nobody asked for")
            << QByteArray("{\"op\":\"status\",\"status\":\"6\"}"
                          "\n");
        QTest::newRow("empty lines") << QByteArray("\n\n\r\n");
    }
    void badFramesAreDropped() {
        QFETCH(QByteArray, bad);
        Serve({kDone + bad, kDone + bad + kGoodText});
        statuses.clear();
        DapiGetAllText(kPlugin);
        QCOMPARE(statuses, QByteArrayList{"0"});
        // Text may arrive after the call has returned, so wait for it. The good text is last on
        // the wire: once it is there, the bad frames before it have been dealt with and the count
        // of notices is final.
        QTRY_COMPARE(texts, QByteArrayList{"good"});
        QCOMPARE(notices, 0);
    }

    // One status answers each request; one that is no text fails it.
    void statusOfTheWrongTypeFails() {
        Serve({kDone,
               QByteArray("{\"op\":\"status\",\"status\":true}"
                          "\n"),
               kDone});
        DapiRegister(kPlugin);
        DapiRegister(kPlugin);
        QCOMPARE(statuses, QByteArrayList({"0", "-1", "0"}));
    }

    void tooLongLineClosesTheLink_data() {
        QTest::addColumn<QByteArray>("reply");
        const QByteArray longText = QByteArray("{\"op\":\"text\",\"text\":\"") +
                                    QByteArray(8000, 'x') + QByteArray("\"}\n");
        QTest::newRow("long frame") << kDone + longText;
        QTest::newRow("no line end") << kDone + QByteArray(8000, 'x');
    }
    void tooLongLineClosesTheLink() {
        QFETCH(QByteArray, reply);
        qputenv("WADAPI_MAX_FRAME_BYTES", "4096");
        Serve({kDone, kDone, reply});
        DapiGetAllText(kPlugin);
        DapiRegister(kPlugin);
        DapiRegister(kPlugin);
        // The third reply opens with a good status, but the overlong data behind it fails that
        // request too; the fourth finds the link closed.
        QCOMPARE(statuses, QByteArrayList({"0", "0", "-1", "-1"}));
        QVERIFY(texts.isEmpty());
        // The host is told why, without the program being held up.
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("wadapiStatusBox"))
                box = qobject_cast<QMessageBox*>(top);
        QVERIFY(box && box->isVisible() && !box->isModal());
        QCOMPARE(box->text(), QStringLiteral("The chat client sent a line longer than 4096 bytes; "
                                             "the connection is closed."));
        // Both rows look for a box of this name, so one left open could satisfy the next row's
        // check.
        box->close();
    }
};

QTEST_MAIN(tst_WadapiHostile)
#include "tst_wadapi_hostile.moc"
