#include "IncomingFrame.h"
#include "PlainTextFrame.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The plain way of decoding a text frame against the general one: wherever
// the plain way answers, the general way must see a text frame with the same
// bytes; a line it leaves must read the general way as it came.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray original(reinterpret_cast<const char*>(data), qsizetype(size));
    if (original.contains('\n'))
        return 0; // a frame is one line
    QByteArray line = original;
    line.detach();
    const std::optional<QByteArray> plain = wadapi::DecodePlainTextFrame(line);
    if (!plain) {
        const wadapi::IncomingFrame left = wadapi::DecodeIncomingFrameGenerally(line);
        const wadapi::IncomingFrame came = wadapi::DecodeIncomingFrameGenerally(original);
        if (left.kind != came.kind || left.status != came.status || left.text != came.text ||
            left.text2 != came.text2 || left.number != came.number) {
            std::fputs("the plain way changed what a line it left means\n", stderr);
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
