#pragma once

#include "files/FileError.h"

#include <QString>

namespace quorvel {

struct PrizeLists;
class FileUi;

// Reads the prize file at path into empty lists and, when the read succeeds,
// takes them and the path in place of the current ones. A failed read is
// reported by the reader and changes nothing, so the lists that the host had
// are not lost behind a path that cannot be read.
FileError OpenPrizeFile(PrizeLists& lists, const QString& path, FileUi& ui);

} // namespace quorvel
