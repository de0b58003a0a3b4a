/*
 * Holds the faults switched on and decides the fate of each request. NextRequest uses up the
 * counters as it decides, so it must run once per request; a negative count switches a counter
 * off.
 */
#include "Faults.h"

#include <algorithm>

namespace room {
namespace {

// Counts down a "after n requests" counter; true when this request is the one.
bool Due(int& countdown) {
    return countdown > 0 && --countdown == 0;
}

} // namespace

void Faults::SetBusy(int count) {
    busy = std::max(count, 0);
    emit changed();
}

void Faults::SetFailing(int count) {
    failing = std::max(count, 0);
    emit changed();
}

void Faults::CutAfter(int count) {
    // One more than count, as Due fires on reaching 0: CutAfter(2) stores 3, so two requests pass
    // and the third is cut.
    cutIn = count >= 0 ? count + 1 : 0;
    emit changed();
}

void Faults::DropRegistrations() {
    ++epoch;
    emit changed();
}

void Faults::DropRegistrationsAfter(int count) {
    dropIn = count >= 0 ? count + 1 : 0;
    emit changed();
}

void Faults::SetRefuseHello(bool refuse) {
    refuseHello = refuse;
    emit changed();
}

void Faults::SetLateText(int milliseconds) {
    lateTextMs = std::max(milliseconds, 0);
    emit changed();
}

void Faults::SetNoText(bool none) {
    noText = none;
    emit changed();
}

Faults::Outcome Faults::NextRequest() {
    // Comes first, so the request that triggers the drop already meets the new epoch.
    if (Due(dropIn))
        DropRegistrations();
    if (Due(cutIn)) {
        emit changed();
        return Outcome::Cut;
    }
    if (busy > 0) {
        --busy;
        emit changed();
        return Outcome::Busy;
    }
    if (failing > 0) {
        --failing;
        emit changed();
        return Outcome::Fail;
    }
    return Outcome::Serve;
}

} // namespace room
