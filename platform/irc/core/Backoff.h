#pragma once

#include <algorithm>

namespace irc {

// Waits between attempts that double from the first up to the last.
class Backoff {
public:
    Backoff(int firstWaitMs, int longestWaitMs)
        : firstMs(firstWaitMs), maxMs(std::max(firstWaitMs, longestWaitMs)) {}

    int Next() {
        const int wait = nextMs;
        nextMs = nextMs > maxMs / 2 ? maxMs : nextMs * 2;
        return wait;
    }
    void Reset() { nextMs = firstMs; }

private:
    int firstMs;
    int maxMs;
    int nextMs = firstMs;
};

} // namespace irc
