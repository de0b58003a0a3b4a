#include "PageServer.h"

namespace quorvel {

PageServer::PageServer(PageServerLimits, QObject* parent) : QObject(parent) {}

PageServer::~PageServer() = default;

QString PageServer::Start(const PageServerOptions&) {
    return QStringLiteral("not built yet");
}

void PageServer::Stop() {}

bool PageServer::Serving() const {
    return false;
}

QString PageServer::PageAddress() const {
    return {};
}

QString PageServer::OverlayAddress() const {
    return {};
}

void PageServer::SetSnapshot(std::function<QByteArray()>) {}

void PageServer::Broadcast(const QByteArray&) {}

int PageServer::PageCount() const {
    return 0;
}

} // namespace quorvel
