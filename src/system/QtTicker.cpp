/*
 * Passes each timeout of a precise QTimer on to onTick, looked up at that moment, so the handler
 * may be set after construction.
 */
#include "QtTicker.h"

namespace quorvel {

QtTicker::QtTicker(std::chrono::milliseconds interval) {
    timer.setInterval(interval);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (onTick)
            onTick();
    });
}

} // namespace quorvel
