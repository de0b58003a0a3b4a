#pragma once

#include "PluginConnection.h"

#include <QJsonObject>
#include <QString>

namespace irc {

class HostChat;

// The bridge's answer to one frame of the plug-in library.
struct BridgeReply {
    QString status;
    // The whole chat text follows the status.
    bool withText = false;
};

// Serves the plug-in's requests as the chat client does, without the socket.
// Out of the channel nothing can be posted and no chat text is current, so
// both are refused.
class BridgeDesk {
public:
    explicit BridgeDesk(HostChat& hostChat) : chat(hostChat) {}

    BridgeReply Handle(PluginConnection& connection, const QJsonObject& frame);

private:
    BridgeReply Serve(const QString& op, const QJsonObject& frame);
    BridgeReply Communicate(const QJsonObject& frame);

    HostChat& chat;
};

} // namespace irc
