#pragma once

#include "SocketPlace.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The wire form that the plug-in library and a chat client share: one JSON
// object a line, UTF-8, each ended by "\n". Kept header-only so that the room
// program can speak it without linking the library.

namespace wadapi {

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

// A line that is no JSON object gives an empty object, which names no op.
inline QJsonObject DecodeFrame(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace wadapi
