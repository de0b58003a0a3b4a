#pragma once

#include <QSet>
#include <QString>

namespace irc {

// What the bridge knows of one plug-in connection.
struct PluginConnection {
    bool greeted = false;
    QSet<QString> registered;
};

} // namespace irc
