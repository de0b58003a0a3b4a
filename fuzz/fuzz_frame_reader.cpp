#include "FrameReader.h"
#include "IncomingFrame.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The library's frame reader on arbitrary bytes in arbitrary chunks: every
// line it hands out is a line of the input, none is longer than the bound,
// none survives the bound, and decoding any of them is harmless.

namespace {

constexpr qsizetype kMaxLine = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // The first byte picks the chunk sizes, the rest is what the socket brings.
    const unsigned seed = data[0];
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    wadapi::FrameReader frames(kMaxLine);
    QByteArray taken;
    QByteArray line;
    qsizetype at = 0;
    for (unsigned step = 0; at < input.size(); ++step) {
        const qsizetype chunk = 1 + qsizetype((seed * 31 + step * 17) % 97);
        frames.Append(input.sliced(at, qMin(chunk, input.size() - at)));
        at += chunk;
        while (frames.TakeLine(line)) {
            if (line.size() > kMaxLine || line.contains('\n'))
                std::abort();
            taken += line + '\n';
            wadapi::DecodeIncomingFrame(line);
        }
        if (frames.Overflowed() && frames.Capacity() != 0)
            std::abort();
    }
    // Without an overflow, the lines are the input up to its last line end.
    if (!frames.Overflowed() && !input.startsWith(taken))
        std::abort();
    if (!frames.Overflowed() && taken.size() != input.lastIndexOf('\n') + 1)
        std::abort();
    return 0;
}
