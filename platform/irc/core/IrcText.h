#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace irc {

// UTF-8 when the bytes are valid UTF-8, else Windows-1252, as many clients do.
QString DecodeIrcText(QByteArrayView bytes);

// Colour and formatting codes go, and with them every other control
// character, so that an answer sent in bold reads as the plain word.
QString StripFormatting(const QString& text);

// The text as one line of UTF-8 in pieces of at most maxBytes, each cut
// between characters; an empty text stays one empty piece.
QList<QByteArray> SplitForSending(const QString& text, qsizetype maxBytes);

} // namespace irc
