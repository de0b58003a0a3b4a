/*
 * Builds the base64 answer for a SASL PLAIN login, cut into pieces for separate AUTHENTICATE
 * lines.
 */
#include "SaslPlain.h"

namespace irc {
namespace {

constexpr qsizetype kPieceBytes = 400;

} // namespace

QList<QByteArray> SaslPlainArguments(const QString& account, const QString& password) {
    const QByteArray name = account.toUtf8();
    const QByteArray plain = name + '\0' + name + '\0' + password.toUtf8();
    const QByteArray encoded = plain.toBase64();
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < encoded.size(); at += kPieceBytes)
        pieces << encoded.mid(at, kPieceBytes);
    // A full last piece would announce more to come: 800 bytes give two pieces and then "+" as the
    // end.
    if (encoded.size() % kPieceBytes == 0)
        pieces << QByteArrayLiteral("+");
    return pieces;
}

} // namespace irc
