/*
 * Reads flags and ports from setting text, with a fallback or no value when the text does not fit.
 */
#include "KeyLines.h"

#include "SectionFormat.h"

namespace quorvel {

bool FlagOr(const QString& text, bool fallback) {
    bool flag = fallback;
    return ReadTrueFalse(text, flag).IsError() ? fallback : flag;
}

std::optional<quint16> PortNumber(const QString& text) {
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    // Unchecked, 65536 would become 0 in the cast.
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

} // namespace quorvel
