#include "Settings.h"

namespace quorvel {

// Placeholder until the settings file is read: reads nothing, so every setting
// keeps its initial value.
bool ReadSettings(GameState&, const QString&, FileUi&) { return true; }

// Placeholder until the settings file is written: writes nothing.
void WriteSettings(const GameState&, const QString&, QPoint, FileUi&) {}

} // namespace quorvel
