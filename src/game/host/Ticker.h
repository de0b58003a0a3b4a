#pragma once

#include <functional>

namespace quorvel {

// A repeating timer. Production ticks at the design interval; tests tick in
// milliseconds or by hand.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    std::function<void()> onTick;
};

} // namespace quorvel
