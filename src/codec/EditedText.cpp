#include "EditedText.h"

#include "Windows1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace quorvel {
namespace {

bool HoldsHighBytes(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

} // namespace

QString FromEditedText(QByteArrayView bytes) {
    if (!HoldsHighBytes(bytes))
        return FromWindows1252(bytes);
    // Stateless: a sequence cut short at the end is an error, not a wait for more.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

} // namespace quorvel
