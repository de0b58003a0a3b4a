// Pages of the players' page for bench_players_page, in a process of their
// own: WebSocket clients with the page's own Host and Origin, each reading
// every message far enough to know the scoreboard it holds. Prints "open"
// once every page holds its snapshot, then "held DIGEST NANOSECONDS" each
// time the last of the pages comes to hold a scoreboard, at that moment on
// the monotonic clock.
//
//     bench_page_clients PORT PAGES

#include "PageScoreboard.h"

#include <QCoreApplication>
#include <QHash>
#include <QUrl>
#include <QWebSocket>

#include <cstdio>
#include <memory>
#include <vector>

using namespace bench;

namespace {

// Connections opened at once, so the server's queue of waiting ones stays short.
constexpr int kOpening = 50;

class Pages {
public:
    Pages(quint16 port, int pageCount)
        : origin(QStringLiteral("http://127.0.0.1:%1").arg(port)),
          url(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)), count(pageCount) {
        for (int page = 0; page < std::min(count, kOpening); ++page)
            OpenNext();
    }

private:
    struct Page {
        std::unique_ptr<QWebSocket> socket;
        bool open = false;
        QByteArray scoreboard;
    };

    void OpenNext() {
        const int index = int(pages.size());
        auto socket = std::make_unique<QWebSocket>(origin);
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [this, index](const QString& text) { Receive(index, text); });
        QObject::connect(socket.get(), &QWebSocket::disconnected, [] {
            std::fprintf(stderr, "bench_page_clients: a page was closed\n");
            QCoreApplication::exit(1);
        });
        socket->open(url);
        pages.push_back({std::move(socket), false, {}});
    }

    void Receive(int index, const QString& text) {
        Page& page = pages[size_t(index)];
        if (!page.open) {
            page.open = true;
            if (++opened == count)
                Report("open\n");
            else if (int(pages.size()) < count)
                OpenNext();
        }
        // Every page gets the same bytes: each distinct message is parsed once.
        if (text != lastText) {
            lastText = text;
            lastScoreboard = ScoreboardDigest(text.toUtf8());
        }
        if (lastScoreboard.isEmpty() || page.scoreboard == lastScoreboard)
            return;
        page.scoreboard = lastScoreboard;
        if (++holding[lastScoreboard] == count)
            Report("held " + lastScoreboard + ' ' + QByteArray::number(MonotonicNs()) + '\n');
    }

    static void Report(const QByteArray& line) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }

    const QString origin;
    const QUrl url;
    const int count;
    std::vector<Page> pages;
    int opened = 0;
    QString lastText;
    QByteArray lastScoreboard;
    QHash<QByteArray, int> holding;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: bench_page_clients PORT PAGES\n");
        return 2;
    }
    Pages pages(quint16(arguments[1].toUInt()), arguments[2].toInt());
    return app.exec();
}
