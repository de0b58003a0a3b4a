/*
 * Serves the page's files and its live feed to a browser under test, both on one local port. The
 * http server takes every connection, and Answer either sends a file and closes or hands the
 * socket to the feed server, which completes the WebSocket upgrade and passes the page to Open.
 * The pages list holds the open feeds: Open adds to it, a page's end removes from it, and
 * Broadcast and Close go through it. Listen has to succeed before Address is of use.
 */
#include "PageTestServer.h"

#include <QFile>
#include <QHash>
#include <QTcpSocket>
#include <QWebSocket>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PageFile {
    QString resource;
    QByteArray type;
};

const QHash<QByteArray, PageFile>& PageFiles() {
    static const QHash<QByteArray, PageFile> files{
        {"/", {u":/page/index.html"_s, "text/html; charset=utf-8"}},
        {"/overlay", {u":/page/overlay.html"_s, "text/html; charset=utf-8"}},
        {"/page.css", {u":/page/page.css"_s, "text/css; charset=utf-8"}},
        {"/overlay.css", {u":/page/overlay.css"_s, "text/css; charset=utf-8"}},
        {"/page.js", {u":/page/page.js"_s, "text/javascript; charset=utf-8"}},
    };
    return files;
}

// The headers the program's own server sends with every page file.
const QByteArray pageHeaders =
    "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; "
    "img-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'\r\n"
    "X-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
    "Cache-Control: no-store\r\nConnection: close\r\n";

QByteArray Response(const QByteArray& target) {
    // The query plays no part in finding the file: "/overlay?a=1" gets the same one as "/overlay".
    const QByteArray path = target.split('?').constFirst();
    const auto found = PageFiles().constFind(path);
    if (found == PageFiles().constEnd())
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n" + pageHeaders + "\r\n";
    QFile file(found->resource);
    if (!file.open(QIODevice::ReadOnly))
        return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n" + pageHeaders + "\r\n";
    const QByteArray body = file.readAll();
    // The length counts the body's bytes only. pageHeaders ends its last line itself, so the
    // "\r\n" after it makes the blank line that closes the head.
    return "HTTP/1.1 200 OK\r\nContent-Type: " + found->type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + pageHeaders +
           "\r\n" + body;
}

} // namespace

PageTestServer::PageTestServer() : feed(u"quorvel test"_s, QWebSocketServer::NonSecureMode) {
    connect(&http, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket* socket = http.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    connect(&feed, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* page = feed.nextPendingConnection())
            Open(page);
    });
}

// The pages' sockets outlive this object's members; they must not report
// their end to a list that is gone.
PageTestServer::~PageTestServer() {
    for (QWebSocket* page : std::as_const(pages))
        page->disconnect(this);
}

bool PageTestServer::Listen() {
    // The port got is kept, so a Listen after Close asks for the same one again and addresses
    // given out before still fit.
    if (!http.listen(QHostAddress::LocalHost, port))
        return false;
    port = http.serverPort();
    return true;
}

QUrl PageTestServer::Address(const QString& pathAndQuery) const {
    return QUrl(u"http://127.0.0.1:"_s + QString::number(port) + pathAndQuery);
}

// The request is only peeked at, so that an upgrade reaches the WebSocket
// server whole.
void PageTestServer::Answer(QTcpSocket* socket) {
    const QByteArray head = socket->peek(8192);
    // The head may arrive in pieces. What was peeked at stays in the socket, and the next
    // readyRead looks at it again from the start.
    if (!head.contains("\r\n\r\n"))
        return;
    // "GET /page.css HTTP/1.1" gives "/page.css" as its second part. A line without a second part
    // gives an empty target, which is answered with 404.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    if (target == "/ws") {
        // Without arguments this cuts the socket's signal connections, not the network link, so
        // Answer does not run again on the feed's own data.
        socket->disconnect(); // the WebSocket takes the socket over, its end too
        feed.handleConnection(socket);
        return;
    }
    socket->readAll();
    socket->write(Response(target));
    // The link closes only after the written answer has gone out.
    socket->disconnectFromHost();
}

void PageTestServer::Open(QWebSocket* page) {
    // This object takes over the page from the feed server. The page leaves the list before it is
    // deleted, and deleteLater is needed because its own signal is still running.
    page->setParent(this);
    pages.append(page);
    connect(page, &QWebSocket::disconnected, this, [this, page] {
        pages.removeOne(page);
        page->deleteLater();
    });
    // A page gets the snapshot as soon as it connects. Broadcast does not change the snapshot, so
    // a page that connects later does not get earlier messages.
    page->sendTextMessage(QString::fromUtf8(snapshot));
}

void PageTestServer::Broadcast(const QByteArray& message) {
    for (QWebSocket* page : std::as_const(pages))
        page->sendTextMessage(QString::fromUtf8(message));
}

void PageTestServer::Close() {
    // This only stops new connections; the open feeds go on until each is closed below.
    http.close();
    for (QWebSocket* page : std::as_const(pages))
        page->close(QWebSocketProtocol::CloseCodeGoingAway);
}
