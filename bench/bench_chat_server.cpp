// A chat client for the whole-press benchmark: serves the link protocol on
// a local socket, answers every request "0" and each getalltext with a
// prepared text frame, the two variants of its chat text by turns. The
// frame leaves at the pace of the socket: nothing is encoded meanwhile, and
// it is written from where it lies, not copied into the socket's buffer
// first, which kept the program waiting for its first byte.
//
//     bench_chat_server SOCKET floor|evening|worst CHARACTERS

#include "ChatTexts.h"
#include "LinkProtocol.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstdio>
#include <map>

#include <poll.h>
#include <sys/socket.h>

using namespace bench;

namespace {

const std::map<QString, QString (*)(qsizetype, int)> kShapes{
    {u"floor"_s, FloorText}, {u"evening"_s, EveningText}, {u"worst"_s, WorstText}};

class ChatServer {
public:
    ChatServer(QString (*shape)(qsizetype, int), qsizetype size)
        : frames{TextFrame(shape(size, 0)), TextFrame(shape(size, 1))} {
        QObject::connect(&server, &QLocalServer::newConnection, [this] { Accept(); });
    }

    bool Listen(const QString& name) {
        QLocalServer::removeServer(name);
        return server.listen(name);
    }

private:
    void Accept() {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { Answer(*socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void Answer(QLocalSocket& socket) {
        while (socket.canReadLine()) {
            const QJsonObject request = wadapi::DecodeFrame(socket.readLine());
            const int descriptor = int(socket.socketDescriptor());
            WriteAll(descriptor, wadapi::EncodeFrame(QJsonObject{
                                     {u"op"_s, u"status"_s}, {u"status"_s, wadapi::kStatusDone}}));
            if (wadapi::TextField(request, "op") == u"getalltext"_s)
                WriteAll(descriptor, frames[served++ % 2]);
        }
    }

    // Waits while the socket is full; the program on the other end reads.
    static void WriteAll(int descriptor, const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t sent =
                ::send(descriptor, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
            if (sent > 0) {
                at += sent;
            } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd writable{descriptor, POLLOUT, 0};
                ::poll(&writable, 1, -1);
            } else {
                return; // the program went away
            }
        }
    }

    const QByteArray frames[2];
    QLocalServer server;
    int served = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4 || !kShapes.contains(arguments[2])) {
        std::fprintf(stderr, "usage: bench_chat_server SOCKET floor|evening|worst CHARACTERS\n");
        return 2;
    }
    ChatServer server(kShapes.at(arguments[2]), arguments[3].toLongLong());
    if (!server.Listen(arguments[1]))
        return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
