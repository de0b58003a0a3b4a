/*
 * Parses a line in one pass from left to right: tags are skipped, then prefix, command and
 * parameters are cut off the front of a shrinking view. ":bob!u@h PRIVMSG #quiz :hi all" gives the
 * prefix "bob!u@h", the command "PRIVMSG" and the parameters "#quiz" and "hi all".
 */
#include "IrcMessage.h"

#include <cctype>

namespace irc {
namespace {

constexpr int kMaxParams = 15;

bool IsCommand(QByteArrayView word) {
    // The casts to uchar matter: isdigit and isalpha are undefined for a negative char.
    if (word.size() == 3 && std::isdigit(uchar(word[0])) && std::isdigit(uchar(word[1])) &&
        std::isdigit(uchar(word[2])))
        return true;
    if (word.isEmpty())
        return false;
    for (char ch : word) {
        if (!std::isalpha(uchar(ch)))
            return false;
    }
    return true;
}

// The next word up to a space; the spaces behind it are skipped.
QByteArrayView TakeWord(QByteArrayView& rest) {
    qsizetype end = rest.indexOf(' ');
    if (end < 0)
        end = rest.size();
    const QByteArrayView word = rest.first(end);
    rest = rest.sliced(end);
    while (rest.startsWith(' '))
        rest = rest.sliced(1);
    return word;
}

bool HasLineBreakOrNul(QByteArrayView line) {
    return line.contains('\r') || line.contains('\n') || line.contains('\0');
}

} // namespace

// "bob!u@h" and "bob@h" both give "bob"; a prefix with neither mark comes back whole.
QByteArray IrcMessage::Nick() const {
    qsizetype end = prefix.indexOf('!');
    if (end < 0)
        end = prefix.indexOf('@');
    return end < 0 ? prefix : prefix.left(end);
}

std::optional<IrcMessage> ParseIrcMessage(QByteArrayView line) {
    if (HasLineBreakOrNul(line))
        return std::nullopt;
    QByteArrayView rest = line;
    if (rest.startsWith('@')) {
        const qsizetype space = rest.indexOf(' ');
        // Tags with no space behind them leave no command to parse.
        if (space < 0 || space + 1 > kMaxTagBytes)
            return std::nullopt;
        rest = rest.sliced(space);
        while (rest.startsWith(' '))
            rest = rest.sliced(1);
    }
    // The line end is already cut off, so its 2 bytes are added back: at most 510 may be left
    // here.
    if (rest.size() + 2 > kMaxMessageBytes)
        return std::nullopt;
    IrcMessage message;
    if (rest.startsWith(':')) {
        rest = rest.sliced(1);
        message.prefix = TakeWord(rest).toByteArray();
        if (message.prefix.isEmpty())
            return std::nullopt;
    }
    const QByteArrayView command = TakeWord(rest);
    if (!IsCommand(command))
        return std::nullopt;
    message.command = command.toByteArray().toUpper();
    while (!rest.isEmpty() && message.params.size() < kMaxParams) {
        // The 15th parameter takes all that is left, spaces included, even without a colon.
        if (rest.startsWith(':') || message.params.size() == kMaxParams - 1) {
            message.params << (rest.startsWith(':') ? rest.sliced(1) : rest).toByteArray();
            break;
        }
        message.params << TakeWord(rest).toByteArray();
    }
    return message;
}

} // namespace irc
