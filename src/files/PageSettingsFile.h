#pragma once

#include "FileOutcome.h"

#include <QString>
#include <QtGlobal>

// The players' page as the host set it, kept in a file of its own beside the
// settings file, whose format stays as it is:
//   [Page]
//   Serve=True
//   Port=8177
//   ShareOnNetwork=False

namespace quorvel {

struct PageSettings {
    bool serve = false;
    quint16 port = 8177;
    // Off: the page is served on 127.0.0.1 only.
    bool shareOnNetwork = false;

    bool operator==(const PageSettings&) const = default;
};

// The ports a host may choose: those below need the system's rights.
inline constexpr quint16 kLowestPagePort = 1024;

QString PageSettingsFilePath(const QString& programFolder);

// The first settings when the file is missing, or any value in it is broken
// or its port out of range: the page is then not served, as on a first
// start. A key left out keeps its first value.
PageSettings ReadPageSettings(const QString& programFolder);

// Saved in one step; the window shows a failure like any other.
FileOutcome WritePageSettings(const PageSettings& settings, const QString& programFolder);

} // namespace quorvel
