/*
 * Decides whether a name can stand as a single word in an IRC command. Both public tests start
 * from IsWord, then add what sets a nick or a channel apart.
 */
#include "IrcNames.h"

#include "ClientStatus.h"

namespace irc {
namespace {

constexpr qsizetype kMaxNameLength = 64;

bool HasBreakingCharacter(const QString& name) {
    for (QChar ch : name) {
        // Up to 0x20 covers NUL, CR, LF and space; a comma would make two targets of "Ann,Bob".
        if (ch.unicode() <= 0x20 || ch == u',' || ch == u'\x7F')
            return true;
    }
    return false;
}

bool IsWord(const QString& name) {
    return !name.isEmpty() && name.size() <= kMaxNameLength && !HasBreakingCharacter(name);
}

} // namespace

bool IsNick(const QString& name) {
    // IsWord goes first, so name[0] exists here.
    if (!IsWord(name) || QStringLiteral("#&$+").contains(name[0]))
        return false;
    for (QChar ch : QStringLiteral("!@:*?")) {
        if (name.contains(ch))
            return false;
    }
    return true;
}

bool IsChannelName(const QString& name) {
    return IsWord(name) && name.size() > 1 && wadapi::IsIrcChannelPrefix(name[0]);
}

} // namespace irc
