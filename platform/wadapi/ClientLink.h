#pragma once

#include "FrameReader.h"
#include "IncomingFrame.h"
#include "SocketPlace.h"
#include "wadapi.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class QLocalSocket;

namespace wadapi {

struct Callbacks {
    WadapiStatusCallback status = nullptr;
    WadapiNotifyCallback notify = nullptr;
    WadapiTextCallback text = nullptr;
};

// The library's one connection to the chat client. A request blocks until its
// status frame arrives; text and notify frames wait in a queue for the
// program's event loop, so no callback but the status one runs inside a call.
class ClientLink : public QObject {
public:
    using QObject::QObject;
    ~ClientLink() override;

    // Opens the connection and says hello: 0 when the client took it, -1 when
    // no client of the user's own answered or the place is unsafe, 1 when it
    // refused.
    short Open(const SocketPlace& place, const QString& plugin, const Callbacks& callbacks);
    void Close();
    bool IsOpen() const;
    // Sends one request and hands its status to the status callback.
    void Request(const QJsonObject& frame);

private:
    QString Exchange(const QJsonObject& frame);
    bool ConnectedToOwnUser(const QString& socketName);
    void ReadFrames();
    void OnClosedByClient();
    void TellClosed();
    void Take(IncomingFrame frame);
    void ScheduleDelivery();
    void DeliverPending();
    void Report(const QString& status) const;

    Callbacks callbacks;
    std::chrono::milliseconds timeout{3000};
    std::unique_ptr<QLocalSocket> socket;
    FrameReader frames;
    bool awaitingStatus = false;
    // The first status after a request answers it; any other is unasked.
    std::optional<QString> answer;
    std::deque<IncomingFrame> pending;
    bool deliveryScheduled = false;
    // Changes whenever this side closes or opens, so that frames of an ended
    // connection are not handed on.
    quint64 generation = 0;
};

} // namespace wadapi
