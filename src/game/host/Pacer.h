#pragma once

#include <QtGlobal>

namespace quorvel {

class Ticker;

// The pacing pause on the shared timer Timer1. Pauses nest: a handler running
// inside another's pause may pause too, and each pause ends after its own
// number of ticks, counted against a deadline of its own.
class Pacer {
public:
    explicit Pacer(Ticker& timer1);

    // n delay units of two ticks each; events are delivered meanwhile.
    void Pause(qint16 units);

private:
    void OnTick();

    Ticker& timer1;
    qint64 ticksSinceStart = 0;
    int runningPauses = 0;
};

} // namespace quorvel
