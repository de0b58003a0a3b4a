/*
 * Carries the plug-in library's C calls to one shared client link, as JSON objects that hold an
 * op, the plug-in's name and the call's own arguments. InitDDE opens that link with the caller's
 * three callbacks, and the later requests go through the same object. Text arrives as Windows-1252
 * bytes and becomes a QString before it enters a frame.
 */
#include "wadapi.h"

#include "ClientLink.h"
#include "LinkProtocol.h"
#include "codec/Windows1252.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>

#include <cstring>

namespace {

// Parented to the application, so it goes when the application goes.
QPointer<wadapi::ClientLink> theLink;

wadapi::ClientLink& Link() {
    // The pointer turns null when the application deletes the link. The application object must
    // exist here, or a new link gets no parent to delete it.
    if (!theLink)
        theLink = new wadapi::ClientLink(QCoreApplication::instance());
    return *theLink;
}

QString Text(const char* bytes) {
    // A null pointer gives a null QString, since strlen must not be called on one.
    return bytes ? quorvel::FromWindows1252(QByteArrayView(bytes, qsizetype(std::strlen(bytes))))
                 : QString();
}

QJsonObject Frame(const char* op, const char* plugin) {
    return QJsonObject{{QStringLiteral("op"), QLatin1String(op)},
                       {QStringLiteral("plugin"), Text(plugin)}};
}

void Request(const QJsonObject& frame) {
    Link().Request(frame);
}

} // namespace

short InitDDE(const char* plugin, WadapiStatusCallback status, WadapiNotifyCallback notify,
              WadapiTextCallback text) {
    return Link().Open(wadapi::FindSocketPlace(false), Text(plugin), {status, notify, text});
}

void DapiRegister(const char* plugin) {
    Request(Frame("register", plugin));
}

void DapiUnregister(const char* plugin) {
    Request(Frame("unregister", plugin));
}

void DapiCommunicate(const char* plugin, short mode, const char* target, const char* line) {
    QJsonObject frame = Frame("communicate", plugin);
    frame.insert(QStringLiteral("mode"), mode);
    frame.insert(QStringLiteral("target"), Text(target));
    frame.insert(QStringLiteral("line"), Text(line));
    Request(frame);
}

void DapiSend(const char* plugin, const char* text) {
    QJsonObject frame = Frame("send", plugin);
    frame.insert(QStringLiteral("text"), Text(text));
    Request(frame);
}

void DapiGetAllText(const char* plugin) {
    Request(Frame("getalltext", plugin));
}

short IsWaThere(const char*) {
    // Tests theLink itself, not Link(), so that asking does not create a link.
    if (theLink && theLink->IsOpen())
        return 1;
    QLocalSocket probe;
    probe.connectToServer(wadapi::SocketName());
    const bool listening =
        probe.waitForConnected(0) || probe.state() == QLocalSocket::ConnectedState;
    probe.abort();
    return listening ? 1 : 0;
}

void KillDDE(void) {
    if (theLink)
        theLink->Close();
}
