#pragma once

#include "GateRules.h"
#include "PageServer.h"

#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace quorvel {

// Stands before the HTTP server: it reads each connection's request head
// itself (without taking it from the socket), refuses what is too large, too
// slow, malformed or not judged servable, and only then passes the
// connection on, one request per connection, so no later request on it
// goes by unread. The HTTP server takes every WebSocket upgrade and reads
// without a limit; nothing reaches it that this gate has not read.
class PageGate : public QTcpServer {
    Q_OBJECT
public:
    PageGate(const PageServerLimits& limits, std::function<GateRules()> rules,
             QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr handle) override;

private:
    void Read(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, PageStatus status);
    void PassOn(QTcpSocket* socket, PageStatus verdict);
    void Leave(QTcpSocket* socket);

    PageServerLimits limits_;
    std::function<GateRules()> rules_;
    int reading_ = 0; // connections the gate holds
};

} // namespace quorvel
