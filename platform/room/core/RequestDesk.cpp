#include "RequestDesk.h"

#include "Faults.h"
#include "Room.h"

namespace room {
namespace {

const QString kOk = QStringLiteral("0");
const QString kBusy = QStringLiteral("6");
const QString kUnregistered = QStringLiteral("10");
const QString kRefused = QStringLiteral("-1");

QString Field(const QJsonObject& frame, const char* name) {
    return frame.value(QLatin1String(name)).toString();
}

Reply Status(const QString& status) {
    return Reply{.status = status};
}

} // namespace

RequestDesk::RequestDesk(Room& chatRoom, Faults& roomFaults) : room(chatRoom), faults(roomFaults) {}

Reply RequestDesk::Handle(PluginSession& session, const QJsonObject& frame) {
    const QString op = Field(frame, "op");
    if (op == QLatin1String("control"))
        return Control(frame);
    if (op == QLatin1String("hello"))
        return Hello(session);
    switch (faults.NextRequest()) {
    case Faults::Outcome::Cut:
        return Reply{.cut = true};
    case Faults::Outcome::Busy:
        return Status(kBusy);
    case Faults::Outcome::Fail:
        return Status(kRefused);
    case Faults::Outcome::Serve:
        break;
    }
    return Serve(session, op, frame);
}

Reply RequestDesk::Hello(PluginSession& session) {
    if (faults.RefusesHello())
        return Status(kRefused);
    session.greeted = true;
    return Status(kOk);
}

Reply RequestDesk::Serve(PluginSession& session, const QString& op, const QJsonObject& frame) {
    const QString plugin = Field(frame, "plugin");
    if (op == QLatin1String("register")) {
        session.registered.insert(plugin, faults.RegistrationEpoch());
        return Status(kOk);
    }
    if (op == QLatin1String("unregister")) {
        session.registered.remove(plugin);
        return Status(kOk);
    }
    const bool known = op == QLatin1String("communicate") || op == QLatin1String("send") ||
                       op == QLatin1String("getalltext");
    if (!known)
        return Status(kRefused);
    if (!IsRegistered(session, plugin))
        return Status(kUnregistered);
    if (op == QLatin1String("communicate"))
        return Communicate(frame);
    if (op == QLatin1String("send")) {
        room.Say(room.HostName(), Field(frame, "text"));
        return Status(kOk);
    }
    Reply reply = Status(kOk);
    if (!faults.NoText())
        reply.textAfterMs = faults.LateText();
    return reply;
}

Reply RequestDesk::Communicate(const QJsonObject& frame) {
    const int mode = frame.value(QStringLiteral("mode")).toInt(-1);
    const QString target = Field(frame, "target");
    const QString line = Field(frame, "line");
    if (mode == 0) {
        room.Say(room.HostName(), line);
        return Status(kOk);
    }
    if (mode == 2 && !target.isEmpty()) {
        room.Esp(room.HostName(), target, line);
        return Status(kOk);
    }
    return Status(kRefused);
}

Reply RequestDesk::Control(const QJsonObject& frame) {
    const QString command = Field(frame, "command");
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
        return Reply{.status = kOk, .cutPlugins = true};
    else if (command == QLatin1String("say")) {
        const QString speaker = Field(frame, "speaker");
        const QString to = Field(frame, "to");
        room.Enter(speaker);
        if (to.isEmpty())
            room.Say(speaker, Field(frame, "text"));
        else
            room.Esp(speaker, to, Field(frame, "text"));
    } else if (command == QLatin1String("notify")) {
        QJsonObject notify = frame;
        notify.remove(QStringLiteral("command"));
        notify.insert(QStringLiteral("op"), QStringLiteral("notify"));
        return Reply{.status = kOk, .broadcast = notify};
    } else
        return Status(kRefused);
    return Status(kOk);
}

bool RequestDesk::IsRegistered(const PluginSession& session, const QString& plugin) const {
    const auto found = session.registered.constFind(plugin);
    return found != session.registered.cend() && *found == faults.RegistrationEpoch();
}

} // namespace room
