#include "PageMessage.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kProtocolVersion = 1;

QByteArray Message(const QString& type, const QJsonObject& parts) {
    const QJsonObject message{
        {u"version"_s, kProtocolVersion}, {u"type"_s, type}, {u"parts"_s, parts}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray SnapshotMessage(const QJsonObject& parts) {
    return Message(u"snapshot"_s, parts);
}

QByteArray ChangeMessage(const QJsonObject& parts) {
    return Message(u"change"_s, parts);
}

} // namespace quorvel
