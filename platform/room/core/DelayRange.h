#pragma once

namespace room {

// How long a simulated player takes to type, in milliseconds.
struct DelayRange {
    int min = 300;
    int max = 2500;
};

} // namespace room
