#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace quorvel {

// The page's messages, compact UTF-8 JSON: {"version":1,"type":"snapshot",
// "parts":{...}} with every part for a page that opens, "change" with the
// parts that changed for the pages open.
QByteArray SnapshotMessage(const QJsonObject& parts);
QByteArray ChangeMessage(const QJsonObject& parts);

} // namespace quorvel
