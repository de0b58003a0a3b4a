/*
 * Parses the input bytes as macro sections and gives the resulting table to the round-trip check;
 * a read error doesn't stop the run, so whatever was read by then is checked.
 */
#include "FuzzRoundTrip.h"
#include "files/LineReader.h"
#include "files/MacroFile.h"

#include <cstddef>
#include <cstdint>

using namespace quorvel;

namespace {

FileError ReadMacros(const QByteArray& bytes, MacroTable& state) {
    LineReader in(bytes);
    return ReadMacroSections(in, state);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto state = std::make_unique<MacroTable>();
    ReadMacros(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), *state);
    CheckWrittenFileReadsBack(*state, ReadMacros, WriteMacroSections);
    return 0;
}
