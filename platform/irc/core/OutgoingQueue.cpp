/*
 * Posted lines leave oldest first through the due signal; a push, Go and the wake timer all end in
 * Release, which checks the hold and the token bucket.
 */
#include "OutgoingQueue.h"

namespace irc {

OutgoingQueue::OutgoingQueue(int maxLines, int maxHeldLines, TokenBucket pacing, QObject* parent)
    : QObject(parent), capacity(maxLines), heldCapacity(maxHeldLines), bucket(std::move(pacing)) {
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &OutgoingQueue::Release);
}

bool OutgoingQueue::Push(std::vector<OutgoingLine> more) {
    // All or nothing: with 98 of 100 lines waiting, a batch of three is refused whole. After Go,
    // Room() can be negative, hence the signed comparison.
    if (qsizetype(more.size()) > Room())
        return false;
    for (OutgoingLine& line : more)
        lines.push_back(std::move(line));
    Release();
    return true;
}

void OutgoingQueue::Hold() {
    held = true;
    wake.stop();
}

void OutgoingQueue::Go() {
    held = false;
    Release();
}

int OutgoingQueue::Clear() {
    const int dropped = Waiting();
    lines.clear();
    wake.stop();
    return dropped;
}

// A line that goes may hold the queue again (the connection broke on it).
void OutgoingQueue::Release() {
    while (!held && !lines.empty() && bucket.TryTake()) {
        // Taken out before the signal, so a slot that calls Clear does not count it.
        const OutgoingLine line = std::move(lines.front());
        lines.pop_front();
        emit due(line);
    }
    if (!held && !lines.empty() && !wake.isActive())
        wake.start(int(bucket.MsUntilToken()));
}

} // namespace irc
