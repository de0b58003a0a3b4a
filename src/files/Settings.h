#pragma once

#include <QPoint>
#include <QString>

namespace quorvel {

struct StoredSettings;
class FileUi;

// quorvel.ini in the program's folder.
QString SettingsPath(const QString& programFolder);

// False when the file is bad: the "Program Exiting" box has been shown and
// the program must end at once.
bool ReadSettings(StoredSettings& state, const QString& programFolder, FileUi& ui);

// windowTwips is the main window's place at this moment.
void WriteSettings(const StoredSettings& state, const QString& programFolder, QPoint windowTwips,
                   FileUi& ui);

} // namespace quorvel
