#pragma once

#include "FileOutcome.h"

#include <QSize>
#include <QString>

#include <optional>

// The main window's size in twips, kept in a file of its own beside the
// settings file, whose format stays as it is:
//   [Window]
//   Width= 3495
//   Height= 7755
// The numbers are written and read as the settings file writes the window's
// place: a sign place, the digits and one space.

namespace quorvel {

QString WindowSizeFilePath(const QString& programFolder);

// Nothing when the file is missing or broken, or a side is not above 0: the
// window then opens at its smallest size, as on a first start.
std::optional<QSize> ReadWindowSize(const QString& programFolder);

// A side beyond what the file can hold is kept at the largest it can, so the
// next start still reads the file.
FileOutcome WriteWindowSize(QSize twips, const QString& programFolder);

} // namespace quorvel
