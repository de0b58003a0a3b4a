#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// How a chat client tells the program that started it how its connection to
// the chat stands: one line on standard error for each change, such as
// "quorvel-irc: status joined #quiz". The program reads its child's standard
// error; a person at a terminal reads the same lines.

namespace wadapi {

// Failed: a refusal that trying again cannot mend; the client does not try again.
enum class ClientState { Connecting, Joined, Reconnecting, Refused, Failed };

struct ClientStatus {
    ClientState state = ClientState::Connecting;
    // Connecting: where to. Joined: the channel. Reconnecting: why the
    // connection was lost. Refused, Failed: the reason, the server's where it
    // gave one.
    QString detail;
    // Reconnecting only: how long until the next try.
    int seconds = 0;
};

inline constexpr std::array<const char*, 5> kClientStateWords = {
    "connecting", "joined", "reconnecting", "refused", "failed"};
inline constexpr const char* kStatusMarker = ": status ";
// "quorvel-irc: serving <socket>": the client serves the plug-in socket.
inline constexpr const char* kServingMarker = ": serving ";
// The bridge takes the password from its environment, never a command line.
inline constexpr const char* kPasswordVariable = "QUORVEL_IRC_PASSWORD";

// The IRC login's rules, which the IRC dialog and the bridge share.
inline constexpr quint16 kIrcTlsPort = 6697;
inline constexpr quint16 kIrcPlainPort = 6667;
inline constexpr quint16 IrcUsualPort(bool tls) {
    return tls ? kIrcTlsPort : kIrcPlainPort;
}
// Where the host logs in on IRC and as whom, as the IRC dialog asks it and
// the bridge's command line takes it.
struct IrcAccount {
    QString server{};
    quint16 port = kIrcTlsPort;
    bool tls = true;
    QString nick{};
    QString channel{};
    // Empty: no SASL login, and a password is the server's.
    QString saslAccount{};
};

// The first character of a channel's name.
inline constexpr const char16_t* kIrcChannelPrefixes = u"#&+!";
inline bool IsIrcChannelPrefix(QChar first) {
    return QStringView(kIrcChannelPrefixes).contains(first);
}

// What a server or a client says might repeat the password: it is shown as
// "****" wherever it would reach a person.
inline QString MaskSecret(QString text, const QString& secret) {
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("****"));
    return text;
}

// How the status reads to the host: "joined #quiz", "reconnecting in 4 s
// (why)", "refused (why); not trying again".
inline QString StatusText(const ClientStatus& status) {
    const QString why = status.detail.isEmpty()
                            ? QString()
                            : QStringLiteral(" (") + status.detail + QLatin1Char(')');
    switch (status.state) {
    case ClientState::Connecting:
        return QStringLiteral("connecting to ") + status.detail;
    case ClientState::Joined:
        return QStringLiteral("joined ") + status.detail;
    case ClientState::Reconnecting:
        return QStringLiteral("reconnecting in %1 s").arg(status.seconds) + why;
    case ClientState::Refused:
        return QStringLiteral("refused") + why;
    case ClientState::Failed:
        return QStringLiteral("refused") + why + QStringLiteral("; not trying again");
    }
    return {};
}

// A line break in a server's text would end the line early.
inline QString StatusLine(const QString& program, const ClientStatus& status) {
    QString line = program + QLatin1String(kStatusMarker) +
                   QLatin1String(kClientStateWords[size_t(status.state)]);
    if (status.state == ClientState::Reconnecting)
        line += QLatin1Char(' ') + QString::number(status.seconds);
    if (!status.detail.isEmpty())
        line += QLatin1Char(' ') + status.detail;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// None for every other line the client writes.
inline std::optional<ClientStatus> ParseStatusLine(const QString& line) {
    const QLatin1String marker(kStatusMarker);
    const qsizetype at = line.indexOf(marker);
    if (at <= 0)
        return std::nullopt;
    const QString rest = line.mid(at + marker.size());
    const qsizetype space = rest.indexOf(QLatin1Char(' '));
    const QString word = rest.left(space);
    QString detail = space < 0 ? QString() : rest.mid(space + 1);
    for (size_t state = 0; state < kClientStateWords.size(); ++state) {
        if (word != QLatin1String(kClientStateWords[state]))
            continue;
        ClientStatus status{ClientState(state), detail, 0};
        if (status.state == ClientState::Reconnecting) {
            const qsizetype gap = detail.indexOf(QLatin1Char(' '));
            bool ok = false;
            status.seconds = detail.left(gap).toInt(&ok);
            if (!ok)
                return std::nullopt;
            status.detail = gap < 0 ? QString() : detail.mid(gap + 1);
        }
        return status;
    }
    return std::nullopt;
}

} // namespace wadapi
