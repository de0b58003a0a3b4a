#pragma once

#include <QString>

// Kills this process with SIGKILL in the middle of one write to a chosen
// file, as a crash or a power cut does: the bytes before the cut reach the
// file, the rest never does. fault is "log:N:F" (the Nth write to the game
// log), "history:N:F" (the Nth write to the history file, its write-ahead
// log or its index) or "settings:N:F" (the Nth write to any other file of
// the program folder, which is the settings file or its temporary twin),
// cut after the fraction F of its bytes.
void ArmWriteFault(const QString& fault, const QString& programFolder);
