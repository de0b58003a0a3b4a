// What the players' page's server answers to one request: its files with
// their types and headers, and the refusals of everything else.
#include "pageserver/NetworkAddress.h"
#include "pageserver/PageServer.h"

#include "support/PageClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Compared as a whole string, so a change to the server's policy has to be made here too. Pages
// and refusals are both held to it.
const QByteArray kPolicy = "default-src 'none'; script-src 'self'; style-src 'self'; "
                           "img-src 'self'; connect-src 'self'; base-uri 'none'; "
                           "form-action 'none'; frame-ancestors 'none'";

// A fixed list in place of the machine's own addresses, so results do not vary with the network.
// The link-local address comes first on purpose: a server that took the first one would fail the
// addresses test.
const QList<QHostAddress> kLan = {QHostAddress(QStringLiteral("169.254.3.4")),
                                  QHostAddress(QStringLiteral("192.168.1.20"))};

// Writes the target into the request as it stands. A client class might tidy up dots, slashes or
// escapes before sending, and the server would then not see the row's text.
QByteArray Get(const QByteArray& target, const QByteArray& host) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

} // namespace

// Runs a real PageServer on a local port and talks to it over sockets. A test starts its own
// server through StartServer, sends a request built from its row and checks the status line and
// headers; cleanup then drops the server. Here and WithPort ask the running server for its port,
// so they come after StartServer.
class PageGateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageServer> server_;

    // Port 0 lets the system choose a free port, so tests do not collide with each other or with a
    // running program. The address list is put in place before Start, and a reason returned by
    // Start ends the test program, since later checks would have no server to talk to.
    quint16 StartServer(PageServerLimits limits = {}, bool shared = false) {
        server_ = std::make_unique<PageServer>(limits);
        server_->SetMachineAddresses([] { return kLan; });
        const QString reason = server_->Start({0, shared});
        if (!reason.isEmpty())
            qFatal("the page server did not start: %s", qPrintable(reason));
        return server_->Port();
    }

    QByteArray Here() const { return "127.0.0.1:" + QByteArray::number(server_->Port()); }

    // "PORT" in a row stands for the port served.
    QByteArray WithPort(QByteArray text) const {
        // Rows are built before a server runs and cannot know its port. The text is taken by
        // value, so the row's data keeps its placeholder.
        return text.replace("PORT", QByteArray::number(server_->Port()));
    }

private slots:
    void cleanup() { server_.reset(); }

    void servesItsFiles_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("the page") << QByteArray("/") << QStringLiteral(":/page/index.html")
                                  << QByteArray("text/html; charset=utf-8");
        // The query is left for the page's script to read; the server picks the file by the path
        // before it.
        QTest::newRow("the overlay with its panels")
            << QByteArray("/overlay?panels=scoreboard,tally")
            << QStringLiteral(":/page/overlay.html") << QByteArray("text/html; charset=utf-8");
        QTest::newRow("the page's style")
            << QByteArray("/page.css") << QStringLiteral(":/page/page.css")
            << QByteArray("text/css; charset=utf-8");
        QTest::newRow("the overlay's style")
            << QByteArray("/overlay.css") << QStringLiteral(":/page/overlay.css")
            << QByteArray("text/css; charset=utf-8");
        QTest::newRow("the script") << QByteArray("/page.js") << QStringLiteral(":/page/page.js")
                                    << QByteArray("text/javascript; charset=utf-8");
        // Browsers ask for this path by themselves. The file behind it is a PNG, and the type says
        // so in spite of the .ico ending.
        QTest::newRow("the program's icon")
            << QByteArray("/favicon.ico") << QStringLiteral(":/page/favicon.png")
            << QByteArray("image/png");
    }
    void servesItsFiles() {
        QFETCH(QByteArray, path);
        QFETCH(QString, resource);
        QFETCH(QByteArray, type);
        const quint16 port = StartServer();
        QNetworkAccessManager network;
        // The caller owns the reply, hence the unique_ptr. It is declared after the network
        // manager and so is destroyed before it.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(path)))));
        // Runs the event loop while waiting, which the server needs too, as it lives in the same
        // thread as the client.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kWaitMs);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(reply->readAll(), file.readAll());
        QCOMPARE(reply->rawHeader("Content-Type"), type);
        QCOMPARE(reply->rawHeader("Content-Security-Policy"), kPolicy);
        // Tells the browser to keep to the Content-Type, which makes the exact types in the rows
        // matter.
        QCOMPARE(reply->rawHeader("X-Content-Type-Options"), QByteArray("nosniff"));
        QCOMPARE(reply->rawHeader("Referrer-Policy"), QByteArray("no-referrer"));
        QCOMPARE(reply->rawHeader("Cache-Control"), QByteArray("no-store"));
    }

    // Sent as raw bytes so that the end of the answer can be seen: the blank line closes it and no
    // body follows, while Content-Length still gives the size of the file that GET would send.
    void headHasNoBody() {
        const quint16 port = StartServer();
        const QByteArray answer =
            Exchange(port, "HEAD /page.css HTTP/1.1\r\nHost: " + Here() + "\r\n\r\n");
        QFile file(QStringLiteral(":/page/page.css"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(StatusOf(answer), 200);
        QVERIFY(answer.endsWith("\r\n\r\n"));
        QVERIFY(answer.contains(
            QByteArray("Content-Length: " + QByteArray::number(file.size()) + "\r\n")));
        QVERIFY(answer.contains(QByteArray("Content-Security-Policy: " + kPolicy + "\r\n")));
    }

    // Each row is one whole request; "PORT" stands for the port served.
    void refuses_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const QByteArray host = "127.0.0.1:PORT";
        QTest::newRow("an unknown path") << Get("/secret.txt", host) << 404;
        // The page is served as "/" and not under its file's name, so knowing what a resource is
        // called does not help to fetch it.
        QTest::newRow("a file by its resource name") << Get("/index.html", host) << 404;
        QTest::newRow("a path up a folder") << Get("/../page.css", host) << 404;
        // The escaped dots end in the same 404 as the plain ones.
        QTest::newRow("a path up, encoded") << Get("/%2e%2e/%2e%2e/etc/passwd", host) << 404;
        QTest::newRow("a double slash") << Get("//etc/passwd", host) << 404;
        QTest::newRow("a backslash") << Get("/..\\..\\page.css", host) << 404;
        QTest::newRow("a resource path") << Get("/:/page/page.js", host) << 404;
        // The address names this very server, yet a target has to be a path, so it is refused as
        // malformed.
        QTest::newRow("an absolute address") << Get("http://127.0.0.1:PORT/", host) << 400;
        QTest::newRow("the feed without an upgrade") << Get("/ws", host) << 404;
        QTest::newRow("a foreign host") << Get("/", "evil.example:PORT") << 421;
        // The port is part of the match: the right address with port 1, or with no port as in the
        // next row, is as foreign as another name.
        QTest::newRow("a host rebound to another port") << Get("/", "127.0.0.1:1") << 421;
        QTest::newRow("a host without its port") << Get("/", "127.0.0.1") << 421;
        // The address is in kLan, but this server was started without sharing. With sharing on,
        // servesItsHosts expects 200 for it.
        QTest::newRow("a network address not shared") << Get("/", "192.168.1.20:PORT") << 421;
        QTest::newRow("no host") << QByteArray("GET / HTTP/1.1\r\n\r\n") << 421;
        // The first Host alone would be accepted. Two of them are refused as malformed with 400,
        // where a missing one gets 421.
        QTest::newRow("two hosts") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                                 "Host: evil.example\r\n\r\n")
                                   << 400;
        // The last header line begins with a space, the old way of continuing the line above it.
        QTest::newRow("a folded header")
            << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n x: y\r\n\r\n") << 400;
        QTest::newRow("a bare line feed")
            << QByteArray("GET / HTTP/1.1\nHost: 127.0.0.1:PORT\r\n\r\n") << 400;
        QTest::newRow("a chunked body") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                                      "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                                        << 400;
        // The first request would be served if it came alone. With more bytes behind it the answer
        // is 400, and the second request gets no answer of its own.
        QTest::newRow("a second request behind the first")
            << Get("/", host) + Get("/secret.txt", host) << 400;
        QTest::newRow("POST") << QByteArray("POST / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                            "Content-Length: 2\r\n\r\nhi")
                              << 405;
        QTest::newRow("PUT") << QByteArray("PUT /page.js HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n")
                             << 405;
        // The target is a star and not a path, and the answer is 400 instead of the 405 that POST
        // and PUT get.
        QTest::newRow("OPTIONS") << QByteArray("OPTIONS * HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n")
                                 << 400;
        // The padding alone is 9 * 1024 = 9216 bytes, so the head is too long whatever else it
        // holds.
        QTest::newRow("a head of 9 KiB")
            << "GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nX-Pad: " + QByteArray(9 * 1024, 'a') +
                   "\r\n\r\n"
            << 431;
        // The body is 8192 bytes, so head and body together come to more than 8 KiB. The answer is
        // 413, for the body, and not the 431 of a long head.
        QTest::newRow("a body past 8 KiB")
            << "GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nContent-Length: 8192\r\n\r\n" +
                   QByteArray(8192, 'a')
            << 413;
        // Host and Origin are both the server's own here, so the path alone decides.
        QTest::newRow("an upgrade elsewhere") << Upgrade(host, "http://" + host, "/") << 404;
        QTest::newRow("an upgrade to another protocol")
            << QByteArray("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nUpgrade: h2c\r\n"
                          "Connection: Upgrade\r\n\r\n")
            << 400;
    }
    void refuses() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const quint16 port = StartServer();
        const QByteArray answer = Exchange(port, WithPort(request));
        QCOMPARE(StatusOf(answer), status);
        // A refusal carries the same policy as a page, and closes the connection so that no
        // further request can follow on it.
        QVERIFY(answer.contains(QByteArray("Content-Security-Policy: " + kPolicy + "\r\n")));
        QVERIFY(answer.contains("Connection: close\r\n"));
    }

    void servesItsHosts_data() {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("status");
        QTest::newRow("the loopback address") << false << QByteArray("127.0.0.1:PORT") << 200;
        QTest::newRow("localhost") << false << QByteArray("localhost:PORT") << 200;
        // Host names do not depend on case, so the comparison must not either.
        QTest::newRow("localhost in capitals") << false << QByteArray("LocalHost:PORT") << 200;
        QTest::newRow("the network address while shared")
            << true << QByteArray("192.168.1.20:PORT") << 200;
        QTest::newRow("loopback while shared") << true << QByteArray("127.0.0.1:PORT") << 200;
        // Sharing adds the network address to the accepted hosts; it does not open the server to
        // other names.
        QTest::newRow("any name while shared") << true << QByteArray("quiz.example:PORT") << 421;
        QTest::newRow("IPv6 loopback, not served") << false << QByteArray("[::1]:PORT") << 421;
    }
    void servesItsHosts() {
        QFETCH(bool, shared);
        QFETCH(QByteArray, host);
        QFETCH(int, status);
        // The connection goes by the port alone, so the rows differ in what the Host header claims
        // and in whether the server is shared.
        const quint16 port = StartServer({}, shared);
        QCOMPARE(StatusOf(Exchange(port, Get("/", WithPort(host)))), status);
    }

    // A raw handshake, so that the Origin is exactly the row's or absent.
    void upgradeOnlyFromItsOwnPage_data() {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<int>("status");
        QTest::newRow("the page's own")
            << QByteArray("127.0.0.1:PORT") << QByteArray("http://127.0.0.1:PORT") << 101;
        QTest::newRow("the page's own at localhost")
            << QByteArray("localhost:PORT") << QByteArray("http://localhost:PORT") << 101;
        QTest::newRow("a foreign page")
            << QByteArray("127.0.0.1:PORT") << QByteArray("http://evil.example") << 403;
        QTest::newRow("no origin") << QByteArray("127.0.0.1:PORT") << QByteArray() << 403;
        QTest::newRow("an opaque origin")
            << QByteArray("127.0.0.1:PORT") << QByteArray("null") << 403;
        // Both names reach this server and each is accepted as a host, but the Origin has to match
        // the Host of the same request.
        QTest::newRow("the other name of this host")
            << QByteArray("127.0.0.1:PORT") << QByteArray("http://localhost:PORT") << 403;
        QTest::newRow("another scheme")
            << QByteArray("127.0.0.1:PORT") << QByteArray("https://127.0.0.1:PORT") << 403;
        // Origin and Host agree here, which is not enough: the host is foreign, and the answer is
        // 421 for it instead of 403 for the origin.
        QTest::newRow("a rebound name with its own origin")
            << QByteArray("evil.example:PORT") << QByteArray("http://evil.example:PORT") << 421;
    }
    void upgradeOnlyFromItsOwnPage() {
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, origin);
        QFETCH(int, status);
        const quint16 port = StartServer();
        const auto socket = Connect(port);
        socket->write(Upgrade(WithPort(host), WithPort(origin)));
        // Reads just the head, because after a 101 the connection stays open and waiting for its
        // end would not finish. The socket is kept to the end of the test, so that the page can
        // still be counted.
        QCOMPARE(StatusOf(AnswerHead(*socket)), status);
        QTRY_COMPARE_WITH_TIMEOUT(server_->PageCount(), status == 101 ? 1 : 0, kWaitMs);
    }

    void slowHeadClosed() {
        PageServerLimits limits;
        // Short, so that the test is quick. The head stops inside the Host line, and the server
        // has to answer 408 before it closes instead of just dropping the connection.
        limits.requestTimeout = std::chrono::milliseconds(20);
        const quint16 port = StartServer(limits);
        const auto socket = Connect(port);
        socket->write("GET / HTTP/1.1\r\nHost: ");
        QVERIFY(Closed(*socket));
        QCOMPARE(StatusOf(socket->readAll()), 408);
    }

    void headInPiecesServed() {
        const quint16 port = StartServer();
        const auto socket = Connect(port);
        // The cut falls inside the name Host. The waits let the pieces arrive separately, so the
        // server has to join them and may not judge the head before the blank line has come.
        socket->write("GET /page.js HTTP/1.1\r\nHo");
        QTest::qWait(10);
        socket->write("st: " + Here() + "\r\n");
        QTest::qWait(10);
        socket->write("\r\n");
        QVERIFY(Closed(*socket));
        QCOMPARE(StatusOf(socket->readAll()), 200);
    }

    // With room for one, a connection that has not sent a byte already fills it and the next gets
    // 503. The first keeps its place and is still served afterwards, so the limit turns away
    // newcomers and not those who wait.
    void waitingConnectionsBounded() {
        PageServerLimits limits;
        limits.maxPages = 1;
        const quint16 port = StartServer(limits);
        const auto idle = Connect(port);
        QCOMPARE(StatusOf(Exchange(port, Get("/", Here()))), 503);
        idle->write(Get("/", Here()));
        QVERIFY(Closed(*idle));
        QCOMPARE(StatusOf(idle->readAll()), 200);
    }

    // The second server is given the port that the first one holds. It must report a reason and
    // stay without an address, and the last check shows that the first goes on serving.
    void portInUseGivesReason() {
        const quint16 port = StartServer();
        PageServer second;
        QVERIFY(!second.Start({port, false}).isEmpty());
        QVERIFY(!second.Serving());
        QCOMPARE(second.PageAddress(), QString());
        QCOMPARE(StatusOf(Exchange(port, Get("/", Here()))), 200);
    }

    void addresses_data() {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("host");
        QTest::newRow("on this machine") << false << QStringLiteral("127.0.0.1");
        QTest::newRow("shared") << true << QStringLiteral("192.168.1.20");
    }
    void addresses() {
        QFETCH(bool, shared);
        QFETCH(QString, host);
        const quint16 port = StartServer({}, shared);
        const QString root = QStringLiteral("http://%1:%2/").arg(host).arg(port);
        QCOMPARE(server_->PageAddress(), root);
        QCOMPARE(server_->OverlayAddress(), root + QStringLiteral("overlay"));
        // After Stop the addresses must not linger, or a host could hand out a link that leads
        // nowhere; the port goes back to 0.
        server_->Stop();
        QCOMPARE(server_->PageAddress(), QString());
        QCOMPARE(server_->Port(), quint16(0));
    }

    void shareAddress_data() {
        QTest::addColumn<QByteArrayList>("addresses");
        QTest::addColumn<QByteArray>("chosen");
        // The private address wins although it comes second, so the kind of address counts before
        // its position.
        QTest::newRow("a private address before a public one")
            << QByteArrayList{"203.0.113.5", "10.1.2.3"} << QByteArray("10.1.2.3");
        QTest::newRow("link-local and loopback passed over")
            << QByteArrayList{"169.254.1.1", "127.0.0.1", "172.20.0.2"} << QByteArray("172.20.0.2");
        // Neither address is private, so the first in the list is taken.
        QTest::newRow("not 172.32, which is public, before a public one")
            << QByteArrayList{"172.32.0.1", "198.51.100.7"} << QByteArray("172.32.0.1");
        QTest::newRow("IPv6 passed over")
            << QByteArrayList{"fe80::1", "2001:db8::1"} << QByteArray();
        QTest::newRow("none") << QByteArrayList{} << QByteArray();
    }
    void shareAddress() {
        QFETCH(QByteArrayList, addresses);
        QFETCH(QByteArray, chosen);
        QList<QHostAddress> list;
        for (const QByteArray& address : addresses)
            list.append(QHostAddress(QString::fromLatin1(address)));
        const QHostAddress found = ShareAddress(list);
        // A null address means that none was suitable; it is turned into empty bytes, the way the
        // rows write it.
        QCOMPARE(found.isNull() ? QByteArray() : found.toString().toLatin1(), chosen);
    }
};

// Needs no display: a QCoreApplication is enough for the event loop that the sockets run on.
QTEST_GUILESS_MAIN(PageGateTest)
#include "tst_pagegate.moc"
