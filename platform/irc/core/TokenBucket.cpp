/*
 * Counts tokens without a timer: both public calls first credit the whole intervals gone by since
 * the last refill.
 */
#include "TokenBucket.h"

#include <algorithm>

namespace irc {

TokenBucket::TokenBucket(int burstLines, int lineIntervalMs, Clock steadyClock)
    : burst(std::max(burstLines, 1)), intervalMs(std::max(lineIntervalMs, 0)),
      clock(std::move(steadyClock)), tokens(burst), refilledAt(clock()) {}

void TokenBucket::Refill() {
    const qint64 now = clock();
    if (tokens >= burst || intervalMs == 0) {
        tokens = burst;
        refilledAt = now;
        return;
    }
    // With an interval of 2000 ms and 5000 ms gone by, 2 tokens are earned and refilledAt moves
    // 4000 ms, so the other 1000 ms still count unless the bucket is full.
    const qint64 earned = (now - refilledAt) / intervalMs;
    tokens = int(std::min<qint64>(burst, tokens + earned));
    // A full bucket starts its interval afresh; a partial one keeps the rest.
    refilledAt = tokens >= burst ? now : refilledAt + earned * intervalMs;
}

bool TokenBucket::TryTake() {
    Refill();
    if (tokens == 0)
        return false;
    --tokens;
    return true;
}

qint64 TokenBucket::MsUntilToken() {
    Refill();
    if (tokens > 0)
        return 0;
    return std::max<qint64>(refilledAt + intervalMs - clock(), 0);
}

} // namespace irc
