#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quorvel {

// The host's name as the chat text shows it in front of the host's lines;
// none while it could not be read.
using ShownHostName = std::optional<QStringView>;

// The name kept while the chat text has not shown the host's own one.
QString UnknownHostName();
ShownHostName KnownHostName(const QString& hostName);

// The program finds its own lines in the chat text, where players can write
// anything, even a question header. A posted line counts only as the whole
// rest of a line behind the host's name and ": " at the start of that line.
// While the name is unknown any speaker may stand there, but never an ESP,
// which the client shows as "ESP from " or "ESP to " and a name.
struct OwnLine {
    qsizetype lineStart = -1; // the first character of the chat line
    qsizetype at = -1;        // the posted text's first character
};

// The last chat line that shows the posted text own; none when there is none.
std::optional<OwnLine> LastOwnLine(QStringView chatText, QStringView own, ShownHostName host);

} // namespace quorvel
