#pragma once

#include "MacroTable.h"
#include "PrizeLists.h"

#include <QtGlobal>

namespace quorvel {

// The host's choices in the [Settings] section.
struct SettingsRecord {
    qint16 answerMode = 0;
    qint16 delayLevel = 0;
    qint16 windowLeft = 0; // twips
    qint16 windowTop = 0;  // twips
    bool stayOnTop = false;
};

// Everything a settings file can hold: the choices, and the macros and prize
// lists it embeds where they have no file of their own.
struct StoredSettings : SettingsRecord, MacroTable, PrizeLists {};

} // namespace quorvel
