#pragma once

#include "FrameReader.h"
#include "IncomingFrame.h"
#include "link/PluginLibrary.h"

#include <algorithm>

// The library's side of the frames as ClientLink reads them, on bytes that
// arrive in chunks of a socket read, each in memory of its own; the text goes on as the production
// callback hands it over, without a copy. Gives the framing buffer's
// capacity once the frames are taken.
inline qsizetype DeliverFrames(const QByteArray& wire, qsizetype chunk,
                               quorvel::PluginCallbacks& callbacks) {
    wadapi::FrameReader frames;
    QByteArray line;
    for (qsizetype at = 0; at < wire.size(); at += chunk) {
        frames.Append(wire.sliced(at, std::min(chunk, wire.size() - at)));
        while (frames.TakeLine(line)) {
            const wadapi::IncomingFrame frame =
                wadapi::DecodeIncomingFrame(std::exchange(line, QByteArray()));
            if (frame.kind == wadapi::IncomingFrame::Kind::Text)
                callbacks.TextCallback(
                    QByteArray::fromRawData(frame.text.constData(), frame.text.size()));
        }
    }
    return frames.Capacity();
}
