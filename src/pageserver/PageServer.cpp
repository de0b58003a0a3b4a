#include "PageServer.h"

#include "NetworkAddress.h"
#include "PageFiles.h"
#include "PageGate.h"
#include "PageHeaders.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPointer>
#include <QWebSocket>

#include <utility>

namespace quorvel {

namespace {

QByteArray FileBytes(const PageFile& file) {
    QFile resource(file.resource);
    resource.open(QIODevice::ReadOnly);
    return resource.readAll();
}

void Answer(const PageFile& file, const QHttpServerRequest& request,
            QHttpServerResponder&& responder) {
    const QByteArray body = FileBytes(file);
    if (request.method() == QHttpServerRequest::Method::Head) {
        responder.writeStatusLine(PageStatus::Ok);
        for (const auto& [name, value] : PageHeaders())
            responder.writeHeader(name, value);
        responder.writeHeader("Content-Type", file.type.toByteArray());
        responder.writeHeader("Content-Length", QByteArray::number(body.size()));
        responder.writeBody(QByteArray());
        return;
    }
    QHttpServerResponse response(file.type.toByteArray(), body);
    for (const auto& [name, value] : PageHeaders())
        response.addHeader(name, value);
    response.write(std::move(responder));
}

void Route(QHttpServer& http) {
    for (const PageFile& file : PageFiles())
        http.route(QString::fromLatin1(file.path),
                   [&file](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       Answer(file, request, std::move(responder));
                   });
    // Qt's server takes an upgrade only where a route handles it, and hands
    // the socket to its WebSocket server only if that route wrote nothing.
    http.route(QString::fromLatin1(kFeedPath), [](QHttpServerResponder&&) {});
}

} // namespace

PageServer::PageServer(PageServerLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), machineAddresses_(MachineAddresses) {}

PageServer::~PageServer() {
    Stop();
}

QString PageServer::Start(const PageServerOptions& options) {
    Stop();
    auto http = std::make_unique<QHttpServer>();
    auto* gate = new PageGate(
        limits_,
        [this] {
            return GateRules{ServedHosts(), pages_.size() < limits_.maxPages};
        },
        http.get());
    const QHostAddress address(options.shareOnNetwork ? QHostAddress::AnyIPv4
                                                      : QHostAddress::LocalHost);
    if (!gate->listen(address, options.port))
        return gate->errorString();
    Route(*http);
    connect(http.get(), &QHttpServer::newWebSocketConnection, this, &PageServer::TakePages);
    http->bind(gate);
    options_ = options;
    port_ = gate->serverPort();
    http_ = std::move(http);
    return {};
}

void PageServer::Stop() {
    const bool hadPages = !pages_.isEmpty();
    unsent_.clear();
    // A page's socket stays a child of the gate, and the page deletes it:
    // every page goes before the HTTP server that holds the gate.
    for (QWebSocket* page : std::exchange(pages_, {})) {
        page->disconnect(this);
        delete page;
    }
    for (const QPointer<QWebSocket>& page : std::exchange(retired_, {}))
        delete page.data();
    http_.reset();
    port_ = 0;
    if (hadPages)
        TellPageCount();
}

bool PageServer::Serving() const {
    return http_ != nullptr;
}

quint16 PageServer::Port() const {
    return port_;
}

QString PageServer::PageAddress() const {
    if (!Serving())
        return {};
    return QStringLiteral("http://%1:%2/").arg(ShownHost()).arg(port_);
}

QString PageServer::OverlayAddress() const {
    if (!Serving())
        return {};
    return PageAddress() + QStringLiteral("overlay");
}

void PageServer::SetSnapshot(std::function<QByteArray()> snapshot) {
    snapshot_ = std::move(snapshot);
}

// Handing a message to 500 pages takes a millisecond or more: the step of
// the game that broadcasts returns first, and the pages get it at the event
// loop's next turn.
void PageServer::Broadcast(const QByteArray& message) {
    if (pages_.isEmpty())
        return;
    unsent_.append(message);
    if (unsent_.size() == 1)
        QMetaObject::invokeMethod(this, &PageServer::SendUnsent, Qt::QueuedConnection);
}

void PageServer::SendUnsent() {
    for (const QByteArray& message : std::exchange(unsent_, {})) {
        const QString text = QString::fromUtf8(message);
        for (QWebSocket* page : QList(pages_)) {
            page->sendTextMessage(text);
            // Written at once, not at a turn of the event loop for each page.
            page->flush();
            if (page->bytesToWrite() > limits_.maxBacklog)
                Drop(page);
        }
    }
}

int PageServer::PageCount() const {
    return static_cast<int>(pages_.size());
}

void PageServer::SetMachineAddresses(std::function<QList<QHostAddress>()> addresses) {
    machineAddresses_ = std::move(addresses);
}

QString PageServer::ShownHost() const {
    const QHostAddress shared =
        options_.shareOnNetwork ? ShareAddress(machineAddresses_()) : QHostAddress();
    return shared.isNull() ? QStringLiteral("127.0.0.1") : shared.toString();
}

QList<QByteArray> PageServer::ServedHosts() const {
    QList<QByteArray> names = {"127.0.0.1", "localhost"};
    if (options_.shareOnNetwork)
        for (const QHostAddress& address : machineAddresses_())
            if (address.protocol() == QHostAddress::IPv4Protocol)
                names.append(address.toString().toLatin1());
    QList<QByteArray> hosts;
    for (const QByteArray& name : names) {
        hosts.append(name + ':' + QByteArray::number(port_));
        if (port_ == 80)
            hosts.append(name);
    }
    return hosts;
}

void PageServer::TakePages() {
    while (http_->hasPendingWebSocketConnections()) {
        QWebSocket* page = http_->nextPendingWebSocketConnection().release();
        if (pages_.size() >= limits_.maxPages) {
            Retire(page);
            continue;
        }
        AddPage(page);
    }
}

void PageServer::AddPage(QWebSocket* page) {
    // The snapshot holds them already: the pages open before get them first.
    SendUnsent();
    page->setParent(this);
    // Nothing a page sends matters, so nothing large is taken from one.
    page->setMaxAllowedIncomingMessageSize(limits_.maxRequest);
    page->setMaxAllowedIncomingFrameSize(limits_.maxRequest);
    connect(page, &QWebSocket::disconnected, this, [this, page] { Drop(page); });
    pages_.append(page);
    if (snapshot_)
        page->sendTextMessage(QString::fromUtf8(snapshot_()));
    TellPageCount();
}

void PageServer::Drop(QWebSocket* page) {
    if (!pages_.removeOne(page))
        return;
    Retire(page);
    TellPageCount();
}

void PageServer::Retire(QWebSocket* page) {
    page->disconnect(this);
    page->abort();
    // Not at once: this may run inside the page's own signal.
    page->deleteLater();
    retired_.removeIf([](const QPointer<QWebSocket>& gone) { return gone.isNull(); });
    retired_.append(page);
}

void PageServer::TellPageCount() {
    if (countToTell_)
        return;
    countToTell_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            countToTell_ = false;
            emit PageCountChanged(PageCount());
        },
        Qt::QueuedConnection);
}

} // namespace quorvel
