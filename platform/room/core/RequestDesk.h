#pragma once

#include "PluginSession.h"
#include "Reply.h"

#include <QJsonObject>

namespace room {

class Faults;
class Room;

// Serves the plug-in's requests and the controller's commands, without the
// socket: the server carries the replies out.
class RequestDesk {
public:
    RequestDesk(Room& room, Faults& faults);

    Reply Handle(PluginSession& session, const QJsonObject& frame);

private:
    Reply Hello(PluginSession& session);
    Reply Serve(PluginSession& session, const QString& op, const QJsonObject& frame);
    Reply Communicate(const QJsonObject& frame);
    Reply Control(const QJsonObject& frame);
    bool IsRegistered(const PluginSession& session, const QString& plugin) const;

    Room& room;
    Faults& faults;
};

} // namespace room
