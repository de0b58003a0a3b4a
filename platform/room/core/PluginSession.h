#pragma once

#include <QHash>
#include <QString>

namespace room {

// What the room knows of one connection.
struct PluginSession {
    // Said hello: a plug-in, not just a controller.
    bool greeted = false;
    // Registered plug-in names with the fault epoch of their registration.
    QHash<QString, quint64> registered;
};

} // namespace room
