#pragma once

// Timed presses of the in-process path (InProcessPress.h) on the two
// variants of a text by turns, so every timed press changes every answer;
// what each leaves is checked against a press of the same variant made
// first.

#include "InProcessPress.h"
#include "Timing.h"

#include <functional>
#include <utility>
#include <vector>

namespace bench {

// What the program does around a press: before it, outside its time; after
// it, within its time; then, timed apart (the event loop's turn after it).
struct AroundPress {
    std::function<void(quorvel::GameState&)> before;
    std::function<void(quorvel::GameState&)> after;
    std::function<void()> then;
};

class TimedPresses {
public:
    explicit TimedPresses(const QByteArray (&variants)[2]) : wires(variants) {
        for (const int variant : {0, 1, 0}) { // the first press takes the players in
            press.Prepare(wires[variant]);
            press.Run();
            expected[variant] = press.Result();
        }
    }

    quorvel::GameState& State() { return press.State(); }
    void SetAround(AroundPress around) { around_ = std::move(around); }

    void PressOnce() {
        const int variant = int(times.size() + 1) % 2;
        press.Prepare(wires[variant]);
        if (around_.before)
            around_.before(press.State());
        times.push_back(Milliseconds([this] {
            press.Run();
            if (around_.after)
                around_.after(press.State());
        }));
        if (around_.then)
            thenTimes.push_back(Milliseconds(around_.then));
        allDone = allDone && press.Result() == expected[variant];
    }

    double MedianMs() const { return Median(times); }
    double ThenMedianMs() const { return thenTimes.empty() ? 0.0 : Median(thenTimes); }
    int Players() const { return int(expected[0].answers.size()); }
    bool AllDone() const { return allDone; }

private:
    const QByteArray (&wires)[2];
    Press press{quorvel::AnswerMode::Last};
    PressResult expected[2];
    AroundPress around_;
    std::vector<double> times;
    std::vector<double> thenTimes;
    bool allDone = true;
};

} // namespace bench
