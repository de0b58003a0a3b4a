#include "WadapiLibrary.h"

#include "wadapi.h"

namespace quorvel {
namespace {

PluginCallbacks* receiver = nullptr;

void OnStatus(const char* status) {
    if (receiver)
        receiver->StatusCallback(QByteArray(status));
}

void OnNotify(const char* text1, short number, const char* text2) {
    if (!receiver)
        return;
    if (number == WADAPI_NOTIFY_LINK_CLOSED)
        receiver->LinkClosed(QByteArray(text2));
    else
        receiver->NotifyCallback(QByteArray(text1), number, QByteArray(text2));
}

void OnText(const char* text, int length) {
    // The bytes stay valid for the call, and the link converts them at once.
    if (receiver)
        receiver->TextCallback(QByteArray::fromRawData(text, length));
}

} // namespace

WadapiLibrary::~WadapiLibrary() {
    receiver = nullptr;
}

qint16 WadapiLibrary::InitDDE(const QByteArray& plugin, PluginCallbacks* callbacks) {
    // Set before the call, so that a callback made during InitDDE already reaches the receiver.
    receiver = callbacks;
    return ::InitDDE(plugin.constData(), OnStatus, OnNotify, OnText);
}

void WadapiLibrary::DapiRegister(const QByteArray& plugin) {
    ::DapiRegister(plugin.constData());
}

void WadapiLibrary::DapiCommunicate(const QByteArray& plugin, qint16 mode, const QByteArray& target,
                                    const QByteArray& line) {
    ::DapiCommunicate(plugin.constData(), mode, target.constData(), line.constData());
}

void WadapiLibrary::DapiGetAllText(const QByteArray& plugin) {
    ::DapiGetAllText(plugin.constData());
}

void WadapiLibrary::KillDDE() {
    ::KillDDE();
    // Cleared only after the call, so that a callback made during KillDDE still arrives.
    receiver = nullptr;
}

} // namespace quorvel
