#include "PasswordStore.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

PasswordKept KeepPassword(PasswordStore& store, const QString& key, const QString& password,
                          bool remember) {
    if (remember && !password.isEmpty())
        return store.Write(key, password) ? PasswordKept::Done : PasswordKept::NoKeyring;
    // Only a password that is kept has to go: without a keyring there is none.
    if (store.Read(key) && !store.Remove(key))
        return PasswordKept::NotLetGo;
    return PasswordKept::Done;
}

QString PasswordKey(const IrcFields& irc) {
    const QString login = irc.saslAccount.isEmpty() ? irc.nick : irc.saslAccount;
    return u"irc:"_s + login + u'@' + irc.server;
}

QString LeaguePasswordKey(const LeagueSettings& league) {
    return u"league:"_s + league.user + u'@' + league.server + u'/' + league.database;
}

} // namespace quorvel
