#include "ClientLink.h"

#include "LinkProtocol.h"
#include "codec/Windows1252.h"

#include <QDeadlineTimer>
#include <QJsonValue>
#include <QLocalSocket>

namespace wadapi {
namespace {

using quorvel::ToWindows1252;

constexpr std::chrono::milliseconds kDefaultTimeout{3000};

std::chrono::milliseconds TimeoutFromEnvironment() {
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("WADAPI_TIMEOUT_MS", &ok);
    return ok && configured > 0 ? std::chrono::milliseconds(configured) : kDefaultTimeout;
}

QString StatusText(const QJsonValue& value) {
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString();
}

} // namespace

ClientLink::~ClientLink() {
    Close();
}

short ClientLink::Open(const QString& socketName, const QString& plugin,
                       const Callbacks& newCallbacks) {
    Close();
    callbacks = newCallbacks;
    timeout = TimeoutFromEnvironment();
    socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketName);
    if (!socket->waitForConnected(int(timeout.count()))) {
        Close();
        Report(QStringLiteral("-1"));
        return -1;
    }
    connect(socket.get(), &QLocalSocket::readyRead, this, &ClientLink::ReadFrames);
    const QString status = Exchange(QJsonObject{{QStringLiteral("op"), QStringLiteral("hello")},
                                                {QStringLiteral("plugin"), plugin}});
    Report(status);
    if (status == QLatin1String("0"))
        return 0;
    const bool reached = IsOpen();
    Close();
    return reached ? 1 : -1;
}

void ClientLink::Close() {
    ++generation;
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket.reset();
    }
    buffer.clear();
    statuses.clear();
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
    while (statuses.empty() && IsOpen() && !deadline.hasExpired()) {
        socket->waitForReadyRead(int(deadline.remainingTime()));
        ReadFrames();
    }
    awaitingStatus = false;
    if (statuses.empty()) {
        // A late status would answer the next request; a client that missed
        // its turn is dropped instead.
        Close();
        return QStringLiteral("-1");
    }
    const QString status = statuses.front();
    statuses.pop_front();
    return status;
}

void ClientLink::ReadFrames() {
    if (!socket)
        return;
    buffer += socket->readAll();
    QByteArray line;
    while (TakeLine(buffer, line))
        Take(DecodeFrame(line));
}

void ClientLink::Take(const QJsonObject& frame) {
    const QString op = frame.value(QStringLiteral("op")).toString();
    if (op == QLatin1String("status")) {
        if (awaitingStatus)
            statuses.push_back(StatusText(frame.value(QStringLiteral("status"))));
    } else if (op == QLatin1String("text") || op == QLatin1String("notify")) {
        pending.push_back(frame);
        ScheduleDelivery();
    }
}

void ClientLink::ScheduleDelivery() {
    if (deliveryScheduled)
        return;
    deliveryScheduled = true;
    QMetaObject::invokeMethod(this, &ClientLink::DeliverPending, Qt::QueuedConnection);
}

void ClientLink::DeliverPending() {
    deliveryScheduled = false;
    // A callback may close the link or open it anew; only frames that were
    // waiting when this delivery began are handed on, and only while their
    // connection stands.
    std::deque<QJsonObject> frames;
    frames.swap(pending);
    const Callbacks receivers = callbacks;
    const quint64 delivering = generation;
    for (const QJsonObject& frame : frames) {
        if (frame.value(QStringLiteral("op")).toString() == QLatin1String("text")) {
            const QByteArray text = ToWindows1252(frame.value(QStringLiteral("text")).toString());
            if (receivers.text)
                receivers.text(text.constData(), int(text.size()));
        } else if (receivers.notify) {
            const QByteArray text1 = ToWindows1252(frame.value(QStringLiteral("text1")).toString());
            const QByteArray text2 = ToWindows1252(frame.value(QStringLiteral("text2")).toString());
            const auto number = short(frame.value(QStringLiteral("number")).toInt());
            receivers.notify(text1.constData(), number, text2.constData());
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
