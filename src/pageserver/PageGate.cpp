#include "PageGate.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace quorvel {

PageGate::PageGate(const PageServerLimits& limits, std::function<GateRules()> rules,
                   QObject* parent)
    : QTcpServer(parent), limits_(limits), rules_(std::move(rules)) {}

void PageGate::incomingConnection(qintptr handle) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    ++reading_;
    // One byte past the limit tells a request too large; the rest waits
    // unread in the system.
    socket->setReadBufferSize(limits_.maxRequest + 1);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this,
            [this, socket] { Refuse(socket, PageStatus::RequestTimeout); });
    timer->start(limits_.requestTimeout);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Leave(socket); });
    // No more connections wait here than pages may be open at once.
    if (reading_ > limits_.maxPages)
        Refuse(socket, PageStatus::ServiceUnavailable);
    else if (socket->bytesAvailable() > 0)
        Read(socket);
}

void PageGate::Read(QTcpSocket* socket) {
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const HeadReading reading = ReadRequestHead(
        QByteArrayView(received).first(std::min<qsizetype>(received.size(), limits_.maxRequest)));
    if (reading.state == HeadReading::State::Incomplete) {
        if (received.size() > limits_.maxRequest)
            Refuse(socket, PageStatus::RequestHeaderFieldsTooLarge);
        return;
    }
    if (reading.state == HeadReading::State::Malformed)
        return Refuse(socket, PageStatus::BadRequest);
    const qint64 whole = reading.head.size + reading.head.contentLength;
    if (whole > limits_.maxRequest)
        return Refuse(socket, PageStatus::PayloadTooLarge);
    if (received.size() < whole)
        return; // the body is still coming
    if (received.size() > whole)
        return Refuse(socket, PageStatus::BadRequest); // a second request before an answer
    const PageStatus verdict = JudgeRequest(reading.head, rules_());
    if (verdict == PageStatus::Ok || verdict == PageStatus::SwitchingProtocols)
        PassOn(socket, verdict);
    else
        Refuse(socket, verdict);
}

void PageGate::Refuse(QTcpSocket* socket, PageStatus status) {
    // Whatever more the client sends is read and dropped, so that closing
    // does not reset the connection before the refusal has reached it.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    socket->setReadBufferSize(0);
    socket->readAll();
    auto* timer = socket->findChild<QTimer*>();
    timer->disconnect(this);
    connect(timer, &QTimer::timeout, socket, &QTcpSocket::abort);
    timer->start(limits_.requestTimeout);
    socket->write(RefusalBytes(status));
    socket->disconnectFromHost();
}

void PageGate::PassOn(QTcpSocket* socket, PageStatus verdict) {
    socket->disconnect(this);
    delete socket->findChild<QTimer*>();
    --reading_;
    const QPointer<QTcpSocket> guard(socket);
    addPendingConnection(socket);
    // The HTTP server reads on a signal, and the request is already here.
    emit socket->readyRead();
    if (guard && verdict != PageStatus::SwitchingProtocols)
        socket->disconnectFromHost();
}

void PageGate::Leave(QTcpSocket* socket) {
    --reading_;
    socket->deleteLater();
}

} // namespace quorvel
