#pragma once

#include <chrono>
#include <functional>

namespace quorvel {

// How long the sender waits after so many failures in a row (1 and more).
using RetryPause = std::function<std::chrono::milliseconds(int failures)>;

// A second after the first failure, doubling up to a minute.
std::chrono::milliseconds GrowingPause(int failures);

} // namespace quorvel
