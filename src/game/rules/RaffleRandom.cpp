#include "RaffleRandom.h"

#include "Clock.h"

#include <QRandomGenerator>

#include <cmath>

namespace quorvel {
namespace {

constexpr int kFloatMantissaBits = 24;

} // namespace

float ClockSeededRandom::NextUnit() {
    QRandomGenerator generator(quint32(clock.Now().toMSecsSinceEpoch()));
    // 24 random bits fill a float's mantissa exactly; a double cast down
    // could round up to 1.
    const quint32 bits = generator.generate() >> (32 - kFloatMantissaBits);
    return std::ldexp(float(bits), -kFloatMantissaBits);
}

int RandomChoice(RandomSource& random, int candidates) {
    const int k = int(random.NextUnit() * float(candidates)) + 1;
    return qBound(1, k, candidates);
}

} // namespace quorvel
