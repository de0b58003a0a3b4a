/*
 * Supplies a settable moment as the current time, which stays put until a test assigns another.
 */
#pragma once

#include "game/rules/Clock.h"

class FixedClock : public quorvel::Clock {
public:
    QDateTime now{QDate(2004, 3, 2), QTime(15, 7)};
    QDateTime Now() const override { return now; }
};
