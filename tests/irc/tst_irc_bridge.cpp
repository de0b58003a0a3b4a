/*
 * Checks the bridge program from both of its sides: a plug-in client talks to it over its local
 * socket, while bots talk to it through a real ngircd server. The server has to start before the
 * bridge, which needs its port, and the bridge before the plug-in client, which opens its socket.
 * Results are read from the chat text the plug-in sees, the messages the bots heard, the bridge's
 * transcript and its status lines. These arrive from other processes with a delay, so the tests
 * poll for them before they compare. Each test builds its own setup, and cleanup takes it down.
 */
#include "BridgeProcess.h"
#include "IrcBot.h"
#include "NgircdProcess.h"

#include "ClientStatus.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

const QString kChannel = QStringLiteral("#quiz");
const QString kHost = QStringLiteral("QuizHost");
// Ends before the nick, so it matches whichever nick the bridge ends up with, such as QuizHost_.
const QString kJoined = QStringLiteral("*** You joined #quiz as ");

} // namespace

// quorvel-irc between a plug-in and a real IRC server, with players as plain
// IRC clients.
class tst_IrcBridge : public QObject {
    Q_OBJECT

    std::unique_ptr<NgircdProcess> server;
    std::unique_ptr<BridgeProcess> bridge;
    std::unique_ptr<PluginClient> plugin;
    // Each bot has its own heap object, so references from AddBot stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<IrcBot>> bots;

    // Asks for the text afresh on each call, so a polling check sees new lines. Empty lines, such
    // as the one after a final line break, are left out.
    QStringList ChatLines() {
        return plugin->ChatText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    bool InChannel() { return plugin->ChatText().contains(kJoined); }

    // The status lines on standard error, each as its word and detail.
    QStringList Statuses() {
        // Parses everything the bridge has written so far, so the list keeps the whole history and
        // grows from call to call. Lines that are no status lines are skipped; a join gives an
        // entry such as "joined #quiz".
        QStringList statuses;
        for (const QByteArray& line : bridge->Diagnostics().split('\n')) {
            if (const auto status = wadapi::ParseStatusLine(QString::fromUtf8(line)))
                statuses << QString::fromLatin1(wadapi::kClientStateWords[size_t(status->state)]) +
                                u' ' + status->detail;
        }
        return statuses;
    }

    void StartServer(const QString& password = {}) {
        server = std::make_unique<NgircdProcess>();
        QVERIFY2(server->Start(password), "ngircd did not start");
    }

    // Needs a started server. Returns as soon as the plug-in client is connected, which may be
    // before the bridge has joined the channel; callers that need the channel wait for InChannel.
    void StartBridge(const QStringList& extra = {}, const QString& password = {},
                     const QString& nick = kHost) {
        bridge = std::make_unique<BridgeProcess>();
        QVERIFY(bridge->Start(server->Port(), nick, extra, password));
        plugin = std::make_unique<PluginClient>();
        QVERIFY(plugin->Open(bridge->SocketPath()));
    }

    void StartAll(const QStringList& extra = {}) {
        StartServer();
        // A failed QVERIFY only leaves the function it stands in, so callers of a helper have to
        // ask whether the test has failed.
        if (QTest::currentTestFailed())
            return;
        StartBridge(extra);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(InChannel(), 10000);
    }

    IrcBot& AddBot(const QString& nick, const QString& password = {}) {
        bots.push_back(std::make_unique<IrcBot>(nick));
        IrcBot& bot = *bots.back();
        // QVERIFY returns without a value, which AddBot cannot do, so the checks run in a lambda.
        // After a failure the bot is still returned and the test is marked as failed.
        [&] {
            QVERIFY(bot.LogIn(server->Port(), password));
            QVERIFY(bot.Join(kChannel));
        }();
        return bot;
    }

private slots:
    void initTestCase() {
        QVERIFY2(!NgircdProcess::Binary().isEmpty(),
                 "ngircd is missing: scripts/dev.sh test installs it");
    }

    // Qt Test calls this after each test and each data row, failed or not. The clients go first
    // and the server last, so nothing is left talking to a peer that has gone.
    void cleanup() {
        bots.clear();
        plugin.reset();
        bridge.reset();
        server.reset();
    }

    void relaysChannelAndPrivateMessages() {
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        ann.Say(kChannel, "hello all");
        ann.Say(kHost, "dog");
        QTRY_VERIFY(ChatLines().contains(QStringLiteral("ESP from Ann: dog")));
        // Both messages went over Ann's one connection, so once the second is there the first is
        // too, and their order is fixed.
        const QStringList lines = ChatLines();
        QVERIFY(lines.indexOf(QStringLiteral("Ann: hello all")) <
                lines.indexOf(QStringLiteral("ESP from Ann: dog")));
        QCOMPARE(plugin->Notifies().size(), 1);
        QCOMPARE(plugin->Notifies()[0].value(QStringLiteral("text1")).toString(),
                 QStringLiteral("Ann"));
        QCOMPARE(plugin->Notifies()[0].value(QStringLiteral("text2")).toString(),
                 QStringLiteral("dog"));

        // Kind 0 speaks to the channel and kind 2 to the named player; "0" is the answer for a
        // line taken, "-1" for one refused.
        QCOMPARE(plugin->Communicate(0, QStringLiteral(" "), QStringLiteral("Welcome")),
                 QStringLiteral("0"));
        QCOMPARE(plugin->Communicate(2, QStringLiteral("Ann"), QStringLiteral("Got it")),
                 QStringLiteral("0"));
        QTRY_COMPARE(ann.TextsFrom(kHost, kChannel), QList<QByteArray>{"Welcome"});
        QTRY_COMPARE(ann.TextsFrom(kHost, QStringLiteral("Ann")), QList<QByteArray>{"Got it"});
        // An IRC server does not send a client its own messages back, so these lines come from the
        // bridge itself.
        const QStringList after = ChatLines();
        QVERIFY(after.contains(kHost + QStringLiteral(": Welcome")));
        QVERIFY(after.contains(QStringLiteral("ESP to Ann: Got it")));
        // A target that would be more than one word on the wire is refused.
        QCOMPARE(plugin->Communicate(2, QStringLiteral("Ann #quiz"), QStringLiteral("x")),
                 QStringLiteral("-1"));
        QCOMPARE(plugin->Communicate(2, QString(), QStringLiteral("x")), QStringLiteral("-1"));
    }

    // Whatever players do around the game, no line of it reads as an answer.
    void showsEventsThatAreNoAnswers() {
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        IrcBot& esp = AddBot(QStringLiteral("ESP"));
        // The literals are split after the escape because a hex escape would swallow the A of
        // ACTION as another digit.
        ann.Say(kChannel, "\x01"
                          "ACTION waves\x01");
        // The hardest case: a player named ESP whose action would read "ESP from Ann: cat", just
        // like a private answer. The leading "* " tells it apart, while Ann's own action is
        // expected without it.
        esp.Say(kChannel, "\x01"
                          "ACTION from Ann: cat\x01");
        ann.SendRaw("NOTICE #quiz :+++  Question Number 1  +++");
        ann.SendRaw("NICK Anne");
        ann.SendRaw("PART #quiz :see   you");
        esp.Quit();
        // The two players' lines reach the server on connections of their own,
        // in no fixed order between them.
        for (const QString& expected :
             {QStringLiteral("*** Ann joined #quiz"), QStringLiteral("Ann waves"),
              QStringLiteral("* ESP from Ann: cat"),
              QStringLiteral("*** Notice from Ann: +++ Question Number 1 +++"),
              QStringLiteral("*** Ann is now known as Anne"),
              QStringLiteral("*** Anne left #quiz (see you)"),
              QStringLiteral("*** ESP quit (\"done\")")})
            QTRY_VERIFY2(ChatLines().contains(expected), qPrintable(expected));
        const QStringList lines = ChatLines();
        for (const QString& line : lines)
            QVERIFY2(!line.startsWith(QStringLiteral("ESP from")), qPrintable(line));
    }

    void cleansTheText_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bold") << QByteArray("\x02"
                                            "dog\x02")
                              << QStringLiteral("dog");
        // A colour code with its digits and the codes for underline and reset must all vanish,
        // leaving the space between the words.
        QTest::newRow("colours") << QByteArray("\x03"
                                               "04,12red\x03 \x1F"
                                               "cat\x0F")
                                 << QStringLiteral("red cat");
        QTest::newRow("hex colour") << QByteArray("\x04"
                                                  "FF0000pig")
                                    << QStringLiteral("pig");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
        // A lone 0xE9 is not valid UTF-8, so the text is expected to be read as Windows-1252,
        // where 0x80 is the euro sign.
        QTest::newRow("windows-1252")
            << QByteArray("caf\xE9 \x80") << QStringLiteral("caf\u00E9 \u20AC");
    }

    void cleansTheText() {
        QFETCH(QByteArray, sent);
        QFETCH(QString, shown);
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        ann.Say(kHost, sent);
        QTRY_VERIFY(ChatLines().filter(QStringLiteral("ESP from Ann")).size() == 1);
        QCOMPARE(ChatLines().filter(QStringLiteral("ESP from Ann")),
                 QStringList{QStringLiteral("ESP from Ann: ") + shown});
    }

    // Three lines at once, then one each 30 ms: the last of twenty cannot
    // arrive before 17 intervals have passed since the first was asked for.
    void pacesAFlood() {
        constexpr int kLines = 20;
        constexpr int kBurst = 3;
        constexpr int kIntervalMs = 30;
        StartAll({QStringLiteral("--burst"), QString::number(kBurst), QStringLiteral("--line-ms"),
                  QString::number(kIntervalMs)});
        QVERIFY(!QTest::currentTestFailed());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        QTest::qWait(kBurst * kIntervalMs);
        // The heard times are compared with this, so both have to come from Ann's clock.
        const qint64 asked = ann.Now();
        QList<QByteArray> expected;
        for (int i = 1; i <= kLines; ++i) {
            expected << "line " + QByteArray::number(i);
            QCOMPARE(plugin->Communicate(0, QString(), QString::fromLatin1(expected.last())),
                     QStringLiteral("0"));
        }
        QTRY_COMPARE(ann.TextsFrom(kHost, kChannel), expected);
        const QList<IrcBot::Heard>& heard = ann.HeardMessages();
        // The first three lines may come at once and are not checked. Index 3, the fourth line,
        // needs at least 30 ms, and index 19, the twentieth, 17 * 30 = 510 ms. Only a lower bound
        // is checked here, so lines that come later than planned are no failure.
        for (int i = kBurst; i < kLines; ++i)
            QVERIFY2(
                heard[i].atMs - asked >= (i - kBurst + 1) * kIntervalMs,
                qPrintable(
                    QStringLiteral("line %1 after %2 ms").arg(i + 1).arg(heard[i].atMs - asked)));
    }

    void answersBusyWhenTheQueueIsFull() {
        StartAll({QStringLiteral("--burst"), QStringLiteral("1"), QStringLiteral("--line-ms"),
                  QStringLiteral("60000"), QStringLiteral("--queue-lines"), QStringLiteral("2")});
        QVERIFY(!QTest::currentTestFailed());
        QStringList statuses;
        // One line goes out at once and two wait in the queue, as the next turn is a minute away.
        // The fourth finds the queue full and gets "6".
        for (int i = 0; i < 4; ++i)
            statuses << plugin->Communicate(0, QString(), QStringLiteral("line"));
        QCOMPARE(statuses, (QStringList{QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("6")}));
    }

    void reconnectsAfterTheServerReturns() {
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        server->Stop();
        QTRY_VERIFY(Statuses().last().startsWith(QStringLiteral("reconnecting ")));
        // Lines are accepted while the connection is down, but the chat text is refused, so the
        // loss itself is looked up in the transcript below.
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("anyone?")), QStringLiteral("0"));
        QCOMPARE(plugin->Request({{QStringLiteral("op"), QStringLiteral("getalltext")}}),
                 QStringLiteral("-1"));
        QVERIFY(server->Start());
        QTRY_VERIFY_WITH_TIMEOUT(InChannel(), 10000);
        QTRY_VERIFY(ChatLines().contains(kHost + QStringLiteral(": anyone?")));
        QVERIFY(
            bridge->Transcript().contains(QStringLiteral("*** Lost the connection to 127.0.0.1")));
        // Ann joins after the waiting line has appeared in the chat, so "back" is the one text she
        // is expected to hear.
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("back")), QStringLiteral("0"));
        QTRY_COMPARE(ann.TextsFrom(kHost, kChannel), QList<QByteArray>{"back"});
        const QString connecting =
            QStringLiteral("connecting 127.0.0.1 port %1").arg(server->Port());
        const QStringList statuses = Statuses();
        QCOMPARE(statuses.mid(0, 2), (QStringList{connecting, QStringLiteral("joined #quiz")}));
        // At least five entries: connecting, joined, reconnecting, one or more in between, and
        // joined again. The number of tries depends on timing, so the middle is left open.
        QVERIFY(statuses.size() > 4);
        QVERIFY(statuses[2].startsWith(QStringLiteral("reconnecting ")));
        QCOMPARE(statuses.last(), QStringLiteral("joined #quiz"));
    }

    // Asked to end, the bridge says goodbye to the server.
    void quitsTheServerWhenStopped() {
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        bridge->Stop();
        // A QUIT is no message to a target, so it is looked for in the raw lines. Ann shares the
        // channel, which is why the server tells her.
        QTRY_VERIFY(std::any_of(ann.Lines().begin(), ann.Lines().end(), [](const QByteArray& line) {
            return line.contains("QUIT") && line.contains("Quorvel closed");
        }));
    }

    void takesASuffixWhenTheNickIsInUse() {
        StartServer();
        QVERIFY(!QTest::currentTestFailed());
        AddBot(kHost);
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        StartBridge();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(InChannel(), 10000);
        QVERIFY(ChatLines().contains(
            QStringLiteral("*** The nick QuizHost is in use; trying QuizHost_.")));
        QVERIFY(ChatLines().contains(kJoined + QStringLiteral("QuizHost_.")));
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("hi")), QStringLiteral("0"));
        QTRY_COMPARE(ann.TextsFrom(QStringLiteral("QuizHost_"), kChannel), QList<QByteArray>{"hi"});
        QVERIFY(ChatLines().contains(QStringLiteral("QuizHost_: hi")));
    }

    // The password opens the server and shows up nowhere.
    void keepsThePasswordOutOfEveryRecord() {
        const QString password = QStringLiteral("s3cret-Pa55");
        StartServer(password);
        QVERIFY(!QTest::currentTestFailed());
        StartBridge({}, password);
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(InChannel(), 10000);
        IrcBot& ann = AddBot(QStringLiteral("Ann"), password);
        ann.Say(kHost, "dog");
        QTRY_VERIFY(ChatLines().contains(QStringLiteral("ESP from Ann: dog")));
        bridge->Stop();
        QVERIFY(!bridge->Transcript().contains(password));
        QVERIFY(!bridge->Diagnostics().contains(password.toUtf8()));
    }

    // A refusal that trying again cannot mend is told once and ends the tries:
    // a few of the bridge's 20 ms to 200 ms waits later it has not come back.
    void EndsTheTries(const QString& failedAs) {
        // The parameter keeps Qt Test from running this helper as a test of its own, although it
        // stands among the slots.
        QTRY_VERIFY_WITH_TIMEOUT(Statuses().last().startsWith(failedAs), 10000);
        const QString failed = Statuses().last();
        // The wait is longer than the longest pause of 200 ms, so a further try would have added a
        // "connecting" entry to the list.
        QTest::qWait(300);
        // Asks the bridge for its port, because the TLS test uses another one than the server's
        // plain port.
        const QString connecting =
            QStringLiteral("connecting 127.0.0.1 port %1").arg(bridge->Port());
        QCOMPARE(Statuses(), (QStringList{connecting, failed}));
        QVERIFY(bridge->Transcript().contains(QStringLiteral(" Not trying again.")));
        QVERIFY(!bridge->Transcript().contains(QStringLiteral("*** Lost the connection")));
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("hi")), QStringLiteral("-1"));
    }

    // The server's certificate is signed by an authority of its own: trusted
    // where the bridge is given that authority's file, else refused for good.
    void checksTheServersCertificate_data() {
        QTest::addColumn<QString>("authority");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("its own authority") << QStringLiteral("ca.pem") << true;
        QTest::newRow("another authority") << QStringLiteral("other-ca.pem") << false;
        // An empty name means that no --tls-ca is passed at all, which leaves the bridge with the
        // authorities the system knows.
        QTest::newRow("the system's only") << QString() << false;
    }

    void checksTheServersCertificate() {
        QFETCH(QString, authority);
        QFETCH(bool, trusted);
        server = std::make_unique<NgircdProcess>();
        // Has to come before Start, which writes the certificate paths and the TLS port into the
        // configuration.
        QVERIFY2(server->OfferTls(), "openssl could not make a certificate");
        QVERIFY(server->Start());
        bridge = std::make_unique<BridgeProcess>();
        bridge->UseTls();
        const QString file = QFileInfo(server->AuthorityPath()).dir().filePath(authority);
        QVERIFY(bridge->Start(server->TlsPort(), kHost,
                              authority.isEmpty() ? QStringList()
                                                  : QStringList{QStringLiteral("--tls-ca"), file}));
        plugin = std::make_unique<PluginClient>();
        QVERIFY(plugin->Open(bridge->SocketPath()));
        if (trusted) {
            QTRY_VERIFY_WITH_TIMEOUT(InChannel(), 10000);
            return;
        }
        EndsTheTries(QStringLiteral("failed TLS: "));
        QVERIFY(bridge->Transcript().contains(QStringLiteral("*** TLS: ")));
    }

    void endsTheTriesWhenThePasswordIsRefused() {
        StartServer(QStringLiteral("right"));
        QVERIFY(!QTest::currentTestFailed());
        StartBridge({}, QStringLiteral("wrong-one"));
        QVERIFY(!QTest::currentTestFailed());
        EndsTheTries(QStringLiteral("failed Access denied: Bad password?"));
        QVERIFY(
            bridge->Transcript().contains(QStringLiteral("*** The server says: Access denied")));
        bridge->Stop();
        QVERIFY(!bridge->Transcript().contains(QStringLiteral("wrong-one")));
        QVERIFY(!bridge->Diagnostics().contains("wrong-one"));
    }

    void endsTheTriesWhenTheNickIsRefused() {
        StartServer();
        QVERIFY(!QTest::currentTestFailed());
        // Longer than the server takes; a suffixed nick would be shortened.
        const QString nick(40, u'Q');
        // The nick has 40 characters, while the server's configuration allows 30.
        StartBridge({}, {}, nick);
        QVERIFY(!QTest::currentTestFailed());
        EndsTheTries(QStringLiteral("failed ") + nick + QStringLiteral(": "));
    }

    // What the plug-in posts while the server restarts waits, in order, and
    // reaches the channel once the bridge is back in it; the channel's key
    // keeps the bridge out until the listener is in.
    void keepsLinesWhileItReconnects() {
        StartAll();
        QVERIFY(!QTest::currentTestFailed());
        server->Stop();
        QTRY_VERIFY(Statuses().last().startsWith(QStringLiteral("reconnecting ")));
        const QList<QByteArray> posted{"first", "second", "third"};
        // The second line goes to Ann in private, the others to the channel, so the order is
        // checked across both targets.
        for (const QByteArray& line : posted)
            QCOMPARE(plugin->Communicate(line == "second" ? 2 : 0,
                                         line == "second" ? QStringLiteral("Ann") : QString(),
                                         QString::fromLatin1(line)),
                     QStringLiteral("0"));
        // Takes effect because Start writes the configuration anew.
        server->LockChannel();
        QVERIFY(server->Start());
        // AddBot joins without a key, so the bot is made by hand here.
        auto& ann = *bots.emplace_back(std::make_unique<IrcBot>(QStringLiteral("Ann")));
        QVERIFY(ann.LogIn(server->Port()));
        QVERIFY(ann.Join(kChannel, NgircdProcess::kChannelKey));
        // The refusal proves that the bridge has tried and is being kept out; the key is lifted
        // only after that, with Ann already listening.
        QTRY_VERIFY_WITH_TIMEOUT(bridge->Transcript().contains(QStringLiteral("Cannot join #quiz")),
                                 10000);
        QVERIFY(ann.BecomeOperator(NgircdProcess::kOperator, NgircdProcess::kOperator));
        ann.SendRaw(QByteArray("MODE #quiz -k ") + NgircdProcess::kChannelKey);
        // The list of all heard messages keeps one order over both targets, which TextsFrom would
        // split.
        QTRY_COMPARE_WITH_TIMEOUT(ann.HeardMessages().size(), 3, 10000);
        QStringList heard;
        for (const IrcBot::Heard& message : ann.HeardMessages())
            heard << message.target + u' ' + QString::fromUtf8(message.text);
        QCOMPARE(heard, (QStringList{QStringLiteral("#quiz first"), QStringLiteral("Ann second"),
                                     QStringLiteral("#quiz third")}));
    }

    // Beyond the lines it may keep, a line is refused and the host told which.
    void tellsTheLinesItCannotKeep() {
        StartAll({QStringLiteral("--held-lines"), QStringLiteral("1")});
        QVERIFY(!QTest::currentTestFailed());
        server->Stop();
        QTRY_VERIFY(Statuses().last().startsWith(QStringLiteral("reconnecting ")));
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("kept")), QStringLiteral("0"));
        QCOMPARE(plugin->Communicate(0, QString(), QStringLiteral("too many")),
                 QStringLiteral("-1"));
        // Read from the transcript, since the chat text is refused while the bridge is away from
        // the channel.
        QTRY_VERIFY(bridge->Transcript().contains(QStringLiteral(
            "*** Not sent: 1 lines already wait for the channel. The line: too many")));
    }
};

QTEST_MAIN(tst_IrcBridge)
#include "tst_irc_bridge.moc"
