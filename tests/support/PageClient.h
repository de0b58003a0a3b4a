#pragma once

// A raw client of the players' page's server: it writes exactly the bytes a
// test gives and reads the answer as it comes, for requests no well-behaved
// client would send.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace quorvel::test {

inline constexpr int kWaitMs = 5000;

inline QByteArray Upgrade(const QByteArray& host, const QByteArray& origin,
                          const QByteArray& path = "/ws") {
    QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: " + host +
                         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                         "Sec-WebSocket-Version: 13\r\n";
    if (!origin.isEmpty())
        request += "Origin: " + origin + "\r\n";
    return request + "\r\n";
}

inline std::unique_ptr<QTcpSocket> Connect(quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    socket->waitForConnected(kWaitMs);
    return socket;
}

// The answer's head, once it has come whole or the server has closed.
inline QByteArray AnswerHead(QTcpSocket& socket) {
    (void)QTest::qWaitFor(
        [&socket] {
            return socket.peek(socket.bytesAvailable()).contains("\r\n\r\n") ||
                   socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWaitMs);
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype end = received.indexOf("\r\n\r\n");
    return end < 0 ? received : socket.read(end + 4);
}

inline int StatusOf(const QByteArray& head) {
    return head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
}

inline bool Closed(QTcpSocket& socket) {
    return QTest::qWaitFor(
        [&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWaitMs);
}

// One request whole; the whole answer, once the server has closed.
inline QByteArray Exchange(quint16 port, const QByteArray& request) {
    const auto socket = Connect(port);
    socket->write(request);
    (void)Closed(*socket);
    return socket->readAll();
}

} // namespace quorvel::test
