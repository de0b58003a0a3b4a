/*
 * Wires the parts of the bridge around one chat log, which the transcript, the session and the
 * socket server share, and passes private messages from the session to the server.
 */
#include "IrcBridge.h"

#include "LinkProtocol.h"

namespace irc {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

} // namespace

IrcBridge::IrcBridge(const IrcOptions& bridgeOptions, QObject* parent)
    : QObject(parent), options(bridgeOptions), chat(bridgeOptions.maxTextMb * kMegabyte),
      transcript(chat), session(bridgeOptions.login, bridgeOptions.timings, chat),
      server(session, chat) {
    connect(&session, &IrcSession::espReceived, &server, &PluginServer::NotifyEsp);
}

QString IrcBridge::SocketName() const {
    return options.socketName.isEmpty() ? wadapi::SocketName() : options.socketName;
}

// Stops at the first failure. The session starts last, so the transcript and the socket are ready
// before it connects.
bool IrcBridge::Start(QString* error) {
    if (!transcript.Open(options.transcriptPath, error) ||
        !wadapi::PrepareSocketPlace(options.socketName, error) ||
        !server.Listen(SocketName(), error))
        return false;
    session.Start();
    return true;
}

} // namespace irc
