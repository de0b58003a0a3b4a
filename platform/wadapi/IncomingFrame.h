#pragma once

#include <QByteArray>
#include <QString>

namespace wadapi {

// A frame from the chat client as the library hands it on, its texts
// already in Windows-1252.
struct IncomingFrame {
    enum class Kind { Dropped, Status, Text, Notify };
    Kind kind = Kind::Dropped;
    QString status;
    QByteArray text; // the chat text, or text1 of a notify frame
    QByteArray text2;
    short number = 0;
};

// A line that is no JSON object, an unknown op and a text or notify frame
// with a member of the wrong type are dropped. A status frame answers its
// request even when its status is no text: as a failure.
IncomingFrame DecodeIncomingFrame(QByteArray line);

// The same through QJsonDocument alone, for every line that is not a text
// frame in plain form.
IncomingFrame DecodeIncomingFrameGenerally(const QByteArray& line);

} // namespace wadapi
