/*
 * Starts the rehearsal room or the IRC bridge as a child process and reports its state through
 * signals. StartRoom and StartBridge set the name and secret, then Launch stops the client before,
 * starts the new one and waits for its serving line. From then on OnLine turns output into status
 * texts and OnEnded reports an end. The serving flag decides who tells of an end: Launch through
 * its error text before it is set, the ended signal after.
 */
#include "OwnChatClient.h"

#include "wadapi/SocketPlace.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kRoomProgram = u"quorvel-room"_s;
const QString kBridgeProgram = u"quorvel-irc"_s;
const QString kPasswordVariable = QLatin1String(wadapi::kPasswordVariable);

bool IsServing(const QString& line) {
    return line.contains(QLatin1String(wadapi::kServingMarker));
}

QString RefusedText(const QString& reason) {
    return u"Connecting to IRC failed, and the bridge does not try again: "_s + reason +
           u"\r\n\r\nBefore a game starts, File > Connect to IRC... connects with other "
           "settings."_s;
}

QStringList BridgeArguments(const IrcFields& irc) {
    QStringList arguments{u"--server"_s, irc.server, u"--port"_s,    QString::number(irc.port),
                          u"--nick"_s,   irc.nick,   u"--channel"_s, irc.channel};
    // TLS is the bridge's default, so only its absence is passed on.
    if (!irc.tls)
        arguments << u"--no-tls"_s;
    if (!irc.saslAccount.isEmpty())
        arguments << u"--sasl-account"_s << irc.saslAccount;
    if (!irc.caFile.isEmpty())
        arguments << u"--tls-ca"_s << irc.caFile;
    // Quorvel tells a refusal in a box of its own.
    arguments << u"--no-refusal-box"_s;
    return arguments;
}

// The bridge takes the password from its environment, which only the user
// can read, never from its command line, which everyone can.
QProcessEnvironment BridgeEnvironment(const QString& password) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable may be in Quorvel's own environment; without this, an empty password would let
    // the inherited one reach the bridge.
    environment.remove(kPasswordVariable);
    if (!password.isEmpty())
        environment.insert(kPasswordVariable, password);
    return environment;
}

} // namespace

// The child's grace time comes from programs, the parameter being moved from by then, so programs
// must stay declared ahead of child.
OwnChatClient::OwnChatClient(ClientPrograms clientPrograms, QObject* parent)
    : QObject(parent), programs(std::move(clientPrograms)), child(programs.stopGrace) {
    connect(&child, &ChildProcess::lineWritten, this, &OwnChatClient::OnLine);
    connect(&child, &ChildProcess::ended, this, &OwnChatClient::OnEnded);
}

// The process id keeps two running Quorvels apart: process 4321 uses quorvel-4321.socket. The room
// and the bridge share the name.
QString OwnChatClient::OwnSocketName() {
    return wadapi::PrivateSocketFolder() + u"/quorvel-"_s +
           QString::number(QCoreApplication::applicationPid()) + u".socket"_s;
}

bool OwnChatClient::StartRoom(QString* error) {
    secret.clear();
    shownName = u"The rehearsal room"_s;
    if (!Launch(kRoomProgram, programs.roomOptions, QProcessEnvironment::systemEnvironment(),
                error))
        return false;
    emit statusChanged(u"Rehearsal Room"_s);
    return true;
}

bool OwnChatClient::StartBridge(const IrcFields& irc, const QString& password, QString* error) {
    // Set ahead of Launch, which already needs it to mask the reason for a failed start.
    secret = password;
    shownName = u"The IRC bridge"_s;
    status = ConnectionStatus();
    emit statusChanged(u"IRC: starting"_s);
    return Launch(kBridgeProgram, BridgeArguments(irc) + programs.bridgeOptions,
                  BridgeEnvironment(password), error);
}

// The private folder is made as the clients make it, and refused where
// others could put a socket of their own.
bool OwnChatClient::Launch(const QString& program, QStringList arguments,
                           const QProcessEnvironment& environment, QString* error) {
    // The old client must go first, as the new one is given the same socket name.
    Stop();
    serving = false;
    programName = program;
    // Otherwise an earlier client's words could be given as the reason for this one's failure.
    lastMessage.clear();
    if (const QString problem = wadapi::MakePrivateSocketFolder(); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const QString socket = OwnSocketName();
    arguments << u"--socket"_s << socket;
    if (!child.Start({QDir(programs.folder).filePath(program), arguments, environment})) {
        *error = program + u" could not be started: "_s + child.LastError();
        return false;
    }
    if (!child.WaitForLine(IsServing, programs.startTimeout)) {
        // Worked out before Stop(), because IsRunning() tells a client that is too slow from one
        // that has already ended.
        const QString why =
            child.IsRunning()
                ? u"it did not open its socket in time"_s
                : MaskSecret(lastMessage.isEmpty() ? child.LastError() : lastMessage, secret);
        child.Stop();
        *error = program + u" did not start: "_s + why;
        return false;
    }
    // Set only once the client serves, so a failed start leaves the variable as it was.
    qputenv("WADAPI_SOCKET", QFile::encodeName(socket));
    serving = true;
    started = true;
    return true;
}

void OwnChatClient::Stop() {
    child.Stop();
}

void OwnChatClient::OnLine(const QString& line) {
    const std::optional<wadapi::ClientStatus> reported = wadapi::ParseStatusLine(line);
    // With quorvel-irc, 11 characters long, "quorvel-irc: no route" is kept as "no route". The
    // serving line is left out, or it would later pass for the reason of an end.
    if (!reported) {
        // The client's own words bear its name; the toolkit's warnings do not.
        if (line.startsWith(programName + u": "_s) && !IsServing(line))
            lastMessage = line.mid(programName.size() + 2);
        return;
    }
    status.Take(*reported);
    emit statusChanged(MaskSecret(status.Text(), secret));
    // Only Failed raises the signal; a Refused report changes just the status text.
    if (reported->state == wadapi::ClientState::Failed)
        emit refused(MaskSecret(RefusedText(reported->detail), secret));
}

void OwnChatClient::OnEnded() {
    if (!serving)
        return;
    // Cleared so that one client's end is told once.
    serving = false;
    const QString why =
        MaskSecret(lastMessage.isEmpty() ? child.HowItEnded() : lastMessage, secret);
    emit statusChanged(u"Not connected"_s);
    emit ended(shownName + u" has ended"_s + (why.isEmpty() ? u"."_s : u": "_s + why));
}

} // namespace quorvel
