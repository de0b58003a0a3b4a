#include "PageFeed.h"

namespace quorvel {

PageFeed::PageFeed(const GameState& gameState, Send sendMessage, Season seasonRows)
    : state(gameState), send(std::move(sendMessage)), season(std::move(seasonRows)) {}

QByteArray PageFeed::Snapshot() const {
    return QByteArrayLiteral(R"({"version":1,"type":"snapshot","parts":{}})");
}

} // namespace quorvel
