#include "QrCodeImage.h"

#include <qrencode.h>

#include <memory>

namespace quorvel {
namespace {

constexpr uchar kDark = 0;
constexpr uchar kLight = 255;

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

QImage QrCodeImage(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Level M: a phone still reads a code shown small or a little blurred.
    const std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()), 0, QR_ECLEVEL_M));
    if (!code)
        return {};
    const int side = code->width + 2 * kQrQuietZone;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(kLight);
    for (int y = 0; y < code->width; ++y) {
        uchar* line = image.scanLine(y + kQrQuietZone) + kQrQuietZone;
        const unsigned char* modules = code->data + y * code->width;
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module is whether it is dark.
            if (modules[x] & 1)
                line[x] = kDark;
        }
    }
    return image;
}

} // namespace quorvel
