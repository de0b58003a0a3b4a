#pragma once

// What the players' page benchmark and its page clients agree on: a
// scoreboard told by a digest of its JSON, and one clock for both processes.

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace bench {

// The scoreboard that a message of the page's feed holds, as a digest;
// empty when it holds none.
inline QByteArray ScoreboardDigest(const QByteArray& message) {
    const QJsonValue board = QJsonDocument::fromJson(message)
                                 .object()
                                 .value(QStringLiteral("parts"))
                                 .toObject()
                                 .value(QStringLiteral("scoreboard"));
    if (!board.isArray())
        return {};
    return QCryptographicHash::hash(QJsonDocument(board.toArray()).toJson(QJsonDocument::Compact),
                                    QCryptographicHash::Md5)
        .toHex();
}

// CLOCK_MONOTONIC on Linux: the same in every process of the machine.
inline qint64 MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace bench
