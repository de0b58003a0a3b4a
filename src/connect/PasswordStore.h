#pragma once

#include "IrcFields.h"
#include "files/LeagueSettings.h"

#include <QString>

#include <optional>

namespace quorvel {

// Where a remembered password is kept: the desktop's keyring, never a file.
// Tests hand in a store of their own.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // None when no password is kept for the key, or there is no keyring.
    virtual std::optional<QString> Read(const QString& key) = 0;
    // False when there is no keyring to keep it in.
    [[nodiscard]] virtual bool Write(const QString& key, const QString& password) = 0;
    // True when no password is kept for the key any more; false when the
    // keyring refused or could not be reached.
    [[nodiscard]] virtual bool Remove(const QString& key) = 0;
};

// What came of keeping a password, or of forgetting it.
enum class PasswordKept { Done, NoKeyring, NotLetGo };

// The password kept under key when the host asks to remember one; else the
// one kept under key, if any, removed.
PasswordKept KeepPassword(PasswordStore& store, const QString& key, const QString& password,
                          bool remember);

// One password for each login: the account, else the nick, at the server.
QString PasswordKey(const IrcFields& irc);

// The league's password, an entry of its own: one for each login at each
// league database.
QString LeaguePasswordKey(const LeagueSettings& league);

} // namespace quorvel
