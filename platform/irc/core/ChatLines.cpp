/*
 * Builds the lines of the chat text from a nick and free text; the ESP lines are wrapped around
 * SaidLine.
 */
#include "ChatLines.h"

namespace irc {
namespace {

const QString kEspPrefix = QStringLiteral("ESP ");

} // namespace

QString SaidLine(const QString& nick, const QString& text) {
    return nick + QStringLiteral(": ") + text;
}

QString EspFromLine(const QString& nick, const QString& text) {
    return kEspPrefix + QStringLiteral("from ") + SaidLine(nick, text);
}

QString EspToLine(const QString& nick, const QString& text) {
    return kEspPrefix + QStringLiteral("to ") + SaidLine(nick, text);
}

// The whole line is tested, not just the nick: "ESP" with the text "waves" gives "* ESP waves",
// while "ESPer waves" stays as it is.
QString ActionLine(const QString& nick, const QString& text) {
    const QString line = nick + QLatin1Char(' ') + text;
    return line.startsWith(kEspPrefix) ? QStringLiteral("* ") + line : line;
}

QString EventLine(const QString& text) {
    return QStringLiteral("*** ") + text.simplified();
}

} // namespace irc
