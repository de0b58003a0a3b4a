/*
 * Builds one run of the room from its options and starts it. The constructor sets the faults, says
 * the opening lines and adds the players; Start then opens the transcript, says the requested
 * lines and lets the server listen as its last step. The bots, the transcript and the server work
 * on the same room, so the class declares the room before them and it is destroyed after them.
 */
#include "RoomRuntime.h"

#include "Bot.h"
#include "BotNames.h"
#include "LinkProtocol.h"

#include <QRandomGenerator>

namespace room {
namespace {

const QString kRoomVoice = QStringLiteral("Room");

} // namespace

RoomRuntime::RoomRuntime(const RoomOptions& roomOptions, QObject* parent)
    : QObject(parent), options(roomOptions), room(roomOptions.hostName), pool(roomOptions.seed),
      transcript(room), server(room, faults) {
    SetUpFaults();
    // The host's own lines are never the first of the chat text.
    room.Say(kRoomVoice, QStringLiteral("Welcome to the Quorvel room."));
    room.Say(kRoomVoice, QStringLiteral("Players send their answers to the host by ESP."));
    AddPlayers();
}

// Defined here, where Bot is a complete type; the header just declares it, and unique_ptr needs
// the full type to delete one.
RoomRuntime::~RoomRuntime() = default;

QString RoomRuntime::SocketName() const {
    return options.socketName.isEmpty() ? wadapi::SocketName() : options.socketName;
}

bool RoomRuntime::Start(QString* error) {
    const bool wantsTranscript = options.headless || !options.transcriptPath.isEmpty();
    if (wantsTranscript && !transcript.Open(options.transcriptPath, error))
        return false;
    // Listening comes last, so a plug-in that connects finds the start lines already said and gets
    // no notification for them.
    return wadapi::PrepareSocketPlace(options.socketName, error) && SayAtStart(error) &&
           server.Listen(SocketName(), error);
}

void RoomRuntime::SetUpFaults() {
    faults.SetBusy(options.busy);
    faults.SetFailing(options.failing);
    if (options.unregisterAfter >= 0)
        faults.DropRegistrationsAfter(options.unregisterAfter);
    if (options.cutAfter >= 0)
        faults.CutAfter(options.cutAfter);
    faults.SetRefuseHello(options.refuseHello);
    faults.SetLateText(options.lateTextMs);
    faults.SetNoText(options.noText);
}

// Every player draws from a generator of his own, so that one player's
// choices do not depend on when the others' timers fire.
void RoomRuntime::AddPlayers() {
    QStringList names = BotNames(options.bots);
    // Bexmoor goes last, so the names before it draw the same seeds with or without this option.
    if (options.bexmoor)
        names << QStringLiteral("Bexmoor");
    QRandomGenerator seeds(options.seed);
    for (const QString& name : names) {
        room.Enter(name);
        bots.push_back(
            std::make_unique<Bot>(room, pool, name, seeds.generate(), options.botDelays));
    }
}

bool RoomRuntime::SayAtStart(QString* error) {
    for (const QString& say : options.says) {
        const QStringList parts = say.split(QLatin1Char('|'));
        const bool esp = parts.size() >= 3 && parts[1] == QLatin1String("esp");
        if (parts.size() < 3 || parts[0].isEmpty() || (!esp && parts[1] != QLatin1String("room"))) {
            *error = QStringLiteral("--say needs NAME|room|text or NAME|esp|text: ") + say;
            return false;
        }
        // Puts back together what the split took apart: Ann|room|a|b gives the text a|b.
        const QString text = parts.mid(2).join(QLatin1Char('|'));
        room.Enter(parts[0]);
        if (esp)
            room.Esp(parts[0], room.HostName(), text);
        else
            room.Say(parts[0], text);
    }
    return true;
}

} // namespace room
