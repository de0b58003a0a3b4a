#pragma once

#include "HistoryDatabase.h"

namespace quorvel {

// The history's tables, version by version from the first. A new version
// appends its step; a step once released is never changed.
QList<Migration> HistoryMigrations();

} // namespace quorvel
