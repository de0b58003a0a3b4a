#include "ClientLink.h"

#include "LinkProtocol.h"
#include "PeerCredentials.h"
#include "StatusBox.h"
#include "codec/Windows1252.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace wadapi {
namespace {

using quorvel::ToWindows1252;

constexpr std::chrono::milliseconds kDefaultTimeout{3000};
// How long the bytes of one frame are read without a turn of the event
// loop, and how long a pause in them may be.
constexpr std::chrono::milliseconds kLongestRead{100};
constexpr qint64 kLongestPauseMs = 5;

std::chrono::milliseconds TimeoutFromEnvironment() {
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("WADAPI_TIMEOUT_MS", &ok);
    // An unset, unreadable, zero or negative value falls back to 3000 ms.
    return ok && configured > 0 ? std::chrono::milliseconds(configured) : kDefaultTimeout;
}

} // namespace

ClientLink::~ClientLink() {
    Close();
}

short ClientLink::Open(const SocketPlace& place, const QString& plugin,
                       const Callbacks& newCallbacks) {
    Close();
    callbacks = newCallbacks;
    timeout = TimeoutFromEnvironment();
    frames = FrameReader();
    if (!place.problem.isEmpty())
        ShowStatusBox(place.problem);
    if (!place.problem.isEmpty() || !ConnectedToOwnUser(place.name)) {
        Close();
        Report(QStringLiteral("-1"));
        return -1;
    }
    connect(socket.get(), &QLocalSocket::readyRead, this, &ClientLink::ReadFrames);
    connect(socket.get(), &QLocalSocket::disconnected, this, &ClientLink::OnClosedByClient);
    const QString status = Exchange(QJsonObject{{QStringLiteral("op"), QStringLiteral("hello")},
                                                {QStringLiteral("plugin"), plugin}});
    Report(status);
    if (status == QLatin1String("0"))
        return 0;
    const bool reached = IsOpen();
    Close();
    return reached ? 1 : -1;
}

bool ClientLink::ConnectedToOwnUser(const QString& socketName) {
    socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketName);
    if (!socket->waitForConnected(int(timeout.count())))
        return false;
    // Asked before anything is sent or read, so another user's process does not even get the
    // hello.
    if (PeerIsOwnUser(socket->socketDescriptor()))
        return true;
    ShowStatusBox(
        QStringLiteral("Refused the chat client on %1: it runs as another user.").arg(socketName));
    return false;
}

void ClientLink::Close() {
    // Raised even when no socket is open. Open comes through here too, so a running DeliverPending
    // notices both.
    ++generation;
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        // Close may run inside one of the socket's own signals.
        socket.release()->deleteLater();
    }
    // The callbacks are kept, since Open reports "-1" after closing and Request does so on a
    // closed link.
    frames.Clear();
    answer.reset();
    pending.clear();
}

bool ClientLink::IsOpen() const {
    return socket && socket->state() == QLocalSocket::ConnectedState;
}

void ClientLink::Request(const QJsonObject& frame) {
    Report(IsOpen() ? Exchange(frame) : QStringLiteral("-1"));
}

QString ClientLink::Exchange(const QJsonObject& frame) {
    socket->write(EncodeFrame(frame));
    socket->flush();
    awaitingStatus = true;
    QDeadlineTimer deadline(timeout);
    ReadFrames();
    while (!answer && IsOpen() && !deadline.hasExpired()) {
        socket->waitForReadyRead(int(deadline.remainingTime()));
        ReadFrames();
    }
    awaitingStatus = false;
    if (!answer) {
        // A late status would answer the next request; a client that missed
        // its turn is dropped instead.
        const bool closedByClient = !IsOpen();
        Close();
        if (closedByClient)
            TellClosed();
        return QStringLiteral("-1");
    }
    return *std::exchange(answer, std::nullopt);
}

// A frame of megabytes comes in many reads: they are taken one after the
// other while the rest comes without a pause, not one at each turn of the
// event loop. A client that pauses, or sends for long, gets the loop back.
void ClientLink::ReadFrames() {
    const QDeadlineTimer reading(kLongestRead);
    do {
        if (!socket)
            return;
        frames.Append(socket->readAll());
        QByteArray line;
        while (socket && frames.TakeLine(line))
            Take(DecodeIncomingFrame(std::exchange(line, QByteArray())));
        if (frames.Overflowed()) {
            ShowStatusBox(QStringLiteral("The chat client sent a line longer than %1 bytes; the "
                                         "connection is closed.")
                              .arg(MaxFrameBytes()));
            Close();
            return;
        }
    } while (socket && frames.HoldsPartOfLine() && !reading.hasExpired() &&
             socket->waitForReadyRead(int(std::min(kLongestPauseMs, reading.remainingTime()))));
}

// What the client sent before it went is handed on first, then the word
// that it went, which the program hears as soon as its event loop runs.
void ClientLink::OnClosedByClient() {
    ReadFrames();
    TellClosed();
}

void ClientLink::TellClosed() {
    IncomingFrame closed;
    closed.kind = IncomingFrame::Kind::Notify;
    closed.number = WADAPI_NOTIFY_LINK_CLOSED;
    closed.text2 = QByteArrayLiteral("The chat client closed the connection.");
    pending.push_back(std::move(closed));
    ScheduleDelivery();
}

void ClientLink::Take(IncomingFrame frame) {
    switch (frame.kind) {
    case IncomingFrame::Kind::Status:
        if (awaitingStatus && !answer)
            answer = std::move(frame.status);
        break;
    case IncomingFrame::Kind::Notify:
        // Only the library says that the link closed.
        if (frame.number == WADAPI_NOTIFY_LINK_CLOSED)
            break;
        [[fallthrough]];
    case IncomingFrame::Kind::Text:
        pending.push_back(std::move(frame));
        ScheduleDelivery();
        break;
    case IncomingFrame::Kind::Dropped:
        break;
    }
}

void ClientLink::ScheduleDelivery() {
    if (deliveryScheduled)
        return;
    deliveryScheduled = true;
    QMetaObject::invokeMethod(this, &ClientLink::DeliverPending, Qt::QueuedConnection);
}

void ClientLink::DeliverPending() {
    // Cleared before the callbacks run, so a frame that arrives during one schedules a delivery of
    // its own.
    deliveryScheduled = false;
    // A callback may close the link or open it anew; only frames that were
    // waiting when this delivery began are handed on, and only while their
    // connection stands.
    std::deque<IncomingFrame> batch;
    batch.swap(pending);
    // Copied because a callback may call Open, which replaces callbacks.
    const Callbacks receivers = callbacks;
    const quint64 delivering = generation;
    // The bytes belong to batch, so the pointers hold until this method returns and a receiver has
    // to copy what it keeps.
    for (const IncomingFrame& frame : batch) {
        if (frame.kind == IncomingFrame::Kind::Text) {
            if (receivers.text)
                receivers.text(frame.text.constData(), int(frame.text.size()));
        } else if (receivers.notify) {
            receivers.notify(frame.text.constData(), frame.number, frame.text2.constData());
        }
        if (generation != delivering)
            break;
    }
}

void ClientLink::Report(const QString& status) const {
    if (callbacks.status)
        callbacks.status(ToWindows1252(status).constData());
}

} // namespace wadapi
