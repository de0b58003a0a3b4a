#pragma once

#include "PluginLibrary.h"

namespace quorvel {

// The plug-in library of the chat client, called through its C interface.
// The library knows one set of callbacks per process, so one instance at a time.
class WadapiLibrary : public PluginLibrary {
public:
    WadapiLibrary() = default;
    ~WadapiLibrary() override;
    WadapiLibrary(const WadapiLibrary&) = delete;
    WadapiLibrary& operator=(const WadapiLibrary&) = delete;

    qint16 InitDDE(const QByteArray& plugin, PluginCallbacks* callbacks) override;
    void DapiRegister(const QByteArray& plugin) override;
    void DapiCommunicate(const QByteArray& plugin, qint16 mode, const QByteArray& target,
                         const QByteArray& line) override;
    void DapiGetAllText(const QByteArray& plugin) override;
    void KillDDE() override;
};

} // namespace quorvel
