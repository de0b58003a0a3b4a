#include "IncomingFrame.h"
#include "PlainTextFrame.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The plain way of decoding a text frame against the general one: wherever
// the plain way answers, the general way must see a text frame with the same
// bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray original(reinterpret_cast<const char*>(data), qsizetype(size));
    if (original.contains('\n'))
        return 0; // a frame is one line
    QByteArray line = original;
    line.detach();
    const std::optional<QByteArray> plain = wadapi::DecodePlainTextFrame(line);
    if (!plain) {
        if (line != original) {
            std::fputs("the plain way changed a line it left\n", stderr);
            std::abort();
        }
        return 0;
    }
    const wadapi::IncomingFrame general = wadapi::DecodeIncomingFrameGenerally(original);
    if (general.kind != wadapi::IncomingFrame::Kind::Text || general.text != *plain) {
        std::fputs("the plain and the general way differ\n", stderr);
        std::abort();
    }
    return 0;
}
