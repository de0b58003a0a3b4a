#pragma once

#include <QByteArray>

#include <optional>

namespace wadapi {

// The chat text of a text frame in its plain form, decoded in one pass
// and in the line's own storage straight into the Windows-1252 bytes that
// the text callback hands on: a flat JSON object of string members, "op"
// being "text", in valid UTF-8 with the common escapes; an escaped NUL
// becomes a space, as the text callback's text holds none. The line is let
// go when it answers. None for any other line, which it leaves for the
// general way to read as it came: what it decoded of the text is written
// back as JSON of the same meaning. Both ways give the same bytes wherever
// this one answers.
std::optional<QByteArray> DecodePlainTextFrame(QByteArray& line);

} // namespace wadapi
