#pragma once

#include <QString>

namespace irc {

// How each event reads in the chat text. Only a real private message to or
// from the host starts with "ESP ", and the free text of an event line has
// its runs of white space folded, so no event can pass for an answer, the
// question's header or the welcome line, whose spaces come in runs.

// "Nick: text", a line said in the channel.
QString SaidLine(const QString& nick, const QString& text);
// "ESP from Nick: text"
QString EspFromLine(const QString& nick, const QString& text);
// "ESP to Nick: text"
QString EspToLine(const QString& nick, const QString& text);
// "Nick text", a CTCP ACTION; "* ESP text" when the nick alone would make it
// read as an ESP.
QString ActionLine(const QString& nick, const QString& text);
// "*** text": joins, parts, quits, nick changes, notices and what the bridge
// tells the host.
QString EventLine(const QString& text);

} // namespace irc
