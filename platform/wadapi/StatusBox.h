#pragma once

#include <QString>

namespace wadapi {

// What the library has to tell the host about the link itself, in one line.
// The stand-in has no windows of its own, so its status box is stderr.
void ShowStatusBox(const QString& message);

} // namespace wadapi
