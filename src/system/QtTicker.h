/*
 * Implements Ticker with a QTimer, so ticks arrive only while the event loop of its thread runs.
 */
#pragma once

#include "game/host/Ticker.h"

#include <QTimer>

#include <chrono>

namespace quorvel {

class QtTicker : public Ticker {
public:
    explicit QtTicker(std::chrono::milliseconds interval);

    // Starting a running timer begins its interval anew.
    void Start() override { timer.start(); }
    void Stop() override { timer.stop(); }
    bool IsActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};

} // namespace quorvel
