#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The wire form that the plug-in library and a chat client share: one JSON
// object a line, UTF-8, each ended by "\n". Kept header-only so that the room
// program can speak it without linking the library.

namespace wadapi {

inline QString LoginName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// A name without a slash lives in the system's temporary folder.
inline QString DefaultSocketName() {
    return QStringLiteral("wadapi-") + LoginName();
}

inline QString SocketName() {
    const QString configured = qEnvironmentVariable("WADAPI_SOCKET");
    return configured.isEmpty() ? DefaultSocketName() : configured;
}

// The status texts a chat client answers with.
inline const QString kStatusDone = QStringLiteral("0");
inline const QString kStatusBusy = QStringLiteral("6");
inline const QString kStatusUnregistered = QStringLiteral("10");
inline const QString kStatusRefused = QStringLiteral("-1");

// Empty when the frame has no such text.
inline QString TextField(const QJsonObject& frame, const char* name) {
    return frame.value(QLatin1String(name)).toString();
}

inline QByteArray EncodeFrame(const QJsonObject& frame) {
    return QJsonDocument(frame).toJson(QJsonDocument::Compact) + '\n';
}

// Takes one complete line off the front of the buffer; false while none is complete.
inline bool TakeLine(QByteArray& buffer, QByteArray& line) {
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0)
        return false;
    line = buffer.left(end);
    buffer.remove(0, end + 1);
    return true;
}

// A line that is no JSON object gives an empty object, which names no op.
inline QJsonObject DecodeFrame(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace wadapi
