/*
 * Checks WApi against a fake plug-in library instead of a live chat client. Before each test,
 * init() resets the fake and opens a new link on it. A test then queues status replies in the fake
 * or schedules a delivery, calls the link, and compares the result with the calls the fake
 * recorded and the notices collected. Deliveries come from timers on the test's own thread, so
 * each has to be scheduled before the capture that waits for it.
 */
#include "support/FakePluginLibrary.h"

#include "link/WApi.h"

#include <QTest>
#include <QTimer>

using namespace quorvel;
using namespace std::chrono_literals;

class tst_WApi : public QObject {
    Q_OBJECT

    FakePluginLibrary library;
    // Filled by the notice callback set in init(), in the order the link reports; a failed send or
    // capture is expected to leave its text here.
    QStringList notices;
    // Declared after library, so it is destroyed first, while the fake it was built on still
    // exists.
    std::unique_ptr<WApi> link;

    // The text that a capture gives back when the client delivers bytes.
    std::optional<QString> CaptureDelivered(const QByteArray& bytes) {
        // A zero timer cannot fire before events are processed, so the bytes arrive while
        // CaptureChatText is waiting and not ahead of it.
        QTimer::singleShot(0, this, [this, bytes] { library.Deliver(bytes); });
        return link->CaptureChatText();
    }

private slots:
    void init() {
        library = FakePluginLibrary{};
        notices.clear();
        link = std::make_unique<WApi>(library, [] { return QStringLiteral("quorvel"); });
        link->SetNotice([this](const QString& notice) { notices << notice; });
        // Longer than the latest delivery a test schedules (30 ms), yet short enough that the test
        // that runs into the timeout stays quick.
        link->SetCaptureTimeout(200ms);
        QVERIFY(link->Open());
        // Drops what opening the link recorded, so that tests compare only the calls they cause
        // themselves.
        library.calls.clear();
    }

    void retryRule_data() {
        QTest::addColumn<QByteArrayList>("statuses");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<bool>("posted");
        // The fake's record of one send: the mode, the person in brackets, then the message. Here
        // the person is a single space.
        const QString send = QStringLiteral("DapiCommunicate 0 [ ] hello");
        const QString reg = QStringLiteral("DapiRegister");
        QTest::newRow("0 stops") << QByteArrayList{"0"} << QStringList{send} << true;
        QTest::newRow("empty stops") << QByteArrayList{""} << QStringList{send} << true;
        QTest::newRow("-1 gives up") << QByteArrayList{"-1"} << QStringList{send} << false;
        // After status 10 the link registers and then sends the same text again. The list holds
        // one status for each of the three calls expected.
        QTest::newRow("10 registers once and resends")
            << QByteArrayList{"10", "0", "0"} << QStringList{send, reg, send} << true;
        QTest::newRow("busy repeats")
            << QByteArrayList{"6", "6", "0"} << QStringList{send, send, send} << true;
        // A status that is not a known number is treated like busy, so the text is sent again and
        // not given up.
        QTest::newRow("unknown text repeats")
            << QByteArrayList{"what", "0"} << QStringList{send, send} << true;
    }
    void retryRule() {
        QFETCH(QByteArrayList, statuses);
        QFETCH(QStringList, expectedCalls);
        QFETCH(bool, posted);
        library.statuses = statuses;
        QCOMPARE(link->SendChat(ChatRoom, QStringLiteral(" "), QStringLiteral("hello")), posted);
        QCOMPARE(library.calls, expectedCalls);
        // A notice must appear exactly when posting failed: none after a success, at least one
        // after a failure.
        QCOMPARE(notices.isEmpty(), posted);
    }

    void endlessBusyIsBounded() {
        // Far more busy replies than tries, so it is the link's own limit that ends the loop and
        // not the end of the list.
        library.statuses = QByteArrayList(1000, "6");
        QVERIFY(!link->SendChat(ChatEsp, QStringLiteral("Bob"), QStringLiteral("hi")));
        QCOMPARE(library.calls.size(), WApi::kMaxTries);
        QCOMPARE(notices, QStringList{QStringLiteral("Not posted: hi")});
    }

    void endlessReregisterIsBounded() {
        library.statuses = QByteArrayList(1000, "10");
        QVERIFY(!link->SendChat(ChatRoom, QString(), QStringLiteral("hi")));
        // The recorded calls include registrations as well as sends, so both together have to stay
        // within the limit.
        QVERIFY(library.calls.size() <= WApi::kMaxTries);
    }

    void textCrossesAsWindows1252() {
        QVERIFY(link->SendChat(ChatRoom, QString(), QStringLiteral("wtg Dog \u00B4")));
        // The recorded text is turned back into bytes; the accent must be the single byte B4,
        // where UTF-8 would have used two.
        QCOMPARE(library.calls.first().toLatin1().right(5), QByteArray("Dog \xB4"));
        // Byte 80 tells the two encodings apart: Windows-1252 reads it as the euro sign, Latin-1
        // as a control character.
        QCOMPARE(CaptureDelivered("caf\xE9 \x80"), QStringLiteral("caf\u00E9 \u20AC"));
    }

    // Control characters other than tab are replaced one for one and not merged, so CR LF becomes
    // two spaces.
    void postedTextStaysOnOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("posted");
        QTest::newRow("lone CR") << QStringLiteral("Cr\r+++ x") << QByteArray("Cr +++ x");
        QTest::newRow("lone LF") << QStringLiteral("a\nb\n") << QByteArray("a b ");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a  b");
        QTest::newRow("tab stays") << QStringLiteral("a\tb") << QByteArray("a\tb");
        QTest::newRow("NUL and others")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("\x01\x1f") << QByteArray("a   ");
        QTest::newRow("space and above stay")
            << QStringLiteral(" ~\u00B4\u00A0") << QByteArray(" ~\xB4\xA0");
    }
    void postedTextStaysOnOneLine() {
        QFETCH(QString, text);
        QFETCH(QByteArray, posted);
        for (qint16 mode : {ChatRoom, ChatEsp}) {
            library.calls.clear();
            // The same text goes in as person and as message, because a line break in either would
            // split the posted line.
            QVERIFY(link->SendChat(mode, text, text));
            const QString expected = QString::fromLatin1(posted);
            QCOMPARE(library.calls, QStringList{QStringLiteral("DapiCommunicate %1 [%2] %3")
                                                    .arg(mode)
                                                    .arg(expected, expected)});
        }
    }

    void trimming_data() {
        QTest::addColumn<QByteArray>("delivered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two CR LF pairs") << QByteArray("ab\r\n\r\n") << QStringLiteral("ab");
        // A NUL at position 5 or later cuts the text five characters before its end there:
        // position 10 leaves 10 - 5 = 5 characters, position 6 leaves one. The length is passed
        // along because a plain literal would stop at the NUL.
        QTest::newRow("nul at 10th")
            << QByteArray("123456789\0tail", 14) << QStringLiteral("12345");
        // With the NUL at position 4 there are no five characters to cut, so it stays in the text
        // and only the final CR LF goes.
        QTest::newRow("nul at 4th keeps all")
            << QByteArray("abc\0de\r\n", 8)
            << QStringLiteral("abc") + QChar(0) + QStringLiteral("de");
        QTest::newRow("lone LF stays") << QByteArray("ab\n") << QStringLiteral("ab\n");
        QTest::newRow("nul at 6th") << QByteArray("abcde\0", 6) << QStringLiteral("a");
    }
    void trimming() {
        QFETCH(QByteArray, delivered);
        QFETCH(QString, expected);
        QCOMPARE(CaptureDelivered(delivered), expected);
    }

    void captureWaitsForLateText() {
        QTimer::singleShot(20, this, [this] { library.Deliver("late\r\n"); });
        QCOMPARE(link->CaptureChatText(), QStringLiteral("late"));
    }

    void captureIgnoresEmptyDeliveries() {
        // This delivery is empty once its CR LF is trimmed, so it must not end the wait; the text
        // at 30 ms does.
        QTimer::singleShot(5, this, [this] { library.Deliver("\r\n"); });
        QTimer::singleShot(30, this, [this] { library.Deliver("real"); });
        QCOMPARE(link->CaptureChatText(), QStringLiteral("real"));
    }

    void captureGivesUpAfterItsTimeout() {
        QTimer::singleShot(0, this, [this] { library.Deliver("old"); });
        QVERIFY(link->CaptureChatText());
        // The first capture used up "old", so the second must run into the timeout and not return
        // the same text again.
        QCOMPARE(link->CaptureChatText(), std::nullopt);
        QCOMPARE(notices, QStringList{QStringLiteral("The chat client sent no chat text.")});
    }

    void openAndClose() {
        FakePluginLibrary refusing;
        refusing.initResult = 3;
        WApi other(refusing, [] { return QStringLiteral("quorvel"); });
        QVERIFY(!other.Open());
        link->Register();
        link->Close();
        // Opening is missing from the list because init() cleared it, and the refusing fake keeps
        // a list of its own.
        QCOMPARE(library.calls,
                 (QStringList{QStringLiteral("DapiRegister"), QStringLiteral("KillDDE")}));
    }
};

QTEST_GUILESS_MAIN(tst_WApi)
#include "tst_wapi.moc"
