/*
 * Builds a key such as irc:ann@host, where a nonempty saslAccount replaces the nick.
 */
#include "PasswordStore.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString PasswordKey(const IrcFields& irc) {
    const QString login = irc.saslAccount.isEmpty() ? irc.nick : irc.saslAccount;
    return u"irc:"_s + login + u'@' + irc.server;
}

} // namespace quorvel
