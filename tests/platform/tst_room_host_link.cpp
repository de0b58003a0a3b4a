/*
 * Runs the program's host link against a room in a child process and compares what the link
 * reports with the room's own transcript. Open starts the room, points the library at its socket,
 * then builds WadapiLibrary and WApi on top of each other and registers. Tests then post with
 * SendChat and read with CaptureChatText, under fault options given on the room's command line.
 * cleanup takes the chain down from the link to the room.
 */
#include "RoomProcess.h"

#include "link/WApi.h"
#include "link/WadapiLibrary.h"

#include <QRegularExpression>
#include <QTest>

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

// The test posts this line itself and then searches the captured text for it, so both uses need
// the identical string.
const QString kWelcome = QStringLiteral("****   Welcome to Bexmoor Quorvel   ****");

// Every room begins with an ESP from Ann Lee to the host, which gives the tests a known line in
// front of their own posts. Further options are appended behind it.
QStringList ArgumentsFor(const QString& host, const QStringList& more = {}) {
    return QStringList{QStringLiteral("--host"), host, QStringLiteral("--say"),
                       QStringLiteral("Ann Lee|esp|dog")} +
           more;
}

} // namespace

// The program's host link through the real plug-in library to a room.
class tst_RoomHostLink : public QObject {
    Q_OBJECT

    std::unique_ptr<RoomProcess> room;
    std::unique_ptr<WadapiLibrary> library;
    // Built on *library, so it is declared after it here and released before it in cleanup.
    std::unique_ptr<WApi> link;
    QStringList notices;

    void Open(const QStringList& arguments) {
        room = std::make_unique<RoomProcess>();
        QVERIFY(room->Start(arguments));
        // The library learns from this variable which room to reach, so it has to be set before
        // the link opens.
        qputenv("WADAPI_SOCKET", room->SocketPath().toUtf8());
        library = std::make_unique<WadapiLibrary>();
        link = std::make_unique<WApi>(*library, [] { return QStringLiteral("quorvel"); });
        // An upper limit for a capture whose text doesn't come; a capture that gets its text
        // returns sooner.
        link->SetCaptureTimeout(5s);
        link->SetNotice([this](const QString& notice) { notices << notice; });
        QVERIFY(link->Open());
        link->Register();
    }

private slots:
    void init() {
        notices.clear();
        // Set before any test calls Open, so the library's waits have a known limit whatever the
        // surrounding environment says.
        qputenv("WADAPI_TIMEOUT_MS", "5000");
    }

    void cleanup() {
        // The link is null if Open stopped at an earlier check. Closing comes first, while the
        // library is loaded and the room still runs.
        if (link)
            link->Close();
        link.reset();
        library.reset();
        room.reset();
    }

    void postsAndReadsBack() {
        Open(ArgumentsFor(QStringLiteral("Quiz Master")));
        QVERIFY(link->SendChat(ChatRoom, QStringLiteral(" "), QStringLiteral("Hello caf\u00e9")));
        QVERIFY(link->SendChat(ChatEsp, QStringLiteral("Ann Lee"), QStringLiteral("Got it")));
        // Ann Lee's ESP from the start arguments precedes both posts. The accented letter checks
        // that text outside ASCII survives the way there and back.
        const QString posted = QStringLiteral("ESP from Ann Lee: dog\r\n"
                                              "Quiz Master: Hello caf\u00e9\r\n"
                                              "ESP to Ann Lee: Got it\r\n");
        QVERIFY2(room->Transcript().endsWith(posted), qPrintable(room->Transcript()));
        const std::optional<QString> text = link->CaptureChatText();
        QVERIFY(text);
        // The captured text lacks the final line break that the transcript has, so it is added
        // before comparing.
        QCOMPARE(*text + QStringLiteral("\r\n"), room->Transcript());
        QVERIFY(notices.isEmpty());
    }

    // The host's name is read from the 40 characters in front of the welcome
    // line, back to the line break before it.
    void hostNameCanBeRead_data() {
        QTest::addColumn<QString>("host");
        QTest::newRow("with spaces") << QStringLiteral("Quiz Master");
        QTest::newRow("short") << QStringLiteral("Al");
    }
    void hostNameCanBeRead() {
        QFETCH(QString, host);
        Open(ArgumentsFor(host));
        QVERIFY(link->SendChat(ChatRoom, QString(), kWelcome));
        const QString text = link->CaptureChatText().value_or(QString());
        const qsizetype at = text.indexOf(kWelcome);
        // The index equals the number of characters in front of the welcome line. "Quiz Master: "
        // has 13 and Ann Lee's line with its break 23, together 36, so the room needs still
        // earlier text; with "Al: " it is only 27.
        QVERIFY(at >= 39);
        QVERIFY(text.left(at).endsWith(QStringLiteral("\r\n") + host + QStringLiteral(": ")));
    }

    // Busy and lost registration are overcome inside SendChat, which still returns true. A refusal
    // makes it return false, and the line must not be in the room.
    void retriesThroughFaults_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("posted");
        QTest::newRow("busy") << QStringList{QStringLiteral("--busy"), QStringLiteral("3")} << true;
        QTest::newRow("registration dropped")
            << QStringList{QStringLiteral("--unregister-after"), QStringLiteral("1")} << true;
        QTest::newRow("refused") << QStringList{QStringLiteral("--fail"), QStringLiteral("2")}
                                 << false;
    }
    void retriesThroughFaults() {
        QFETCH(QStringList, faults);
        QFETCH(bool, posted);
        Open(ArgumentsFor(QStringLiteral("Quiz Master"), faults));
        QCOMPARE(link->SendChat(ChatRoom, QStringLiteral(" "), QStringLiteral("Once")), posted);
        // Counting, not just searching, catches a retry that posts the same line twice.
        QCOMPARE(room->Transcript().count(QStringLiteral("Quiz Master: Once\r\n")), posted ? 1 : 0);
    }

    void lateTextIsAwaited() {
        Open(ArgumentsFor(QStringLiteral("Quiz Master"),
                          {QStringLiteral("--late-text"), QStringLiteral("30")}));
        // The text follows its status with a delay, and the capture has to wait for it. The
        // expected end has no line break because the capture drops the last one.
        QVERIFY(link->CaptureChatText().value_or(QString()).endsWith(
            QStringLiteral("ESP from Ann Lee: dog")));
    }

    void playersAnswerAnAsk() {
        Open(ArgumentsFor(QStringLiteral("Quiz Master"),
                          {QStringLiteral("--bots"), QStringLiteral("4")}));
        // A complete question as a host would post it, line by line, for the four bots to answer.
        const QStringList block{
            QStringLiteral("Put an EQUAL SIGN (=) in front of your answer."),
            QStringLiteral("+++  Question Number 1  +++"),
            QStringLiteral("Name a pet"),
            QStringLiteral("-o-o-o-o-o-"),
            QStringLiteral("ESP your answer to Quiz Master"),
        };
        for (const QString& line : block)
            QVERIFY(link->SendChat(ChatRoom, QStringLiteral(" "), line));
        const auto answered = [this] {
            const std::optional<QString> text = link->CaptureChatText();
            if (!text)
                return false;
            // Narrowing to the text behind the last question heading keeps Ann Lee's opening ESP
            // and other earlier lines out of the search.
            const QString after =
                text->mid(text->lastIndexOf(QStringLiteral("+++  Question Number 1  +++")));
            // The leading line break ties the match to the start of a line, and [^:]+ takes the
            // name up to its colon; the answer must begin with the equal sign.
            return after.contains(QRegularExpression(QStringLiteral("\r\nESP from [^:]+: =")));
        };
        // Polls with a fresh capture each time, since the bots answer some time after the last
        // line was posted.
        QTRY_VERIFY(answered());
    }
};

QTEST_GUILESS_MAIN(tst_RoomHostLink)
#include "tst_room_host_link.moc"
