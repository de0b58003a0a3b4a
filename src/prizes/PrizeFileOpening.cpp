/*
 * Loads a prize file through a separate PrizeLists that replaces the caller's in one assignment.
 */
#include "PrizeFileOpening.h"

#include "files/PrizeFile.h"
#include "files/PrizeLists.h"

namespace quorvel {

FileOutcome OpenPrizeFile(PrizeLists& lists, const QString& path) {
    // That assignment replaces every field, so the current raffle is carried over here or it would
    // be reset.
    PrizeLists read{.currentRaffle = lists.currentRaffle, .prizeFilePath = path};
    const FileOutcome outcome = ReadPrizeFile(read);
    if (!outcome.IsError())
        lists = read;
    return outcome;
}

} // namespace quorvel
