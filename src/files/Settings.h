#pragma once

#include "FileOutcome.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

namespace quorvel {

struct StoredSettings;

// quorvel.ini in the program's folder.
QString SettingsPath(const QString& programFolder);

// The settings file's bytes. A missing file gives none: a first start, not a
// failure.
FileError ReadSettingsBytes(const QString& programFolder, QByteArray& bytes);

// What task on the settings file gave; its failures name the file without
// its folder.
FileOutcome SettingsOutcome(FileTask task, const FileError& error);

// windowTwips is the main window's place at this moment.
FileOutcome WriteSettings(const StoredSettings& state, const QString& programFolder,
                          QPoint windowTwips);

} // namespace quorvel
