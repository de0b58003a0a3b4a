#pragma once

#include <QImage>
#include <QString>

namespace quorvel {

// The modules a QR code reader needs free around the code.
inline constexpr int kQrQuietZone = 4;

// The QR code of text (as UTF-8), one pixel a module, dark on white, inside
// its quiet zone. A null image for an empty text or one too long for a code.
QImage QrCodeImage(const QString& text);

} // namespace quorvel
