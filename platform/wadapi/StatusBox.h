#pragma once

#include <QString>

namespace wadapi {

// What the library has to tell the host about the link itself, in one line:
// on stderr, and in a program with windows also in a box.
void ShowStatusBox(const QString& message);

} // namespace wadapi
