#include "Pacer.h"

#include "GameState.h"
#include "Ticker.h"

#include <QCoreApplication>

namespace quorvel {

Pacer::Pacer(GameState& gameState, Ticker& pacingTimer) : state(gameState), timer1(pacingTimer) {
    pacingTimer.onTick = [this] { OnTick(); };
}

void Pacer::OnTick() {
    ++state.tickCount;
    ++ticksSinceStart;
}

void Pacer::Pause(qint16 units) {
    const qint64 deadline = ticksSinceStart + 2 * qint64(units);
    state.tickCount = 0;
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
