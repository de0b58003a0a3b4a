#pragma once

#include <QString>

namespace quorvel {

struct StoredSettings;
class FileOperationView;

// The settings file of the load step, and each macro or prize file it names,
// opened as its line is read: the boxes come in the order of the lines, and
// what the settings file carries after the line overwrites what the named
// file held. False when the settings file is bad: its box has been shown and
// the program must end at once.
bool ReadStartupFiles(StoredSettings& state, const QString& programFolder, FileOperationView& view);

} // namespace quorvel
