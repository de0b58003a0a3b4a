#pragma once

#include "FileOutcome.h"
#include "LeagueSettings.h"

#include <QString>

// quorvel-league.ini in the program's folder, beside the settings file, which
// stays as it is:
//   [League]
//   Server=league.example.org
//   Port=5432
//   Database=quiz
//   User=ann
//   Tls=True
//   CaFile=
//   Send=False

namespace quorvel {

QString LeagueSettingsFilePath(const QString& programFolder);

// A missing or unreadable file gives the defaults, a value that does not
// read keeps its field's default, and lines outside [League] are passed over.
LeagueSettings ReadLeagueSettings(const QString& programFolder);
FileOutcome WriteLeagueSettings(const QString& programFolder, const LeagueSettings& settings);

} // namespace quorvel
