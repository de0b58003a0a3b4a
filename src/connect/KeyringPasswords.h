#pragma once

#include "PasswordStore.h"

namespace QKeychain {
class Job;
}

namespace quorvel {

// The desktop's keyring (the Secret Service or KWallet) through QtKeychain.
// Without a keyring nothing is kept, and never in clear text instead.
class KeyringPasswords : public PasswordStore {
public:
    std::optional<QString> Read(const QString& key) override;
    bool Write(const QString& key, const QString& password) override;
    bool Remove(const QString& key) override;

private:
    // Runs the job and lets events through until it has finished; the job
    // holds its error then.
    static void Run(QKeychain::Job& job, const QString& key);
};

} // namespace quorvel
