// The players' page's server feeding its pages: the snapshot first, then
// every message in order; a page that does not read, too many pages, and a
// page that talks back.
#include "pageserver/PageServer.h"

#include "support/PageClient.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A page as a browser opens it, keeping every message it gets.
struct Page {
    // The origin is the server's own address, as a browser sends it for a page loaded from there.
    // The handler captures this, so a Page must stay where it was made; the tests hold pages by
    // unique_ptr so that their vector can grow.
    explicit Page(quint16 port) : socket(QStringLiteral("http://127.0.0.1:%1").arg(port)) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { received.append(text.toUtf8()); });
        // Only starts the handshake. The rest needs a running event loop, and since the handler is
        // connected already, the first message cannot slip past.
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    QWebSocket socket;
    QByteArrayList received;
};

} // namespace

class PageServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageServer> server_;

    // Port 0 lets the system pick a free port, so tests cannot collide with a server already
    // running. A failed start ends the program, since QVERIFY cannot be used in a function that
    // returns a value.
    quint16 StartServer(PageServerLimits limits = {}) {
        server_ = std::make_unique<PageServer>(limits);
        const QString reason = server_->Start({0, false});
        if (!reason.isEmpty())
            qFatal("the page server did not start: %s", qPrintable(reason));
        return server_->Port();
    }

    // Pages open, each holding its snapshot.
    bool Open(const std::vector<std::unique_ptr<Page>>& pages) {
        // Waits for a message rather than for the socket's state. A page that got one earlier
        // counts at once, so a second call in effect waits only for pages added since.
        return QTest::qWaitFor(
            [&] {
                return std::all_of(pages.begin(), pages.end(),
                                   [](const auto& page) { return !page->received.isEmpty(); });
            },
            kWaitMs);
    }

private slots:
    void cleanup() { server_.reset(); }

    void snapshotFirstThenEveryMessageInOrder() {
        const quint16 port = StartServer();
        int step = 0;
        // The callback reads step when it is called, so the text shows whether a snapshot was made
        // when a page joined or once beforehand.
        server_->SetSnapshot(
            [&step]() -> QByteArray { return "snapshot " + QByteArray::number(step); });
        std::vector<std::unique_ptr<Page>> pages;
        for (int i = 0; i < 3; ++i)
            pages.push_back(std::make_unique<Page>(port));
        // Without this wait a page might join after step changes and get "snapshot 1" in place of
        // the first messages.
        QVERIFY(Open(pages));
        step = 1;
        // The two escaped bytes are one accented letter in UTF-8; the page turns the text back
        // into UTF-8, so a wrong conversion on the way would show.
        server_->Broadcast("change 1 \xc3\xa9");
        server_->Broadcast("change 2");
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        server_->Broadcast("change 3");
        const QByteArrayList early = {"snapshot 0", "change 1 \xc3\xa9", "change 2", "change 3"};
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(pages[i]->received, early, kWaitMs);
        // The fourth page joined after changes 1 and 2. Its snapshot stands for them, so they must
        // not follow it.
        QTRY_COMPARE_WITH_TIMEOUT(pages[3]->received, QByteArrayList({"snapshot 1", "change 3"}),
                                  kWaitMs);
        QCOMPARE(server_->PageCount(), 4);
    }

    // The reader completes the handshake, then reads nothing more.
    void pageThatDoesNotReadIsDropped() {
        PageServerLimits limits;
        // Equal to four of the 16 KiB messages below, so the limit is met soon after the system's
        // buffers are full.
        limits.maxBacklog = 64 * 1024;
        const quint16 port = StartServer(limits);
        // A plain socket with a handshake written by hand, because a QWebSocket would go on
        // reading by itself.
        const auto stuck = Connect(port);
        const QByteArray here = "127.0.0.1:" + QByteArray::number(port);
        stuck->write(Upgrade(here, "http://" + here));
        QCOMPARE(StatusOf(AnswerHead(*stuck)), 101);
        // Qt now takes at most one byte from the system, so the receive buffer fills and the
        // server's writes back up.
        stuck->setReadBufferSize(1);
        std::vector<std::unique_ptr<Page>> pages;
        pages.push_back(std::make_unique<Page>(port));
        server_->SetSnapshot([] { return QByteArray("snapshot"); });
        QVERIFY(Open(pages));
        // The loop below runs only while the count is 2, so both connections must be counted
        // before it starts.
        QTRY_COMPARE_WITH_TIMEOUT(server_->PageCount(), 2, kWaitMs);
        QSignalSpy counts(server_.get(), &PageServer::PageCountChanged);
        const QByteArray message(16 * 1024, 'm');
        // At most 4096 messages of 16 KiB, 64 MiB in all, are sent. The bound ends the loop if the
        // page is never dropped, and the count check then fails.
        int sent = 0;
        // Enough to fill the system's buffers on both sides and then the backlog.
        while (server_->PageCount() == 2 && sent < 4096) {
            // A turn of the event loop after each message lets the reading page keep up; otherwise
            // its own backlog would grow as well.
            server_->Broadcast(message);
            ++sent;
            QTest::qWait(0);
        }
        QCOMPARE(server_->PageCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!counts.isEmpty() && counts.last().first().toInt() == 1, kWaitMs);
        server_->Broadcast("after");
        // The snapshot, the messages sent in the loop and "after": dropping one page costs the
        // other nothing.
        QTRY_COMPARE_WITH_TIMEOUT(pages[0]->received.size(), 1 + sent + 1, kWaitMs);
        QCOMPARE(pages[0]->received.last(), QByteArray("after"));
        // Zero lifts the limit, so the socket can read what is still queued and reach the end of
        // the connection.
        stuck->setReadBufferSize(0);
        QVERIFY(Closed(*stuck));
    }

    void pageLimit() {
        PageServerLimits limits;
        limits.maxPages = 2;
        const quint16 port = StartServer(limits);
        server_->SetSnapshot([] { return QByteArray("snapshot"); });
        std::vector<std::unique_ptr<Page>> pages;
        pages.push_back(std::make_unique<Page>(port));
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        const QByteArray here = "127.0.0.1:" + QByteArray::number(port);
        const auto refused = Connect(port);
        refused->write(Upgrade(here, "http://" + here));
        // The refusal is the answer to the handshake itself, 503 in place of 101, and the refused
        // connection is not counted.
        QCOMPARE(StatusOf(AnswerHead(*refused)), 503);
        QCOMPARE(server_->PageCount(), 2);
        pages[0]->socket.close();
        // The place is free only once the server has noticed the close; a page opened sooner could
        // be refused too.
        QTRY_COMPARE_WITH_TIMEOUT(server_->PageCount(), 1, kWaitMs);
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        QCOMPARE(server_->PageCount(), 2);
    }

    void whatPageSendsChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("binary");
        QTest::newRow("a text") << QStringLiteral("{\"type\":\"ask\"}") << QByteArray();
        // The length is given because the first byte is zero; read as a C string the value would
        // be empty, and the test would send a text instead.
        QTest::newRow("bytes") << QString() << QByteArray("\x00\xff", 2);
        QTest::newRow("a large text") << QString(8 * 1024, QLatin1Char('x')) << QByteArray();
    }
    void whatPageSendsChangesNothing() {
        QFETCH(QString, text);
        QFETCH(QByteArray, binary);
        const quint16 port = StartServer();
        // Counts the calls for a snapshot. One for each page makes 2; a third would mean that a
        // page's message had asked for another.
        int snapshots = 0;
        server_->SetSnapshot([&snapshots] {
            ++snapshots;
            return QByteArray("snapshot");
        });
        std::vector<std::unique_ptr<Page>> pages;
        pages.push_back(std::make_unique<Page>(port));
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        if (binary.isEmpty())
            pages[0]->socket.sendTextMessage(text);
        else
            pages[0]->socket.sendBinaryMessage(binary);
        // The ping follows the message on the same connection, so its pong shows that the server
        // has got past the message before "next" goes out. The spy may come after it, as the pong
        // arrives only through the event loop.
        pages[0]->socket.ping();
        QSignalSpy pong(&pages[0]->socket, &QWebSocket::pong);
        QVERIFY(pong.wait(kWaitMs));
        server_->Broadcast("next");
        for (const auto& page : pages)
            QTRY_COMPARE_WITH_TIMEOUT(page->received, QByteArrayList({"snapshot", "next"}),
                                      kWaitMs);
        QCOMPARE(server_->PageCount(), 2);
        QCOMPARE(snapshots, 2);
    }

    void stopClosesEveryPage() {
        const quint16 port = StartServer();
        server_->SetSnapshot([] { return QByteArray("snapshot"); });
        std::vector<std::unique_ptr<Page>> pages;
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        QSignalSpy counts(server_.get(), &PageServer::PageCountChanged);
        server_->Stop();
        QVERIFY(!server_->Serving());
        QCOMPARE(server_->PageCount(), 0);
        // The count is 0 as soon as Stop returns, but the signal follows from the event loop, and
        // just once.
        QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 1, kWaitMs);
        QCOMPARE(counts.last().first().toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pages[0]->socket.state(), QAbstractSocket::UnconnectedState,
                                  kWaitMs);
        // A broadcast with no pages must be harmless, and starting again on the same port shows
        // that Stop let go of it.
        server_->Broadcast("after");
        QCOMPARE(server_->Start({port, false}), QString());
    }

    // The count is told from the event loop, so its slot may end the server
    // that a page is being opened or dropped in.
    void stopFromTheCountsSlot_data() {
        // The count at which the slot calls Stop: 1 stops the server as the page joins, 0 after it
        // has left.
        QTest::addColumn<int>("stopAt");
        QTest::newRow("a page opened") << 1;
        QTest::newRow("a page closed") << 0;
    }
    void stopFromTheCountsSlot() {
        QFETCH(int, stopAt);
        const quint16 port = StartServer();
        server_->SetSnapshot([] { return QByteArray("snapshot"); });
        connect(server_.get(), &PageServer::PageCountChanged, server_.get(),
                [this, stopAt](int count) {
                    if (count == stopAt)
                        server_->Stop();
                });
        std::vector<std::unique_ptr<Page>> pages;
        pages.push_back(std::make_unique<Page>(port));
        QVERIFY(Open(pages));
        // With stopAt 1 the server ends without this; with stopAt 0 this close brings the count
        // down to 0.
        pages[0]->socket.close();
        QTRY_VERIFY_WITH_TIMEOUT(!server_->Serving(), kWaitMs);
    }
};

QTEST_GUILESS_MAIN(PageServerTest)
#include "tst_pageserver.moc"
