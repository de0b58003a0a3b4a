/*
 * Keeps passwords in a plain map behind the password store's interface, with two switches by which
 * a test makes writing or removing fail.
 */
#pragma once

#include "connect/PasswordStore.h"

#include <map>

// A keyring in the test's memory, or none at all.
class MemoryPasswords : public quorvel::PasswordStore {
public:
    bool available = true;
    bool letsGo = true;
    std::map<QString, QString> kept;

    std::optional<QString> Read(const QString& key) override {
        const auto found = kept.find(key);
        return found == kept.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    bool Write(const QString& key, const QString& password) override {
        // A refused write leaves an earlier password under the key as it was, and Read still finds
        // it.
        if (available)
            kept[key] = password;
        return available;
    }
    bool Remove(const QString& key) override {
        if (letsGo)
            kept.erase(key);
        return letsGo;
    }
};
