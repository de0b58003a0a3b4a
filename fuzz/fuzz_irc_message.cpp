#include "core/IrcLineReader.h"
#include "core/IrcMessage.h"
#include "core/IrcText.h"

#include <cstdint>
#include <cstdlib>

// What the bridge does with the bytes of a server: cut them into lines,
// parse each, decode and clean every parameter. Nothing may crash, no line
// may outgrow the protocol, and no control character may reach the chat text.

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckText(const QByteArray& param) {
    Require(!param.contains('\r') && !param.contains('\n') && !param.contains('\0'));
    for (QChar ch : irc::StripFormatting(irc::DecodeIrcText(param)))
        Require(ch.unicode() >= 0x20 && ch.unicode() != 0x7F);
}

void Drain(irc::IrcLineReader& reader) {
    while (const std::optional<QByteArray> line = reader.Next()) {
        Require(line->size() <= irc::IrcLineReader::kMaxLineBytes && !line->contains('\n'));
        const std::optional<irc::IrcMessage> message = irc::ParseIrcMessage(*line);
        if (!message)
            continue;
        Require(!message->command.isEmpty() && message->params.size() <= 15);
        CheckText(message->Nick());
        for (const QByteArray& param : message->params)
            CheckText(param);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // In two parts, so that a line may arrive cut in two.
    irc::IrcLineReader reader;
    reader.Append(bytes.left(bytes.size() / 2));
    Drain(reader);
    reader.Append(bytes.mid(bytes.size() / 2));
    Drain(reader);
    return 0;
}
