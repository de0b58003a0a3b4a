#include "Pacer.h"

#include "Ticker.h"

#include <QCoreApplication>

namespace quorvel {

Pacer::Pacer(Ticker& pacingTimer) : timer1(pacingTimer) {
    pacingTimer.onTick = [this] { OnTick(); };
}

void Pacer::OnTick() {
    ++ticksSinceStart;
}

void Pacer::Pause(qint16 units) {
    const qint64 deadline = ticksSinceStart + 2 * qint64(units);
    ++runningPauses;
    if (!timer1.IsActive())
        timer1.Start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (ticksSinceStart < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The timer runs as long as any pause, an outer one included, waits on it.
    if (--runningPauses == 0)
        timer1.Stop();
}

} // namespace quorvel
