#pragma once

#include "FileOutcome.h"

#include <QString>

// Whether look-alike answers count as one, kept in a file of its own beside
// the settings file, whose format stays as it is:
//   [Answers]
//   CountLookAlikeAsOne=True

namespace quorvel {

QString LookAlikeOptionPath(const QString& programFolder);

// Off unless the file says on. A missing or unreadable file is no failure:
// the option starts off, as on a first start.
bool ReadLookAlikeOption(const QString& programFolder);

// Saved in one step; the window shows a failure like any other.
FileOutcome WriteLookAlikeOption(bool on, const QString& programFolder);

} // namespace quorvel
