/*
 * Serves one connection on a Unix socket with a fixed list of replies. The constructor binds and
 * listens on the caller's thread, so a client can connect as soon as it returns; a failure there
 * leaves Listening() false and starts no thread. Serve then reads a line and writes the next
 * reply, in turn, until the script or the connection ends.
 */
#include "ScriptedClient.h"

#include <QFile>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ScriptedClient::ScriptedClient(const QString& path, QByteArrayList replies)
    : script(std::move(replies)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address starts zeroed and its last byte is never written, so the name stays terminated.
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0) {
        close(listener);
        listener = -1;
        return;
    }
    server = std::thread([this] { Serve(); });
}

ScriptedClient::~ScriptedClient() {
    // The shutdowns are meant to end a blocked accept or read, so that join can return. The
    // descriptors are closed only after the join, since the thread uses them until then.
    if (listener >= 0)
        shutdown(listener, SHUT_RDWR);
    if (connection >= 0)
        shutdown(connection, SHUT_RDWR);
    if (server.joinable())
        server.join();
    if (listener >= 0)
        close(listener);
    if (connection >= 0)
        close(connection);
}

void ScriptedClient::Serve() {
    connection = accept(listener, nullptr, nullptr);
    if (connection < 0)
        return;
    for (const QByteArray& reply : script) {
        char byte = 0;
        while (read(connection, &byte, 1) == 1 && byte != '\n') {
        }
        // Without a newline here, the other side closed the connection or the read failed, and
        // there is no request to answer.
        if (byte != '\n')
            break;
        // write may take only part of the reply, so the rest is sent from where it stopped.
        for (qsizetype sent = 0; sent < reply.size();) {
            const ssize_t written =
                write(connection, reply.constData() + sent, size_t(reply.size() - sent));
            if (written <= 0)
                break;
            sent += written;
        }
    }
    // Keeps the connection until the library has read the last reply.
    char rest[256];
    while (read(connection, rest, sizeof rest) > 0) {
    }
}
