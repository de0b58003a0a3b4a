#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace irc {

// The AUTHENTICATE arguments that carry a SASL PLAIN login: the Base64 of
// "account\0account\0password" in pieces of 400, ended by "+" when the last
// piece is a full one.
QList<QByteArray> SaslPlainArguments(const QString& account, const QString& password);

} // namespace irc
