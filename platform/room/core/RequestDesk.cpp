/*
 * Turns one incoming frame into a Reply, changing the room, the faults or the session on the way.
 * Apart from control and hello, a frame must first get past Faults::NextRequest; Serve then checks
 * the registration before it touches the room. Cuts, late text and broadcasts are only marked in
 * the Reply for the caller to carry out. The caller must pass the same session for all frames of a
 * connection, since registrations live in it.
 */
#include "RequestDesk.h"

#include "Faults.h"
#include "LinkProtocol.h"
#include "Room.h"

namespace room {
namespace {

Reply Status(const QString& status) {
    return Reply{.status = status};
}

} // namespace

RequestDesk::RequestDesk(Room& chatRoom, Faults& roomFaults) : room(chatRoom), faults(roomFaults) {}

Reply RequestDesk::Handle(PluginSession& session, const QJsonObject& frame) {
    const QString op = wadapi::TextField(frame, "op");
    // Handled ahead of NextRequest, so a controller can still change the faults while requests are
    // failing, and its commands use up no counters.
    if (op == QLatin1String("control"))
        return Control(frame);
    if (op == QLatin1String("hello"))
        return Hello(session);
    switch (faults.NextRequest()) {
    case Faults::Outcome::Cut:
        return Reply{.cut = true};
    case Faults::Outcome::Busy:
        return Status(wadapi::kStatusBusy);
    case Faults::Outcome::Fail:
        return Status(wadapi::kStatusRefused);
    case Faults::Outcome::Serve:
        break;
    }
    return Serve(session, op, frame);
}

Reply RequestDesk::Hello(PluginSession& session) {
    if (faults.RefusesHello())
        return Status(wadapi::kStatusRefused);
    session.greeted = true;
    return Status(wadapi::kStatusDone);
}

Reply RequestDesk::Serve(PluginSession& session, const QString& op, const QJsonObject& frame) {
    const QString plugin = wadapi::TextField(frame, "plugin");
    if (op == QLatin1String("register")) {
        session.registered.insert(plugin, faults.RegistrationEpoch());
        return Status(wadapi::kStatusDone);
    }
    if (op == QLatin1String("unregister")) {
        session.registered.remove(plugin);
        return Status(wadapi::kStatusDone);
    }
    // Unknown ops are refused before the registration check, so even an unregistered plug-in gets
    // kStatusRefused for them and not kStatusUnregistered.
    const bool known = op == QLatin1String("communicate") || op == QLatin1String("send") ||
                       op == QLatin1String("getalltext");
    if (!known)
        return Status(wadapi::kStatusRefused);
    if (!IsRegistered(session, plugin))
        return Status(wadapi::kStatusUnregistered);
    if (op == QLatin1String("communicate"))
        return Communicate(frame);
    if (op == QLatin1String("send")) {
        room.Say(room.HostName(), wadapi::TextField(frame, "text"));
        return Status(wadapi::kStatusDone);
    }
    // The status says done even when no text will follow. An unset textAfterMs means no text,
    // whereas 0 means text at once.
    Reply reply = Status(wadapi::kStatusDone);
    if (!faults.NoText())
        reply.textAfterMs = faults.LateText();
    return reply;
}

Reply RequestDesk::Communicate(const QJsonObject& frame) {
    // A missing or non-numeric mode becomes -1 and ends in the refusal below; a default of 0 would
    // say the line aloud.
    const int mode = frame.value(QStringLiteral("mode")).toInt(-1);
    const QString target = wadapi::TextField(frame, "target");
    const QString line = wadapi::TextField(frame, "line");
    if (mode == 0) {
        room.Say(room.HostName(), line);
        return Status(wadapi::kStatusDone);
    }
    if (mode == 2 && !target.isEmpty()) {
        room.Esp(room.HostName(), target, line);
        return Status(wadapi::kStatusDone);
    }
    return Status(wadapi::kStatusRefused);
}

Reply RequestDesk::Control(const QJsonObject& frame) {
    const QString command = wadapi::TextField(frame, "command");
    // A missing count is 0, which switches busy and fail off but makes cut-after cut the very next
    // request. A missing "on" counts as true, so a bare no-text switches that fault on.
    const int count = frame.value(QStringLiteral("count")).toInt();
    const bool on = frame.value(QStringLiteral("on")).toBool(true);
    if (command == QLatin1String("busy"))
        faults.SetBusy(count);
    else if (command == QLatin1String("fail"))
        faults.SetFailing(count);
    else if (command == QLatin1String("unregister"))
        faults.DropRegistrations();
    else if (command == QLatin1String("cut-after"))
        faults.CutAfter(count);
    else if (command == QLatin1String("late-text"))
        faults.SetLateText(frame.value(QStringLiteral("ms")).toInt());
    else if (command == QLatin1String("no-text"))
        faults.SetNoText(on);
    else if (command == QLatin1String("refuse-hello"))
        faults.SetRefuseHello(on);
    else if (command == QLatin1String("cut"))
        return Reply{.status = wadapi::kStatusDone, .cutPlugins = true};
    else if (command == QLatin1String("say")) {
        const QString speaker = wadapi::TextField(frame, "speaker");
        const QString to = wadapi::TextField(frame, "to");
        // Enter ignores a name already present, so a newcomer can speak without being added
        // beforehand.
        room.Enter(speaker);
        if (to.isEmpty())
            room.Say(speaker, wadapi::TextField(frame, "text"));
        else
            room.Esp(speaker, to, wadapi::TextField(frame, "text"));
    } else if (command == QLatin1String("notify")) {
        QJsonObject notify = frame;
        notify.remove(QStringLiteral("command"));
        notify.insert(QStringLiteral("op"), QStringLiteral("notify"));
        return Reply{.status = wadapi::kStatusDone, .broadcast = notify};
    } else
        return Status(wadapi::kStatusRefused);
    return Status(wadapi::kStatusDone);
}

bool RequestDesk::IsRegistered(const PluginSession& session, const QString& plugin) const {
    // An entry from an older epoch stays in the hash but no longer counts: registered at epoch 0,
    // it fails here once a drop has raised the epoch to 1, until the plug-in registers again.
    const auto found = session.registered.constFind(plugin);
    return found != session.registered.cend() && *found == faults.RegistrationEpoch();
}

} // namespace room
