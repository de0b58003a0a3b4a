#pragma once

#include <QtGlobal>

#include <functional>

namespace irc {

// Pacing as IRC servers expect it: a burst of lines, then one line per
// interval. Tokens come back one per interval, up to the burst.
class TokenBucket {
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    TokenBucket(int burstLines, int lineIntervalMs, Clock steadyClock);

    // Takes a token when one is there.
    bool TryTake();
    // How long until the next token, 0 when one is there.
    qint64 MsUntilToken();

private:
    void Refill();

    int burst;
    int intervalMs;
    Clock clock;
    int tokens;
    qint64 refilledAt;
};

} // namespace irc
