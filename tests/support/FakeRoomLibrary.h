#pragma once

#include "codec/Windows1252.h"
#include "link/PluginLibrary.h"

#include <QStringList>
#include <QTimer>

#include <functional>

// A chat client in the test's own process: it keeps the host's chat text,
// answers every request with "0" and delivers the text from the event loop,
// as a real client does.
class FakeRoomLibrary : public quorvel::PluginLibrary {
public:
    QString hostName = QStringLiteral("Quiz Master");
    QString chatText = QStringLiteral("Room: Welcome to the quiz room, everybody!\r\n");
    QStringList posted;        // lines posted in the room, in order
    QStringList postedTargets; // the target each of them was posted with
    QStringList esps;          // "name|text" sent by ESP
    QString speakerSeparator = QStringLiteral(": ");
    bool deliverText = true;
    bool showHostLines = true;
    // Run as a line is posted in the room, inside the step that posts it.
    std::function<void(const QString& line)> onPosted;

    void Say(const QString& name, const QString& line) {
        chatText += name + speakerSeparator + line + QStringLiteral("\r\n");
    }
    void Esp(const QString& name, const QString& text) {
        chatText += QStringLiteral("ESP from ") + name + QStringLiteral(": ") + text +
                    QStringLiteral("\r\n");
    }

    qint16 InitDDE(const QByteArray&, quorvel::PluginCallbacks* receiver) override {
        callbacks = receiver;
        return 0;
    }
    void DapiRegister(const QByteArray&) override { Status(); }
    void DapiCommunicate(const QByteArray&, qint16 mode, const QByteArray& target,
                         const QByteArray& line) override {
        const QString text = quorvel::FromWindows1252(line);
        if (mode == 0) {
            posted << text;
            postedTargets << quorvel::FromWindows1252(target);
            if (showHostLines)
                Say(hostName, text);
            if (onPosted)
                onPosted(text);
        } else {
            esps << quorvel::FromWindows1252(target) + u'|' + text;
            chatText += QStringLiteral("ESP to ") + quorvel::FromWindows1252(target) +
                        QStringLiteral(": ") + text + QStringLiteral("\r\n");
        }
        Status();
    }
    void DapiGetAllText(const QByteArray&) override {
        Status();
        if (!deliverText)
            return;
        QTimer::singleShot(0,
                           [this] { callbacks->TextCallback(quorvel::ToWindows1252(chatText)); });
    }
    void KillDDE() override {}

private:
    void Status() { callbacks->StatusCallback("0"); }
    quorvel::PluginCallbacks* callbacks = nullptr;
};
