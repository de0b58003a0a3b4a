/*
 * Turns one request frame of a plug-in into a status. Handle keeps the connection's state for
 * hello, register and unregister; chat requests pass on to Serve, which posts through HostChat or
 * lets the chat text follow the status. For those, the plug-in's name must already be registered
 * on the same connection.
 */
#include "BridgeDesk.h"

#include "HostChat.h"
#include "LinkProtocol.h"

namespace irc {
namespace {

// Offline and BadTarget both become a refusal; only Busy has a status of its own beside success.
BridgeReply StatusOf(HostChat::Posted posted) {
    switch (posted) {
    case HostChat::Posted::Queued:
        return {wadapi::kStatusDone};
    case HostChat::Posted::Busy:
        return {wadapi::kStatusBusy};
    case HostChat::Posted::Offline:
    case HostChat::Posted::BadTarget:
        break;
    }
    return {wadapi::kStatusRefused};
}

} // namespace

BridgeReply BridgeDesk::Handle(PluginConnection& connection, const QJsonObject& frame) {
    const QString op = wadapi::TextField(frame, "op");
    const QString plugin = wadapi::TextField(frame, "plugin");
    if (op == QLatin1String("hello")) {
        connection.greeted = true;
        return {wadapi::kStatusDone};
    }
    if (op == QLatin1String("register")) {
        connection.registered.insert(plugin);
        return {wadapi::kStatusDone};
    }
    if (op == QLatin1String("unregister")) {
        connection.registered.remove(plugin);
        return {wadapi::kStatusDone};
    }
    const bool known = op == QLatin1String("communicate") || op == QLatin1String("send") ||
                       op == QLatin1String("getalltext");
    // An unknown op is refused before the registration is looked at, so the unregistered status is
    // given only for an op that exists.
    if (!known)
        return {wadapi::kStatusRefused};
    if (!connection.registered.contains(plugin))
        return {wadapi::kStatusUnregistered};
    return Serve(op, frame);
}

BridgeReply BridgeDesk::Serve(const QString& op, const QJsonObject& frame) {
    if (op == QLatin1String("communicate"))
        return Communicate(frame);
    if (op == QLatin1String("send"))
        return StatusOf(chat.Say(wadapi::TextField(frame, "text")));
    // Only getalltext gets this far, as Handle lets no other op through.
    if (!chat.InChannel())
        return {wadapi::kStatusRefused};
    return {wadapi::kStatusDone, true};
}

BridgeReply BridgeDesk::Communicate(const QJsonObject& frame) {
    // A missing or non-integer mode becomes -1, which is refused; a default of 0 would say the
    // line in the channel.
    const int mode = frame.value(QStringLiteral("mode")).toInt(-1);
    const QString target = wadapi::TextField(frame, "target");
    const QString line = wadapi::TextField(frame, "line");
    if (mode == 0)
        return StatusOf(chat.Say(line));
    if (mode == 2 && !target.isEmpty())
        return StatusOf(chat.Esp(target, line));
    return {wadapi::kStatusRefused};
}

} // namespace irc
