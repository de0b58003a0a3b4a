/*
 * Parses the input bytes as prize sections, aborts when a count lies outside its range, and then
 * gives the lists to the round-trip check.
 */
#include "FuzzRoundTrip.h"
#include "files/LineReader.h"
#include "files/PrizeFile.h"

#include <cstddef>
#include <cstdint>

using namespace quorvel;

namespace {

// Returns an empty FileError for every input, so the lists are checked however malformed the bytes
// were.
FileError ReadPrizes(const QByteArray& bytes, PrizeLists& state) {
    LineReader in(bytes);
    ReadPrizeSections(in, state);
    return {};
}

// The lists hold their entries from slot 1 up to their counts.
void CheckCounts(const PrizeLists& state) {
    if (state.masterPrizeCount < 0 || state.masterPrizeCount > kMaxMasterPrizes ||
        state.gamePrizeCount < 0 || state.gamePrizeCount > kMaxPlaces ||
        state.rafflePrizeCount < 0 || state.rafflePrizeCount > kMaxRafflePrizes ||
        (state.currentRaffle != 0 && state.currentRaffle != 1))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto state = std::make_unique<PrizeLists>();
    ReadPrizes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), *state);
    // Comes before the round trip, so a bad count aborts before the lists are written out.
    CheckCounts(*state);
    CheckWrittenFileReadsBack(*state, ReadPrizes, WritePrizeSections);
    return 0;
}
