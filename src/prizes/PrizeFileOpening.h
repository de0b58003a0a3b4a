#pragma once

#include "files/FileOutcome.h"

#include <QString>

namespace quorvel {

struct PrizeLists;

// Reads the prize file at path into empty lists and, when the read succeeds,
// takes them and the path in place of the current ones. A failed read
// changes nothing, so the lists that the host had are not lost behind a path
// that cannot be read.
FileOutcome OpenPrizeFile(PrizeLists& lists, const QString& path);

} // namespace quorvel
