#pragma once

namespace quorvel {

class Clock;

// Where the raffle's chance comes from: single-precision values r with
// 0 <= r < 1. Tests hand in their own sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUnit() = 0;
};

// A generator reseeded from the clock before every value.
class ClockSeededRandom : public RandomSource {
public:
    explicit ClockSeededRandom(const Clock& seedClock) : clock(seedClock) {}
    float NextUnit() override;

private:
    const Clock& clock;
};

// One of n candidates (n >= 1), numbered from 1, with equal chances: the
// integer part of r * n + 1.
int RandomChoice(RandomSource& random, int candidates);

} // namespace quorvel
