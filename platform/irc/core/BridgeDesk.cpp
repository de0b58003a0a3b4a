#include "BridgeDesk.h"

#include "HostChat.h"

namespace irc {
namespace {

const QString kOk = QStringLiteral("0");
const QString kBusy = QStringLiteral("6");
const QString kUnregistered = QStringLiteral("10");
const QString kRefused = QStringLiteral("-1");

QString Field(const QJsonObject& frame, const char* name) {
    return frame.value(QLatin1String(name)).toString();
}

BridgeReply StatusOf(HostChat::Posted posted) {
    switch (posted) {
    case HostChat::Posted::Queued:
        return {kOk};
    case HostChat::Posted::Busy:
        return {kBusy};
    case HostChat::Posted::Offline:
    case HostChat::Posted::BadTarget:
        break;
    }
    return {kRefused};
}

} // namespace

BridgeReply BridgeDesk::Handle(PluginConnection& connection, const QJsonObject& frame) {
    const QString op = Field(frame, "op");
    const QString plugin = Field(frame, "plugin");
    if (op == QLatin1String("hello")) {
        connection.greeted = true;
        return {kOk};
    }
    if (op == QLatin1String("register")) {
        connection.registered.insert(plugin);
        return {kOk};
    }
    if (op == QLatin1String("unregister")) {
        connection.registered.remove(plugin);
        return {kOk};
    }
    const bool known = op == QLatin1String("communicate") || op == QLatin1String("send") ||
                       op == QLatin1String("getalltext");
    if (!known)
        return {kRefused};
    if (!connection.registered.contains(plugin))
        return {kUnregistered};
    return Serve(op, frame);
}

BridgeReply BridgeDesk::Serve(const QString& op, const QJsonObject& frame) {
    if (op == QLatin1String("communicate"))
        return Communicate(frame);
    if (op == QLatin1String("send"))
        return StatusOf(chat.Say(Field(frame, "text")));
    if (!chat.InChannel())
        return {kRefused};
    return {kOk, true};
}

BridgeReply BridgeDesk::Communicate(const QJsonObject& frame) {
    const int mode = frame.value(QStringLiteral("mode")).toInt(-1);
    const QString target = Field(frame, "target");
    const QString line = Field(frame, "line");
    if (mode == 0)
        return StatusOf(chat.Say(line));
    if (mode == 2 && !target.isEmpty())
        return StatusOf(chat.Esp(target, line));
    return {kRefused};
}

} // namespace irc
