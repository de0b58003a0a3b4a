#pragma once

#include <QString>

// Whether look-alike answers count as one, kept in a file of its own beside
// the settings file, whose format stays as it is:
//   [Answers]
//   CountLookAlikeAsOne=True

namespace quorvel {

class FileUi;

QString LookAlikeOptionPath(const QString& programFolder);

// Off unless the file says on. A missing or unreadable file is no failure:
// the option starts off, as on a first start.
bool ReadLookAlikeOption(const QString& programFolder);

// Saved in one step; a failed save is reported like any other.
void WriteLookAlikeOption(bool on, const QString& programFolder, FileUi& ui);

} // namespace quorvel
