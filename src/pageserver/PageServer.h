#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace quorvel {

struct PageServerOptions {
    quint16 port = 8177;
    // Off: 127.0.0.1 only; on: also the machine's network addresses.
    bool shareOnNetwork = false;
};

struct PageServerLimits {
    int maxPages = 500;
    qint64 maxBacklog = 1 << 20; // bytes waiting for one page before it is dropped
    qint64 maxRequest = 8 * 1024;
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
    // What a browser opens: the page and the overlay, at the loopback address,
    // or at the machine's network address while shared. Empty while not serving.
    QString PageAddress() const;
    QString OverlayAddress() const;

    // What every page gets first when it opens.
    void SetSnapshot(std::function<QByteArray()> snapshot);
    // To every open page; waits for none.
    void Broadcast(const QByteArray& message);
    int PageCount() const;

signals:
    void PageCountChanged(int count);
};

} // namespace quorvel
