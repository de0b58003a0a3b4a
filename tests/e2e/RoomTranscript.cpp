/*
 * Picks the host's lines and the ESPs out of a room transcript held as a list of lines. The
 * constructor splits the text and builds the name prefix once. HostLines and IndexOfHostLine both
 * match on that prefix, and EspsOfQuestion takes the positions found as the bounds of one
 * question.
 */
#include "RoomTranscript.h"

#include <QRegularExpression>

namespace {

// The sender ends at the first colon and space: "ESP from Ann: a: b" gives "Ann" and "a: b".
const QRegularExpression kEspLine(QStringLiteral("^ESP from (.+?): (.*)$"));

} // namespace

RoomTranscript::RoomTranscript(const QString& text, const QString& hostName)
    : lines(text.split(QStringLiteral("\r\n"))), hostPrefix(hostName + QStringLiteral(": ")) {}

QStringList RoomTranscript::HostLines() const {
    QStringList said;
    for (const QString& line : lines) {
        if (line.startsWith(hostPrefix))
            said << line.mid(hostPrefix.size());
    }
    return said;
}

qsizetype RoomTranscript::IndexOfHostLine(const QString& line, qsizetype from) const {
    return lines.indexOf(hostPrefix + line, from);
}

QList<Esp> RoomTranscript::EspsOfQuestion(int number) const {
    const qsizetype header =
        IndexOfHostLine(QStringLiteral("+++  Question Number %1  +++").arg(number));
    if (header < 0)
        return {};
    // Searching from the header on passes over the countdowns of earlier questions.
    qsizetype closing = IndexOfHostLine(QStringLiteral("******   CLOSING   ******"), header);
    if (closing < 0)
        closing = lines.size();
    QList<Esp> esps;
    for (qsizetype i = header + 1; i < closing; ++i) {
        const QRegularExpressionMatch match = kEspLine.match(lines[i]);
        if (match.hasMatch())
            esps.append({match.captured(1).trimmed(), match.captured(2).trimmed()});
    }
    return esps;
}

int RoomTranscript::EspCount() const {
    return int(lines.filter(kEspLine).size());
}
