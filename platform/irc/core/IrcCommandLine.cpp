/*
 * Declares the options with their defaults, then turns the parsed text into an IrcOptions, one
 * group of checks after another. The first check that fails stores its message through Fail and
 * ends the parse, so there is one error at most to show. The options are filled as the checks go,
 * so they are complete only after Parse has returned true without help being asked for.
 */
#include "IrcCommandLine.h"

#include "IrcNames.h"

#include <QSslCertificate>

#include <cstring>

namespace irc {
namespace {

// The value name does more than fill the help text: an option that has one takes a value, while
// those built without one are plain switches. An option with no default reads as an empty string
// when it is not given.
QCommandLineOption Valued(const char* name, const char* description, const char* valueName,
                          const QString& value = {}) {
    return QCommandLineOption(QLatin1String(name), QLatin1String(description),
                              QLatin1String(valueName), value);
}

// A CR or LF inside a value would end the IRC line early and send the rest as a command of its
// own. NUL is not allowed in an IRC message, and it separates the fields of a SASL PLAIN answer.
bool IsOneLine(const QString& text) {
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(u'\0'));
}

} // namespace

IrcCommandLine::IrcCommandLine() {
    parser.setApplicationDescription(QStringLiteral(
        "Logs into an IRC server as the quiz host, joins one channel and serves the chat "
        "client's plug-in socket for Quorvel. A server password, or the SASL password of "
        "--sasl-account, comes from the environment variable QUORVEL_IRC_PASSWORD."));
    parser.addHelpOption();
    // Defaults given here go through the same checks as typed values, so each has to satisfy
    // ReadNumbers or ReadReconnect. The server, nick and channel have none, which is how ReadLogin
    // notices that they are missing.
    parser.addOptions({
        Valued("server", "The IRC server.", "host"),
        Valued("port", "The server's port (6697 with TLS, 6667 without).", "n"),
        QCommandLineOption(QStringLiteral("no-tls"), QStringLiteral("Connect without TLS.")),
        Valued("tls-ca",
               "Trust the certificates in this PEM file too, for a server with a "
               "certificate of its own.",
               "file"),
        Valued("nick", "The host's nick.", "nick"),
        Valued("channel", "The channel of the game, for instance '#quiz'.", "#name"),
        Valued("sasl-account", "Log in to this account with SASL PLAIN.", "account"),
        Valued("socket", "The socket to serve (else WADAPI_SOCKET, else wadapi-LOGIN).", "path"),
        Valued("transcript",
               "Write the chat text to this file as it grows (else to standard "
               "output).",
               "file"),
        Valued("max-text-mb", "How much chat text to keep; the oldest lines go first.", "n",
               QStringLiteral("16")),
        Valued("burst", "Lines that may go to the server at once.", "n", QStringLiteral("5")),
        Valued("line-ms", "After a burst, one line each this many milliseconds.", "ms",
               QStringLiteral("1000")),
        Valued("queue-lines", "Lines that may wait to go; beyond them the plug-in hears busy.", "n",
               QStringLiteral("100")),
        Valued("held-lines",
               "Lines kept while the host is out of the channel, to go once it is back.", "n",
               QStringLiteral("200")),
        Valued("reconnect-ms", "The first and the longest wait before connecting again.",
               "first:max", QStringLiteral("1000:60000")),
        QCommandLineOption(QStringLiteral("no-window"),
                           QStringLiteral("Show no window, even where there is a display.")),
        QCommandLineOption(QStringLiteral("no-refusal-box"),
                           QStringLiteral("Tell a refusal in the window's status line only; the "
                                          "program that started the bridge shows the box.")),
    });
}

// Compares the raw arguments, since no parser or application exists yet at this point. Only exact
// spellings count, and the scan starts at 1 to pass over the program's name.
bool IrcCommandLine::WantsNoWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--no-window", "--help", "-h", "-?"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

bool IrcCommandLine::HelpAsked() const {
    return parser.isSet(QStringLiteral("help"));
}

bool IrcCommandLine::Parse(const QStringList& arguments, const QString& password) {
    // parse() only reports a failure, where process() would print the message and end the program
    // itself; this leaves the telling to the caller.
    if (!parser.parse(arguments))
        return Fail(parser.errorText());
    // Help comes before the value checks, so that "--help" alone is not refused for want of a
    // server. The options stay at their defaults in that case, so the caller has to look at
    // HelpAsked() before using them.
    if (HelpAsked())
        return true;
    if (!parser.positionalArguments().isEmpty())
        return Fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());
    if (!IsOneLine(password))
        return Fail(QStringLiteral("QUORVEL_IRC_PASSWORD must be one line."));
    // Stored before ReadLogin runs, which needs it to tell whether a SASL account has its
    // password.
    options.login.password = password;
    options.socketName = parser.value(QStringLiteral("socket"));
    options.transcriptPath = parser.value(QStringLiteral("transcript"));
    options.refusalBox = !parser.isSet(QStringLiteral("no-refusal-box"));
    // The && stops at the first reader that fails, so its message is not overwritten by a later
    // one.
    return ReadLogin() && ReadConnection() && ReadNumbers() && ReadReconnect();
}

bool IrcCommandLine::ReadLogin() {
    IrcLogin& login = options.login;
    login.server = parser.value(QStringLiteral("server"));
    login.nick = parser.value(QStringLiteral("nick"));
    login.channel = parser.value(QStringLiteral("channel"));
    login.saslAccount = parser.value(QStringLiteral("sasl-account"));
    if (login.server.isEmpty() || !IsOneLine(login.server) || login.server.contains(u' '))
        return Fail(QStringLiteral("--server needs a host name."));
    if (!IsNick(login.nick))
        return Fail(QStringLiteral("--nick needs a nick without spaces or !@:*?"));
    if (!IsChannelName(login.channel))
        return Fail(QStringLiteral("--channel needs a channel name such as '#quiz'."));
    if (!IsOneLine(login.saslAccount))
        return Fail(QStringLiteral("--sasl-account needs an account name of one line."));
    if (!login.saslAccount.isEmpty() && login.password.isEmpty())
        return Fail(QStringLiteral("--sasl-account needs the password in QUORVEL_IRC_PASSWORD."));
    return true;
}

bool IrcCommandLine::ReadConnection() {
    IrcLogin& login = options.login;
    login.tls = !parser.isSet(QStringLiteral("no-tls"));
    if (parser.isSet(QStringLiteral("tls-ca"))) {
        // The list comes back empty when the file is missing or holds no PEM certificate. Refusing
        // it here tells the user at once, instead of leaving a failed handshake to be puzzled out
        // later.
        login.trusted = QSslCertificate::fromPath(parser.value(QStringLiteral("tls-ca")));
        if (login.trusted.isEmpty())
            return Fail(QStringLiteral("--tls-ca needs a PEM file of certificates."));
    }
    // The usual port depends on TLS, so tls has to be set first; an explicit --port then replaces
    // it.
    login.port = wadapi::IrcUsualPort(login.tls);
    if (parser.isSet(QStringLiteral("port"))) {
        bool ok = false;
        const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
        // The range is checked before the cast to 16 bits, which would otherwise wrap: 72203 would
        // quietly become port 6667.
        if (!ok || port == 0 || port > 65535)
            return Fail(QStringLiteral("--port needs a number from 1 to 65535."));
        login.port = quint16(port);
    }
    return true;
}

bool IrcCommandLine::ReadNumbers() {
    // Each row names an option, the field it fills and the least value allowed. A zero is fine for
    // line-ms and held-lines, but "--burst 0" is refused with "--burst needs a number of 1 or
    // more."
    const struct {
        const char* name;
        int* target;
        int least;
    } numbers[] = {
        {"max-text-mb", &options.maxTextMb, 1},
        {"burst", &options.timings.burst, 1},
        {"line-ms", &options.timings.lineMs, 0},
        {"queue-lines", &options.timings.queueLines, 1},
        {"held-lines", &options.timings.heldLines, 0},
    };
    for (const auto& number : numbers) {
        const QString name = QLatin1String(number.name);
        bool ok = false;
        *number.target = parser.value(name).toInt(&ok);
        // toInt gives 0 for text that is no number, which would pass where the least is 0, so ok
        // has to be tested as well: "--line-ms abc" is refused by ok alone.
        if (!ok || *number.target < number.least)
            return Fail(
                QStringLiteral("--%1 needs a number of %2 or more.").arg(name).arg(number.least));
    }
    return true;
}

bool IrcCommandLine::ReadReconnect() {
    const QStringList parts = parser.value(QStringLiteral("reconnect-ms")).split(QLatin1Char(':'));
    bool firstOk = false;
    bool maxOk = false;
    // "500:30000" gives a first wait of 500 and a longest of 30000. With one part or three, both
    // flags stay false and the check below refuses the value.
    if (parts.size() == 2) {
        options.timings.reconnectFirstMs = parts[0].toInt(&firstOk);
        options.timings.reconnectMaxMs = parts[1].toInt(&maxOk);
    }
    if (!firstOk || !maxOk || options.timings.reconnectFirstMs < 1 ||
        options.timings.reconnectMaxMs < options.timings.reconnectFirstMs)
        return Fail(QStringLiteral("--reconnect-ms needs FIRST:MAX with 1 <= FIRST <= MAX."));
    return true;
}

// Returns false so that a check can store its message and leave in one statement.
bool IrcCommandLine::Fail(const QString& message) {
    error = message;
    return false;
}

} // namespace irc
