#pragma once

#include "game/rules/RaffleRandom.h"

#include <QList>

// Hands out the given values in turn, then 0 for ever.
class SequenceRandom : public quorvel::RandomSource {
public:
    QList<float> values;
    int taken = 0;

    float NextUnit() override {
        ++taken;
        return values.isEmpty() ? 0.0f : values.takeFirst();
    }
};
