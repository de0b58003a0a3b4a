/*
 * Supplies the headers shared by responses and writes complete refusals as raw HTTP/1.1 bytes. A
 * refusal is built from its status alone: number and reason phrase form the status line, the
 * shared headers follow, and the phrase comes back as a short text body.
 */
#include "PageHeaders.h"

namespace quorvel {

namespace {

QByteArray ReasonPhrase(PageStatus status) {
    switch (status) {
    case PageStatus::BadRequest:
        return "Bad Request";
    case PageStatus::Forbidden:
        return "Forbidden";
    case PageStatus::NotFound:
        return "Not Found";
    case PageStatus::MethodNotAllowed:
        return "Method Not Allowed";
    case PageStatus::RequestTimeout:
        return "Request Timeout";
    case PageStatus::PayloadTooLarge:
        return "Payload Too Large";
    case PageStatus::MisdirectedRequest:
        return "Misdirected Request";
    case PageStatus::RequestHeaderFieldsTooLarge:
        return "Request Header Fields Too Large";
    case PageStatus::ServiceUnavailable:
        return "Service Unavailable";
    default:
        // A status without a case still gets a well-formed status line, with its own number.
        return "Refused";
    }
}

} // namespace

const std::vector<std::pair<QByteArray, QByteArray>>& PageHeaders() {
    // With 'none' as the default, each further kind of resource needs its own directive: a font
    // stays blocked until font-src is added.
    static const std::vector<std::pair<QByteArray, QByteArray>> headers = {
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
         "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Cache-Control", "no-store"},
        {"Connection", "close"},
    };
    return headers;
}

QByteArray RefusalBytes(PageStatus status) {
    const QByteArray reason = ReasonPhrase(status);
    const QByteArray body = reason + '\n';
    QByteArray bytes =
        "HTTP/1.1 " + QByteArray::number(static_cast<int>(status)) + ' ' + reason + "\r\n";
    for (const auto& [name, value] : PageHeaders())
        bytes += name + ": " + value + "\r\n";
    // HTTP requires a 405 answer to name the methods allowed.
    if (status == PageStatus::MethodNotAllowed)
        bytes += "Allow: GET, HEAD\r\n";
    // The length counts the body's newline: "Not Found" gives 10.
    bytes += "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return bytes;
}

} // namespace quorvel
