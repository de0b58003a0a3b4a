/*
 * Parses the head of an HTTP/1 request strictly: the first line that breaks a rule ends the
 * reading as malformed. No line is examined until the blank line has come; then the first goes to
 * the request line reader and the others to the header reader, which share one RequestHead. Its
 * methods interpret the stored fields and rely on the lower case given there.
 */
#include "RequestHead.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

bool IsTokenChar(char c) {
    static constexpr QByteArrayView kMarks = "!#$%&'*+-.^_`|~";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.contains(c);
}

bool IsToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool IsValueChar(char c) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the test without the
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

bool IsTargetChar(char c) {
    return c > 0x20 && c < 0x7f;
}

bool IsDigits(QByteArrayView text) {
    // Fifteen digits fit a 64-bit number with room to spare, so neither the conversion nor adding
    // the head's size can overflow.
    return !text.isEmpty() && text.size() <= 15 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ReadRequestLine(QByteArrayView line, RequestHead& head) {
    // Two spaces in a row yield an empty part, hence four parts, and the line is refused.
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3 || !IsToken(parts[0]) || !parts[1].startsWith('/') ||
        !std::all_of(parts[1].begin(), parts[1].end(), IsTargetChar))
        return false;
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return false;
    head.method = parts[0];
    head.target = parts[1];
    return true;
}

// The header the gate reads into a field, or null for one it lets pass.
QByteArray* FieldFor(QByteArrayView name, RequestHead& head) {
    if (name == "host")
        return &head.host;
    if (name == "origin")
        return &head.origin;
    if (name == "upgrade")
        return &head.upgrade;
    return nullptr;
}

bool ReadHeader(QByteArrayView line, RequestHead& head, QList<QByteArray>& seen) {
    const qsizetype colon = line.indexOf(':');
    // A space before the colon, or a folded line that starts with one, fails the token test.
    if (colon <= 0 || !IsToken(line.first(colon)))
        return false;
    const QByteArray name = line.first(colon).toByteArray().toLower();
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    if (!std::all_of(value.begin(), value.end(), IsValueChar))
        return false;
    if (name == "transfer-encoding")
        return false; // a body of unknown length is never taken
    // This header may repeat: "keep-alive" and then "Upgrade" are stored as "keep-alive,upgrade".
    if (name == "connection") {
        head.connection += (head.connection.isEmpty() ? "" : ",") + value.toByteArray().toLower();
        return true;
    }
    const bool single = name == "content-length" || FieldFor(name, head) != nullptr;
    if (!single)
        return true;
    // A repeat is refused even when its value is the same, so no choice between two values ever
    // arises.
    if (seen.contains(name))
        return false;
    seen.append(name);
    if (name == "content-length") {
        if (!IsDigits(value))
            return false;
        head.contentLength = value.toLongLong();
        return true;
    }
    *FieldFor(name, head) = value.toByteArray().toLower();
    return true;
}

} // namespace

QByteArrayView RequestHead::Path() const {
    const qsizetype query = target.indexOf('?');
    return QByteArrayView(target).first(query < 0 ? target.size() : query);
}

bool RequestHead::AsksWebSocket() const {
    const QList<QByteArray> tokens = connection.split(',');
    const bool connectionUpgrade = std::any_of(
        tokens.begin(), tokens.end(), [](const QByteArray& t) { return t.trimmed() == "upgrade"; });
    return upgrade == "websocket" && connectionUpgrade;
}

HeadReading ReadRequestHead(QByteArrayView received) {
    HeadReading reading;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return reading;
    reading.state = HeadReading::State::Malformed;
    RequestHead& head = reading.head;
    QList<QByteArray> seen;
    QByteArrayView rest = received.first(end);
    // The flag forces one turn even on an empty head, so that a missing request line is refused
    // instead of passing as complete.
    for (bool first = true; first || !rest.isEmpty(); first = false) {
        const qsizetype lineEnd = rest.indexOf("\r\n");
        const QByteArrayView line = lineEnd < 0 ? rest : rest.first(lineEnd);
        rest = lineEnd < 0 ? QByteArrayView() : rest.sliced(lineEnd + 2);
        // Lines are split only at the CR LF pair; a lone CR or LF left inside one is refused.
        if (line.contains('\r') || line.contains('\n'))
            return reading;
        if (first ? !ReadRequestLine(line, head) : !ReadHeader(line, head, seen))
            return reading;
    }
    // Includes the four bytes of the blank line, so the body starts at this offset.
    head.size = end + 4;
    reading.state = HeadReading::State::Complete;
    return reading;
}

} // namespace quorvel
