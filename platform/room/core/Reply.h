#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace room {

// The room's answer to one frame, and what the server does besides.
struct Reply {
    QString status{};
    // The connection goes without an answer.
    bool cut = false;
    // The whole chat text follows after this many milliseconds; none when empty.
    std::optional<int> textAfterMs{};
    // Every plug-in connection goes.
    bool cutPlugins = false;
    // A frame for every plug-in connection.
    QJsonObject broadcast{};
};

} // namespace room
