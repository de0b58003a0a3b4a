#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocketServer>

class QTcpSocket;
class QWebSocket;

// Serves the page's files from the program's resources with their headers,
// and the feed at /ws on the same port: a snapshot to each page that opens,
// then whatever the test broadcasts.
class PageTestServer : public QObject {
    Q_OBJECT
public:
    PageTestServer();
    ~PageTestServer() override;

    // On a free port at first, then on the same port again: as when the
    // program starts again after Close().
    bool Listen();
    QUrl Address(const QString& pathAndQuery) const;
    int PageCount() const { return pages.size(); }

    void SetSnapshot(const QByteArray& message) { snapshot = message; }
    void Broadcast(const QByteArray& message);

    // As when the program ends: every page's feed closes, the port with it.
    void Close();

private:
    void Answer(QTcpSocket* socket);
    void Open(QWebSocket* page);

    QTcpServer http;
    QWebSocketServer feed;
    quint16 port = 0;
    QByteArray snapshot;
    QList<QWebSocket*> pages;
};
