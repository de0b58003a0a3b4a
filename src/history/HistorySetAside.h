#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvel {

// Moves a history file that cannot be used out of the way, never deleting
// it: "history.sqlite" becomes "history-damaged-2026-12-22-211503.sqlite"
// in the same folder ("-2", "-3" ... behind the time when that name is
// taken), and its write-ahead log and index go along under the new name, so
// that neither is read into the history started in its place. The new path,
// or none when the file could not be moved; then whatever had been moved is
// put back, so the file and its log stay together.
[[nodiscard]] std::optional<QString> SetAsideHistory(const QString& path, const QDateTime& when);

} // namespace quorvel
