/*
 * Runs an IrcSession over loopback TCP against a server scripted by the test, and checks both
 * ends: the lines that reach the server and the text that lands in the ChatLog. Open builds
 * server, log and session in that order and waits for the NICK line; Welcome then plays the
 * server's half of joining the channel. From there a test sends raw IRC bytes and waits with the
 * QTRY macros. The scripted server reads in the test's own thread, so it takes in nothing until a
 * test waits.
 */
#include "core/ChatLog.h"
#include "core/IrcSession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace irc;

namespace {

// A server that says only what the test tells it to and keeps every line
// of its latest client.
class ScriptedServer {
public:
    // As their parent it owns the sockets that nextPendingConnection hands out, so client is never
    // deleted by hand.
    QTcpServer server;
    // Null until the first connection is accepted, so Send needs an Open that has already seen a
    // line arrive.
    QTcpSocket* client = nullptr;
    int connections = 0;
    // The latest client's lines, and every client's.
    QList<QByteArray> received;
    // Survives a reconnect, unlike received, so a test can still find a line sent on a connection
    // that has since been replaced.
    QList<QByteArray> everything;

    ScriptedServer() {
        // Port 0 lets the system pick a free port; Open reads it back with serverPort for the
        // login.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            client = server.nextPendingConnection();
            ++connections;
            // Got must speak for the current connection alone: after a reconnect, NICK and JOIN
            // have to be sent again to be found.
            received.clear();
            // The socket is captured by value because client moves on to the next connection,
            // while this handler must go on reading its own.
            QObject::connect(client, &QTcpSocket::readyRead, [this, socket = client] {
                // A line that has only half arrived stays in the socket's buffer until its end
                // comes with a later readyRead.
                while (socket->canReadLine()) {
                    received << socket->readLine().trimmed();
                    everything << received.last();
                }
            });
        });
    }

    void Send(const QByteArray& bytes) {
        client->write(bytes);
        client->flush();
    }
    // Compares whole lines, byte for byte, without their line ending; the start of a line is no
    // match.
    bool Got(const QByteArray& line) const { return received.contains(line); }
};

} // namespace

class tst_IrcSession : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server;
    std::unique_ptr<ChatLog> chat;
    // It is given the log by reference, so it stands after chat here and goes before it in
    // cleanup.
    std::unique_ptr<IrcSession> session;

    void Open(IrcTimings timings = {}, const QString& saslAccount = {}) {
        server = std::make_unique<ScriptedServer>();
        chat = std::make_unique<ChatLog>(1 << 20);
        const IrcLogin login{{QStringLiteral("127.0.0.1"), server->server.serverPort(), false,
                              QStringLiteral("QuizHost"), QStringLiteral("#quiz"), saslAccount},
                             {},
                             QStringLiteral("s3cret")};
        session = std::make_unique<IrcSession>(login, timings, *chat);
        session->Start();
        // Once NICK has arrived, client is set and the test may send.
        QTRY_VERIFY(server->Got("NICK QuizHost"));
    }

    // Sends 001, waits for the JOIN it brings, then echoes that JOIN under the session's own nick,
    // which is what makes InChannel true. It serves a second connection just as well, as received
    // starts empty there.
    void Welcome() {
        server->Send(":srv 001 QuizHost :Welcome\r\n");
        QTRY_VERIFY(server->Got("JOIN #quiz"));
        server->Send(":QuizHost!q@h JOIN #quiz\r\n");
        QTRY_VERIFY(session->InChannel());
    }

    bool ChatHas(const QString& line) const {
        return std::find(chat->Lines().begin(), chat->Lines().end(), line) != chat->Lines().end();
    }

private slots:
    void cleanup() {
        session.reset();
        chat.reset();
        server.reset();
    }

    void answersPingAndDropsBadLines() {
        Open();
        QVERIFY(server->Got("PASS :s3cret"));
        Welcome();
        const qsizetype shown = qsizetype(chat->Lines().size());
        server->Send(QByteArray(20000, 'x') + "\r\n");
        // The length is given because the text holds a NUL, at which a plain C string would end:
        // 15 counts the NUL, CR and LF too.
        server->Send(QByteArray("\x01\x02 junk\0 more\r\n", 15));
        // A prefix with no command, a numeric of five digits where IRC has three, an empty line,
        // and tags with nothing after them.
        server->Send(":only-a-prefix\r\n:srv 12345 x\r\n\r\n@tags-only\r\n");
        // The lone byte E9 is not valid UTF-8, so the answer matches only if the token comes back
        // as raw bytes. Its PONG also shows that the session has got past the bad lines, which
        // makes the count below meaningful.
        server->Send("PING :token \xE9 1\r\n");
        QTRY_VERIFY(server->Got("PONG :token \xE9 1"));
        QCOMPARE(qsizetype(chat->Lines().size()), shown);
        server->Send(":Ann!a@h PRIVMSG QuizHost :dog\r\n");
        QTRY_VERIFY(ChatHas(QStringLiteral("ESP from Ann: dog")));
        QVERIFY(session->InChannel());
    }

    // The bridge never shows the password, even where a server repeats it.
    void hidesThePasswordThatAServerRepeats() {
        Open();
        server->Send(":srv NOTICE * :Password s3cret is wrong\r\nERROR :Bad password s3cret\r\n");
        // The last four stars stand in place of the password. The notice was sent before this
        // line, so it needs no wait of its own.
        QTRY_VERIFY(ChatHas(QStringLiteral("*** The server says: Bad password ****")));
        QVERIFY(ChatHas(QStringLiteral("*** Notice from srv: Password **** is wrong")));
        for (const QString& line : chat->Lines())
            QVERIFY2(!line.contains(QStringLiteral("s3cret")), qPrintable(line));
    }

    void logsInWithSaslPlain() {
        Open({}, QStringLiteral("host"));
        QVERIFY(server->Got("CAP REQ :sasl"));
        // With an account the password travels in the SASL exchange only, not in PASS.
        QVERIFY(!server->Got("PASS :s3cret"));
        server->Send(":srv CAP * ACK :sasl\r\n");
        QTRY_VERIFY(server->Got("AUTHENTICATE PLAIN"));
        server->Send("AUTHENTICATE +\r\n");
        // PLAIN joins account, account and password with NULs: 4 + 1 + 4 + 1 + 6 = 16 bytes,
        // counted by hand since a C string would end at the first NUL.
        QTRY_VERIFY(server->Got("AUTHENTICATE " + QByteArray("host\0host\0s3cret", 16).toBase64()));
        server->Send(":srv 903 QuizHost :SASL authentication successful\r\n");
        QTRY_VERIFY(server->Got("CAP END"));
        QVERIFY(ChatHas(QStringLiteral("*** Logged in to the account host.")));
        Welcome();
    }

    void goesOnWhenSaslIsRefused_data() {
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<QString>("told");
        QTest::newRow("no sasl")
            << QByteArray(":srv CAP * NAK :sasl\r\n")
            << QStringLiteral("*** The server offers no SASL login; going on without it.");
    }

    void goesOnWhenSaslIsRefused() {
        QFETCH(QByteArray, refusal);
        QFETCH(QString, told);
        Open({}, QStringLiteral("host"));
        server->Send(refusal);
        // CAP END closes the negotiation that CAP REQ opened, so registration can finish and
        // Welcome can work without a login.
        QTRY_VERIFY(server->Got("CAP END"));
        QVERIFY(ChatHas(told));
        Welcome();
    }

    // A silent server is asked once; silent again, it counts as gone.
    void reconnectsToASilentServer() {
        IrcTimings timings;
        // Long enough for the test's own steps between the server's lines.
        timings.silenceMs = 150;
        timings.reconnectFirstMs = 10;
        Open(timings);
        Welcome();
        QTRY_COMPARE(server->connections, 2);
        // Looked up in everything, because the second connection has already emptied received.
        QVERIFY(server->everything.contains("PING :quorvel"));
        QVERIFY(!session->InChannel());
        QVERIFY(std::any_of(chat->Lines().begin(), chat->Lines().end(), [](const QString& line) {
            return line.contains(QStringLiteral("the server stopped answering"));
        }));
        QTRY_VERIFY(server->Got("NICK QuizHost"));
        Welcome();
    }

    // What had not gone when the connection broke waits with what the host
    // posts meanwhile, and all of it goes in order once the channel is joined.
    void keepsTheQueueThroughALostConnection() {
        IrcTimings timings;
        // Two of the four lines may go at once and the next only after 200 ms, so the break below
        // finds two still waiting.
        timings.burst = 2;
        timings.lineMs = 200;
        timings.reconnectFirstMs = 10;
        Open(timings);
        Welcome();
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(session->Say(QStringLiteral("line %1").arg(i)), HostChat::Posted::Queued);
        // Nothing runs the event loop between the posts and this, so no further line can slip out
        // on the timer.
        server->client->abort();
        QTRY_VERIFY(
            std::any_of(chat->Lines().begin(), chat->Lines().end(), [](const QString& line) {
                return line.contains(QStringLiteral("2 lines wait to go."));
            }));
        // While the session is still trying to reconnect a post is queued, not refused as Offline.
        QCOMPARE(session->Esp(QStringLiteral("Ann"), QStringLiteral("line 5")),
                 HostChat::Posted::Queued);
        QTRY_COMPARE(server->connections, 2);
        // The connection is counted before its first line is read, so wait for NICK before
        // greeting it.
        QTRY_VERIFY(server->Got("NICK QuizHost"));
        Welcome();
        QTRY_VERIFY(server->Got("PRIVMSG Ann :line 5"));
        // A missing line gives -1 and so fails the comparison that has it on the right.
        const auto said = [this](const QByteArray& line) { return server->received.indexOf(line); };
        QVERIFY(said("JOIN #quiz") < said("PRIVMSG #quiz :line 3"));
        QVERIFY(said("PRIVMSG #quiz :line 3") < said("PRIVMSG #quiz :line 4"));
        QVERIFY(said("PRIVMSG #quiz :line 4") < said("PRIVMSG Ann :line 5"));
        QVERIFY(ChatHas(QStringLiteral("ESP to Ann: line 5")));
    }

    // A refusal that trying again cannot mend is told once, with the
    // server's reason, and the session connects no more.
    void endsTheTriesOnARefusal_data() {
        QTest::addColumn<QString>("saslAccount");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<QString>("reason");
        // The numeric's text is the reason; the ERROR after it must neither replace it nor add a
        // second report.
        QTest::newRow("password") << QString()
                                  << QByteArray(":srv 464 QuizHost :Password incorrect\r\n"
                                                "ERROR :Closing link\r\n")
                                  << QStringLiteral("Password incorrect");
        QTest::newRow("password, in the server's last word")
            << QString() << QByteArray("ERROR :Access denied: Bad password?\r\n")
            << QStringLiteral("Access denied: Bad password?");
        // The server's side of the whole exchange goes out in one piece, without waiting for the
        // session's answers.
        QTest::newRow("sasl login")
            << QStringLiteral("host")
            << QByteArray(":srv CAP * ACK :sasl\r\nAUTHENTICATE +\r\n"
                          ":srv 904 QuizHost :SASL authentication failed\r\n")
            << QStringLiteral("SASL authentication failed");
        QTest::newRow("nick") << QString()
                              << QByteArray(":srv 432 * QuizHost :Erroneous nickname\r\n")
                              << QStringLiteral("QuizHost: Erroneous nickname");
    }

    void endsTheTriesOnARefusal() {
        QFETCH(QString, saslAccount);
        QFETCH(QByteArray, refusal);
        QFETCH(QString, reason);
        IrcTimings timings;
        timings.reconnectFirstMs = 10;
        Open(timings, saslAccount);
        QList<wadapi::ClientStatus> reports;
        connect(session.get(), &IrcSession::reported,
                [&reports](const wadapi::ClientStatus& status) { reports << status; });
        server->Send(refusal);
        QTRY_VERIFY(session->GaveUp());
        // Ten times the first reconnect delay, so another try would have shown up by now.
        QTest::qWait(100);
        QCOMPARE(server->connections, 1);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].state, wadapi::ClientState::Failed);
        QCOMPARE(reports[0].detail, reason);
        QCOMPARE(session->Say(QStringLiteral("hi")), HostChat::Posted::Offline);
    }

    // Who is in the channel follows the server's list and what happens after it.
    void followsTheNicksInTheChannel() {
        Open();
        Welcome();
        server->Send(":srv 353 QuizHost = #quiz :QuizHost @Ann +bob\r\n"
                     ":srv 353 QuizHost = #quiz :Cy\r\n:srv 366 QuizHost #quiz :End\r\n");
        // The order ignores case: bob stands between Ann and Cy. The marks @ and + are not part of
        // a nick.
        QTRY_COMPARE(session->Nicks().Nicks(),
                     (QStringList{QStringLiteral("Ann"), QStringLiteral("bob"),
                                  QStringLiteral("Cy"), QStringLiteral("QuizHost")}));
        // Dee joins and is kicked, Cy parts, Ann becomes Anne, and Bob's quit removes the nick
        // listed as bob. Eve joined another channel and does not count, so Anne and QuizHost
        // remain.
        server->Send(":Dee!d@h JOIN #quiz\r\n:Cy!c@h PART #quiz :bye\r\n"
                     ":Ann!a@h NICK Anne\r\n:Bob!b@h QUIT :gone\r\n"
                     ":Anne!a@h KICK #quiz Dee :out\r\n:Eve!e@h JOIN #other\r\n");
        QTRY_COMPARE(session->Nicks().Nicks(),
                     (QStringList{QStringLiteral("Anne"), QStringLiteral("QuizHost")}));
        server->client->abort();
        QTRY_VERIFY(session->Nicks().Nicks().isEmpty());
    }
};

QTEST_MAIN(tst_IrcSession)
#include "tst_irc_session.moc"
