#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <memory>

class QHostAddress;
class QHttpServer;

namespace quorvel {

struct PageServerOptions {
    quint16 port = 8177; // 0: any free port (see Port())
    // Off: 127.0.0.1 only; on: also the machine's network addresses.
    bool shareOnNetwork = false;
};

struct PageServerLimits {
    int maxPages = 500;
    qint64 maxBacklog = 1 << 20;  // bytes waiting for one page before it is dropped
    qint64 maxRequest = 8 * 1024; // a request's head and body together
    // A connection whose request has not come whole by then is closed.
    std::chrono::milliseconds requestTimeout{10000};
};

// Serves the players' page and its overlay, files built into the program,
// and pushes the game's messages to every open page. It knows nothing of the
// game: it is handed the messages as bytes, and nothing a page sends reaches
// the game.
class PageServer : public QObject {
    Q_OBJECT
public:
    explicit PageServer(PageServerLimits limits = {}, QObject* parent = nullptr);
    ~PageServer() override;

    // Opens the port: empty, or the reason it could not be opened.
    QString Start(const PageServerOptions& options);
    void Stop();
    bool Serving() const;
    // The port served, 0 while not serving.
    quint16 Port() const;
    // What a browser opens: the page and the overlay, at the loopback address,
    // or at the machine's network address while shared. Empty while not serving.
    QString PageAddress() const;
    QString OverlayAddress() const;

    // What every page gets first when it opens.
    void SetSnapshot(std::function<QByteArray()> snapshot);
    // To every open page, in order, from the event loop's next turn; waits
    // for none.
    void Broadcast(const QByteArray& message);
    int PageCount() const;

    // Where the machine's network addresses come from while shared.
    void SetMachineAddresses(std::function<QList<QHostAddress>()> addresses);

signals:
    // Told once the event loop runs again, never from inside a page's own
    // handling, so that a slot may stop the server; one telling for many
    // changes in a row.
    void PageCountChanged(int count);

private:
    QString ShownHost() const;
    QList<QByteArray> ServedHosts() const;
    void SendUnsent();
    void TakePages();
    void AddPage(QWebSocket* page);
    void Drop(QWebSocket* page);
    void Retire(QWebSocket* page);
    void TellPageCount();

    PageServerLimits limits_;
    PageServerOptions options_;
    std::unique_ptr<QHttpServer> http_;
    quint16 port_ = 0;
    QList<QWebSocket*> pages_;
    QByteArrayList unsent_;               // broadcast, not yet handed to the pages
    QList<QPointer<QWebSocket>> retired_; // closed, their deletion queued
    bool countToTell_ = false;
    std::function<QByteArray()> snapshot_;
    std::function<QList<QHostAddress>()> machineAddresses_;
};

} // namespace quorvel
