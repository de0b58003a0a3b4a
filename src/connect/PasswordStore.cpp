#include "PasswordStore.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString PasswordKey(const IrcFields& irc) {
    const QString login = irc.saslAccount.isEmpty() ? irc.nick : irc.saslAccount;
    return u"irc:"_s + login + u'@' + irc.server;
}

QString LeaguePasswordKey(const LeagueSettings& league) {
    return u"league:"_s + league.user + u'@' + league.server + u'/' + league.database;
}

} // namespace quorvel
