#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quorvel {

// The three callbacks that the chat client's library calls, with its 8-bit
// texts as they come.
class PluginCallbacks {
public:
    virtual ~PluginCallbacks() = default;
    virtual void StatusCallback(const QByteArray& status) = 0;
    virtual void NotifyCallback(const QByteArray& text1, qint16 number,
                                const QByteArray& text2) = 0;
    virtual void TextCallback(const QByteArray& text) = 0;
    // The library's word, through the notify callback, that the client
    // closed the link without being asked.
    virtual void LinkClosed(const QByteArray&) {}
};

// The five operations of the chat client's plug-in library that the program
// uses. Production calls the real library; tests script its replies.
class PluginLibrary {
public:
    virtual ~PluginLibrary() = default;
    virtual qint16 InitDDE(const QByteArray& plugin, PluginCallbacks* callbacks) = 0;
    virtual void DapiRegister(const QByteArray& plugin) = 0;
    virtual void DapiCommunicate(const QByteArray& plugin, qint16 mode, const QByteArray& target,
                                 const QByteArray& line) = 0;
    virtual void DapiGetAllText(const QByteArray& plugin) = 0;
    virtual void KillDDE() = 0;
};

} // namespace quorvel
