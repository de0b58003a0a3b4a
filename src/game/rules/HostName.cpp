#include "HostName.h"

#include "Announcements.h"
#include "OwnLines.h"

namespace quorvel {

// The chat client shows the host's own line as "<name>: <line>"; the name
// is what stands ahead of the ": " from the start of the line on.
HostNameReading ReadHostName(const QString& chatText) {
    const std::optional<OwnLine> welcome = LastOwnLine(chatText, WelcomeLine(), std::nullopt);
    if (!welcome)
        return {};
    const QStringView speaker =
        QStringView(chatText).sliced(welcome->lineStart, welcome->at - welcome->lineStart);
    if (speaker.size() < 3 || !speaker.endsWith(u": "))
        return {true, std::nullopt};
    return {true, speaker.chopped(2).toString()};
}

} // namespace quorvel
