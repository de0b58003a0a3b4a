// One press of Get Answers over the program's path without the window and
// the socket (InProcessPress.h), on the bytes that a chat client sends. The
// same bytes read raw (copied in socket-sized chunks, the line ends found
// with memchr, widened to UTF-16) give the limit that the path is measured
// against.

#include "InProcessPress.h"
#include "ProcessStatus.h"
#include "TimedPresses.h"
#include "Timing.h"
#include "system/LargeBuffers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace bench;
using namespace quorvel;

namespace {

constexpr double kEveningTarget = 2.0;
constexpr double kWorstTarget = 2.5;
// Both sizes leave the processor's caches (32 MB here): a text of 10 MB
// is 30 MB on the wire and as UTF-16 together.
constexpr qsizetype kSmallSize = 10 * kMegabyte;
constexpr qsizetype kLargeSize = 15 * kMegabyte;
// Linear: the time may grow a fifth faster than the text.
constexpr double kMaxGrowth = 1.2 * double(kLargeSize) / double(kSmallSize);
constexpr double kMaxPeakOverText = 3.0;

// Reading the same bytes as the socket would hand them over, finding the
// chat text's line ends (each one starts an escape in the frame) and
// widening everything to UTF-16: no program can do less.
qsizetype RawPass(const QByteArray& wire) {
    QByteArray read(wire.size(), Qt::Uninitialized);
    for (qsizetype at = 0; at < wire.size(); at += kReadChunk)
        std::memcpy(read.data() + at, wire.constData() + at,
                    size_t(std::min(kReadChunk, wire.size() - at)));
    qsizetype lineEnds = 0;
    const char* end = read.constData() + read.size();
    for (const char* at = read.constData();
         (at = static_cast<const char*>(std::memchr(at, '\\', size_t(end - at)))); at += 2)
        ++lineEnds;
    const QString wide = QString::fromLatin1(read);
    return lineEnds + wide.size();
}

template <typename Work> double MedianMs(int repetitions, Work work) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(Milliseconds(work));
    return Median(std::move(times));
}

struct PathTiming {
    double ms = 0;
    int players = 0;
    bool allDone = false; // every timed press left what its text holds
};

PathTiming PathMs(const QByteArray (&wires)[2], int repetitions) {
    TimedPresses presses(wires);
    for (int i = 0; i < repetitions; ++i)
        presses.PressOnce();
    return {presses.MedianMs(), presses.Players(), presses.AllDone()};
}

double LimitMs(const QByteArray& wire, int repetitions) {
    volatile qsizetype sink = 0;
    return MedianMs(repetitions, [&] { sink = sink + RawPass(wire); });
}

struct Shape {
    const char* label;
    QString (*text)(qsizetype, int);
    double target;
};

bool MeasureShape(const Shape& shape, int repetitions) {
    const QByteArray small[2] = {TextFrame(shape.text(kSmallSize, 0)),
                                 TextFrame(shape.text(kSmallSize, 1))};
    const QByteArray large[2] = {TextFrame(shape.text(kLargeSize, 0)),
                                 TextFrame(shape.text(kLargeSize, 1))};
    const double limit = LimitMs(small[0], repetitions);
    const PathTiming path = PathMs(small, repetitions);
    const PathTiming largePath = PathMs(large, repetitions);
    const double ratio = path.ms / limit;
    const double growth = largePath.ms / path.ms;
    std::printf("%s (%lld bytes on the wire)\n", shape.label, qlonglong(small[0].size()));
    std::printf("  limit  10 MB median %8.2f ms\n", limit);
    std::printf("  path   10 MB median %8.2f ms  (%d players)\n", path.ms, path.players);
    std::printf("  path   15 MB median %8.2f ms  (%d players)\n", largePath.ms, largePath.players);
    std::printf("  path / limit: %.2f (target at most %.1f)\n", ratio, shape.target);
    std::printf("  15 MB / 10 MB: %.2f (target below %.1f)\n", growth, kMaxGrowth);
    const bool done = path.allDone && largePath.allDone && path.players == kPlayers &&
                      largePath.players == kPlayers;
    if (!done)
        std::printf("  A PRESS DID NOT TAKE ITS TEXT'S ANSWERS\n");
    return done && ratio <= shape.target && growth < kMaxGrowth;
}

// Peak and resident size of one press on a 10 MB evening, above what the
// process held before it (the bytes on the wire, which are the chat
// client's, and the text of the press before); the chat text that the game
// keeps stays resident.
bool MeasureMemory() {
    QString text = EveningText(10 * kMegabyte, 0);
    const double textMb = double(text.size()) * 2 / kMegabyte;
    Press press(AnswerMode::Last);
    press.Prepare(TextFrame(text));
    text = QString();
    press.Run(); // a press that follows another, whose text the game still holds
    press.Prepare(press.Library().wire);
    const qint64 startKb = StatusKb("VmRSS:");
    ResetPeak();
    press.Run();
    const qint64 peakKb = StatusKb("VmHWM:");
    const qint64 afterKb = StatusKb("VmRSS:");
    const double peakMb = double(peakKb - startKb) / 1024;
    std::printf("memory (10 MB evening, text %.1f MB as UTF-16)\n", textMb);
    std::printf("  peak above start   %7.1f MB  (%.2f times the text; target below %.0f)\n", peakMb,
                peakMb / textMb, kMaxPeakOverText);
    std::printf("  resident: start %.1f MB, peak %.1f MB, after %.1f MB\n", double(startKb) / 1024,
                double(peakKb) / 1024, double(afterKb) / 1024);
    std::printf("  framing buffer capacity after the frame: %lld bytes\n",
                qlonglong(press.Library().bufferCapacityAfterFrame));
    return peakMb < kMaxPeakOverText * textMb &&
           press.Library().bufferCapacityAfterFrame < kMegabyte;
}

// The board's model made anew, as at a question's first press, for 127
// players who all answer differently, many of them alike: the look-alike
// forms of every answer are made and every pair of answers is compared.
bool MeasureBoardRebuild(int repetitions) {
    const auto state = std::make_unique<GameState>();
    const QStringList fruits{u"apple"_s,   u"Apples"_s, u"an apple"_s,     u"aple"_s, u"banana"_s,
                             u"bananas"_s, u"cherry"_s, u"the cherries"_s, u"pear"_s, u"pears"_s};
    for (int player = 1; player <= kPlayers; ++player)
        state->players[player] = {PlayerName(player),
                                  fruits[player % fruits.size()] + u' ' + QString::number(player),
                                  0, 0.0f, 0};
    state->playerCount = kPlayers;
    const auto freshBoard = [] {
        auto board = std::make_unique<AnswerBoard>();
        board->SetCountLookAlikeAsOne(true);
        return board;
    };
    const std::unique_ptr<AnswerBoard> first = freshBoard();
    first->Update(*state);
    bool same = true;
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const std::unique_ptr<AnswerBoard> board = freshBoard();
        times.push_back(Milliseconds([&] { board->Update(*state); }));
        same = same && board->Groups() == first->Groups() &&
               board->Suggestions() == first->Suggestions();
    }
    std::printf("answers board, %d different answers\n", kPlayers);
    std::printf("  model made anew from no forms: median %.3f ms (%lld groups)\n",
                Median(std::move(times)), qlonglong(first->Groups().size()));
    if (!same)
        std::printf("  A BOARD MADE ANEW CAME OUT OTHERWISE\n");
    return same;
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBuffers();
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const Shape shapes[] = {{"evening", EveningText, kEveningTarget},
                            {"worst case", WorstText, kWorstTarget}};
    // Memory first, while the heap holds nothing of the timed presses.
    bool passed = MeasureMemory();
    for (const Shape& shape : shapes)
        passed = MeasureShape(shape, repetitions) && passed;
    passed = MeasureBoardRebuild(repetitions) && passed;
    std::printf("%s\n", passed ? "all targets met" : "TARGETS MISSED");
    return passed ? 0 : 1;
}
