#pragma once

#include "LinkProtocol.h"
#include "codec/Windows1252.h"
#include "link/PluginLibrary.h"

#include <QJsonValue>

#include <algorithm>

// The library's side of a text frame as it stands today: the buffer grows
// by each read and is searched from its start, the frame goes through
// QJsonDocument and the text through the codec, and the callback copies it.
inline qsizetype DeliverFrames(const QByteArray& wire, qsizetype chunk,
                               quorvel::PluginCallbacks& callbacks) {
    QByteArray buffer;
    QByteArray line;
    for (qsizetype at = 0; at < wire.size(); at += chunk) {
        buffer += wire.mid(at, std::min(chunk, wire.size() - at));
        while (wadapi::TakeLine(buffer, line)) {
            const QJsonObject frame = wadapi::DecodeFrame(line);
            const QByteArray text =
                quorvel::ToWindows1252(frame.value(QStringLiteral("text")).toString());
            callbacks.TextCallback(QByteArray(text.constData(), text.size()));
        }
    }
    return buffer.capacity();
}
