#pragma once

#include <QByteArray>

#include <optional>

namespace wadapi {

// The chat text of a text frame in its plain form, decoded straight into
// the Windows-1252 bytes that the text callback hands on, in the line's own
// storage, which it takes: a flat JSON object of string members, "op"
// being "text", in valid UTF-8 with the common escapes. None for any other
// line, which it leaves as it was for the general way; both ways give the
// same bytes wherever this one answers.
std::optional<QByteArray> DecodePlainTextFrame(QByteArray& line);

} // namespace wadapi
