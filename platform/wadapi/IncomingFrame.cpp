/*
 * Turns one received line into an IncomingFrame for ClientLink. A line that DecodePlainTextFrame
 * understands takes that short way; other lines go through DecodeFrame and are sorted by their op.
 * Texts for the callbacks become Windows-1252 bytes here. An unknown op, or a text or notify frame
 * with a field of the wrong type, yields a default-constructed IncomingFrame.
 */
#include "IncomingFrame.h"

#include "LinkProtocol.h"
#include "PlainTextFrame.h"
#include "codec/Windows1252.h"

#include <QJsonValue>

#include <cmath>
#include <cstring>
#include <limits>

namespace wadapi {
namespace {

using quorvel::ToWindows1252;

// The number 6 and the string "6" give the same status; a missing field or another type counts as
// "-1".
QString StatusText(const QJsonValue& value) {
    if (value.isDouble())
        return QString::number(value.toInteger());
    if (value.isString())
        return value.toString();
    return QStringLiteral("-1");
}

// Whole numbers in the range of short pass: 2 does, 2.5 does not, nor does 40000 with a 16-bit
// short. NotifyFrame can then narrow the number without changing it.
bool IsShort(const QJsonValue& value) {
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    return value.isDouble() && std::trunc(number) == number &&
           number >= std::numeric_limits<short>::min() &&
           number <= std::numeric_limits<short>::max();
}

// The text callback's text ends at its terminator for a plug-in that reads
// it as a C string: a NUL that a player sent must not cut the chat text
// short there.
void BlankNuls(QByteArray& text) {
    char* at = text.data();
    char* const end = at + text.size();
    // The search resumes behind the replaced byte and ends when the rest holds no NUL; the length
    // stays the same.
    while ((at = static_cast<char*>(std::memchr(at, '\0', size_t(end - at)))) != nullptr)
        *at++ = ' ';
}

// Does not look for NULs itself: ChatText blanks them first, and the short way counts on
// DecodePlainTextFrame to return none.
IncomingFrame ChatTextWithoutNuls(QByteArray text) {
    IncomingFrame frame;
    frame.kind = IncomingFrame::Kind::Text;
    frame.text = std::move(text);
    return frame;
}

IncomingFrame ChatText(QByteArray text) {
    BlankNuls(text);
    return ChatTextWithoutNuls(std::move(text));
}

IncomingFrame TextFrame(const QJsonObject& frame) {
    const QJsonValue text = frame.value(QStringLiteral("text"));
    if (!text.isString())
        return {};
    return ChatText(ToWindows1252(text.toString()));
}

IncomingFrame NotifyFrame(const QJsonObject& frame) {
    const QJsonValue text1 = frame.value(QStringLiteral("text1"));
    const QJsonValue text2 = frame.value(QStringLiteral("text2"));
    const QJsonValue number = frame.value(QStringLiteral("number"));
    if (!text1.isString() || !text2.isString() || !IsShort(number))
        return {};
    IncomingFrame notify;
    notify.kind = IncomingFrame::Kind::Notify;
    notify.text = ToWindows1252(text1.toString());
    notify.text2 = ToWindows1252(text2.toString());
    notify.number = short(number.toInt());
    return notify;
}

} // namespace

IncomingFrame DecodeIncomingFrame(QByteArray line) {
    // If this gives nothing, the same line is parsed again below, so DecodePlainTextFrame must
    // leave it whole in that case.
    if (std::optional<QByteArray> text = DecodePlainTextFrame(line))
        return ChatTextWithoutNuls(std::move(*text));
    return DecodeIncomingFrameGenerally(line);
}

IncomingFrame DecodeIncomingFrameGenerally(const QByteArray& line) {
    const QJsonObject frame = DecodeFrame(line);
    const QString op = frame.value(QStringLiteral("op")).toString();
    if (op == QLatin1String("status")) {
        IncomingFrame status;
        status.kind = IncomingFrame::Kind::Status;
        status.status = StatusText(frame.value(QStringLiteral("status")));
        return status;
    }
    if (op == QLatin1String("text"))
        return TextFrame(frame);
    if (op == QLatin1String("notify"))
        return NotifyFrame(frame);
    return {};
}

} // namespace wadapi
