#include "RetryPause.h"

#include <algorithm>

namespace quorvel {

std::chrono::milliseconds GrowingPause(int failures) {
    constexpr std::chrono::milliseconds kFirst{1000};
    constexpr std::chrono::milliseconds kLongest{60000};
    // Six doublings pass a minute, so the shift never grows past them.
    const int doublings = std::clamp(failures - 1, 0, 6);
    return std::min(kFirst * (1 << doublings), kLongest);
}

} // namespace quorvel
