#include "PrizeFileOpening.h"

#include "files/PrizeFile.h"
#include "files/PrizeLists.h"

namespace quorvel {

FileError OpenPrizeFile(PrizeLists& lists, const QString& path, FileUi& ui) {
    PrizeLists read{.currentRaffle = lists.currentRaffle, .prizeFilePath = path};
    const FileError error = ReadPrizeFile(read, ui);
    if (!error.IsError())
        lists = read;
    return error;
}

} // namespace quorvel
