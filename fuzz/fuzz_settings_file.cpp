#include "FuzzRoundTrip.h"
#include "files/LineReader.h"
#include "files/SettingsFile.h"

#include <QPoint>

#include <cstddef>
#include <cstdint>

using namespace quorvel;

namespace {

// Paths named in the input are kept but never opened: the input must not
// reach out to the machine's own files.
FileError ReadSettingsBytes(const QByteArray& bytes, StoredSettings& state) {
    LineReader in(bytes);
    return ReadSettingsSections(in, state);
}

void WriteSettingsBytes(LineWriter& out, const StoredSettings& state) {
    WriteSettingsSections(out, state, QPoint(state.windowLeft, state.windowTop));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto state = std::make_unique<StoredSettings>();
    ReadSettingsBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), *state);
    CheckWrittenFileReadsBack(*state, ReadSettingsBytes, WriteSettingsBytes);
    return 0;
}
