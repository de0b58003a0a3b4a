/*
 * Holds outgoing lines in order and emits due for each as the token bucket allows, waking by timer
 * when tokens run out.
 */
#include "OutgoingQueue.h"

namespace irc {

OutgoingQueue::OutgoingQueue(int maxLines, TokenBucket pacing, QObject* parent)
    : QObject(parent), capacity(maxLines), bucket(std::move(pacing)) {
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &OutgoingQueue::Release);
}

bool OutgoingQueue::Push(std::vector<OutgoingLine> more) {
    // All or nothing, so a message is not queued in part.
    if (qsizetype(more.size()) > Room())
        return false;
    for (OutgoingLine& line : more)
        lines.push_back(std::move(line));
    Release();
    return true;
}

int OutgoingQueue::Clear() {
    const int dropped = Waiting();
    lines.clear();
    wake.stop();
    return dropped;
}

void OutgoingQueue::Release() {
    while (!lines.empty() && bucket.TryTake()) {
        // Taken off before due is emitted, so a slot that calls Clear finds a consistent queue.
        const OutgoingLine line = std::move(lines.front());
        lines.pop_front();
        emit due(line);
    }
    if (!lines.empty() && !wake.isActive())
        wake.start(int(bucket.MsUntilToken()));
}

} // namespace irc
