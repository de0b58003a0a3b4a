#pragma once

#include "link/PluginLibrary.h"

#include <QByteArrayList>
#include <QList>
#include <QStringList>

// A plug-in library whose status replies a test scripts. Every request answers
// with the next scripted status, or "0" when the script is used up; the calls
// are recorded as text.
class FakePluginLibrary : public quorvel::PluginLibrary {
public:
    qint16 initResult = 0;
    QByteArrayList statuses;
    QStringList calls;
    quorvel::PluginCallbacks* callbacks = nullptr;

    qint16 InitDDE(const QByteArray& plugin, quorvel::PluginCallbacks* receiver) override {
        callbacks = receiver;
        calls << QStringLiteral("InitDDE ") + QString::fromLatin1(plugin);
        return initResult;
    }
    void DapiRegister(const QByteArray&) override {
        calls << QStringLiteral("DapiRegister");
        Answer();
    }
    void DapiCommunicate(const QByteArray&, qint16 mode, const QByteArray& target,
                         const QByteArray& line) override {
        calls << QStringLiteral("DapiCommunicate %1 [%2] %3")
                     .arg(mode)
                     .arg(QString::fromLatin1(target), QString::fromLatin1(line));
        Answer();
    }
    void DapiGetAllText(const QByteArray&) override {
        calls << QStringLiteral("DapiGetAllText");
        Answer();
    }
    void KillDDE() override { calls << QStringLiteral("KillDDE"); }

    void Deliver(const QByteArray& text) { callbacks->TextCallback(text); }

private:
    void Answer() {
        if (callbacks)
            callbacks->StatusCallback(statuses.isEmpty() ? QByteArray("0") : statuses.takeFirst());
    }
};
