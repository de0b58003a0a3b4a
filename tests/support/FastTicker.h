#pragma once

#include "game/host/Ticker.h"

#include <QTimer>

// A timer that ticks every millisecond and counts its ticks, so pauses and
// counters run in milliseconds.
class FastTicker : public quorvel::Ticker {
public:
    int fired = 0;

    FastTicker() {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++fired;
            if (onTick)
                onTick();
        });
    }
    void Start() override { timer.start(); }
    void Stop() override { timer.stop(); }
    bool IsActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};
