// Time of one Get Answers collection (marker search, line split, ESP
// parsing, taking the answers of 127 players) on long chat texts. A host
// who never clears the chat window makes the text grow all evening, so the
// time must grow with its length and no faster.

#include "game/model/GameState.h"
#include "game/rules/AnswerCollection.h"
#include "game/rules/ChatLineReader.h"

#include <QElapsedTimer>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPlayers = 127;
constexpr qint16 kQuestionNumber = 7;
// Linear: between two texts that both leave the processor's caches (32 MB
// here) the time may grow a fifth faster than the text.
constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr qsizetype kSmall = 20 * kMegabyte;
constexpr qsizetype kLarge = 30 * kMegabyte;
constexpr double kMaxRatio = 1.2 * double(kLarge) / double(kSmall);

// Room chatter and ESPs of 127 players, spread through the whole text,
// with the question's marker near the start and no empty line. The answers
// carry "=" so that every mode takes all 127 players in.
QString ChatText(qsizetype size) {
    QString text = u"Host: welcome back\r\nHost: +++  Question Number 7  +++\r\n"_s;
    text.reserve(size + 200);
    for (int line = 0; text.size() < size; ++line) {
        const int player = line % kPlayers + 1;
        if (line % 3 == 0)
            text += u"ESP from Player "_s + QString::number(player) + u": =answer "_s +
                    QString::number(line % 11) + u"\r\n"_s;
        else
            text += u"Guest "_s + QString::number(player) +
                    u": chatting along while the question is open, line "_s +
                    QString::number(line) + u"\r\n"_s;
    }
    return text;
}

void Press(GameState& state, ChatLineReader& reader) {
    BeginAnswerReading(reader, state.chatText, state.questionNumber, u"Host");
    CollectAnswers(state, reader, {});
}

struct Timing {
    double bestMs = 0;
    double medianMs = 0;
    int players = 0;
    bool same = true; // every timed press left the answers of the first
};

QStringList Answers(const GameState& state) {
    QStringList answers;
    for (int p = 1; p <= state.playerCount; ++p)
        answers << state.players[p].name + u'|' + state.players[p].answer;
    return answers;
}

Timing TimePresses(qint16 answerMode, const QString& chatText, int repetitions) {
    auto state = std::make_unique<GameState>();
    state->answerMode = answerMode;
    state->questionNumber = kQuestionNumber;
    state->removedAnswers[++state->removedAnswerCount] = u"=answer 3"_s;
    state->removedAnswers[++state->removedAnswerCount] = u"answer 4"_s;
    state->chatText = chatText;
    ChatLineReader reader;
    Press(*state, reader); // the first press takes the players in
    const QStringList first = Answers(*state);
    bool same = true;
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        Press(*state, reader);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        same = same && Answers(*state) == first;
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], state->playerCount, same};
}

} // namespace

int main() {
    struct Size {
        const char* label;
        qsizetype characters;
        int repetitions;
    };
    const Size sizes[] = {{"100 KB", 100 * 1024, 41},
                          {"1 MB", kMegabyte, 15},
                          {"10 MB", 10 * kMegabyte, 7},
                          {"20 MB", kSmall, 7},
                          {"30 MB", kLarge, 7}};
    constexpr int kSizes = int(std::size(sizes));
    QString texts[kSizes];
    for (int s = 0; s < kSizes; ++s)
        texts[s] = ChatText(sizes[s].characters);
    bool passed = true;
    for (qint16 mode :
         {qint16(AnswerMode::First), qint16(AnswerMode::Last), qint16(AnswerMode::Flagged)}) {
        std::printf("answer mode %d\n", mode);
        Timing timings[kSizes];
        for (int s = 0; s < kSizes; ++s) {
            timings[s] = TimePresses(mode, texts[s], sizes[s].repetitions);
            std::printf("  %-7s best %9.3f ms  median %9.3f ms  (%d presses, %d players)%s\n",
                        sizes[s].label, timings[s].bestMs, timings[s].medianMs,
                        sizes[s].repetitions, timings[s].players,
                        timings[s].same ? "" : "  A PRESS TOOK OTHER ANSWERS");
            passed = passed && timings[s].players == kPlayers && timings[s].same;
        }
        const double ratio = timings[kSizes - 1].medianMs / timings[kSizes - 2].medianMs;
        std::printf("  30 MB / 20 MB (median): %.2f (must stay below %.1f)\n", ratio, kMaxRatio);
        passed = passed && ratio < kMaxRatio;
    }
    return passed ? 0 : 1;
}
