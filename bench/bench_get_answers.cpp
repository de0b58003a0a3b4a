// One press of Get Answers over the whole path, on the bytes that a chat
// client sends: the library's framing and decoding of the text frame, the
// link's conversion and trimming, the collection, the answers board's
// model (look-alike answers counted as one) and the player list lines. The same bytes read raw
// (copied in socket-sized chunks, the line ends found with memchr, widened to UTF-16) give the
// limit that the path is measured against.

#include "ClientFrames.h"
#include "game/model/GameState.h"
#include "game/rules/AnswerBoard.h"
#include "game/rules/AnswerCollection.h"
#include "game/rules/ChatLineReader.h"
#include "game/rules/PlayerList.h"
#include "link/WApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPlayers = 127;
constexpr qint16 kQuestionNumber = 7;
// What one read of a local socket brings at most, about.
constexpr qsizetype kReadChunk = 64 * 1024;
constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr double kEveningTarget = 2.0;
constexpr double kWorstTarget = 3.0;
constexpr double kMaxGrowth = 12.0;
constexpr double kMaxPeakOverText = 3.0;

// The question's marker as the chat text shows the host's line.
const QString kMarkerLine = u"Quiz Master: +++  Question Number 7  +++"_s;

QString PlayerName(int player) {
    // Some senders write their name in another case than the table keeps.
    return (player % 5 == 0 ? u"player "_s : u"Player "_s) + QString::number(player);
}

QString EspLine(int player, int line) {
    return u"ESP from "_s + PlayerName(player) + u": answer "_s + QString::number(line % 11) +
           u"\r\n"_s;
}

QString ChatterLine(int line) {
    return u"Guest "_s + QString::number(line % 40) +
           u": caf\u00e9 talk while the host gets ready, line "_s + QString::number(line) +
           u"\r\n"_s;
}

QString Opening() {
    return u"Room: Welcome to the Quorvel room.\r\nQuiz Master: Welcome to the game\r\n"_s;
}

// A whole evening of chatter, the question's marker, then every player's ESP.
QString EveningText(qsizetype size) {
    QString text = Opening();
    text.reserve(size + 200);
    const qsizetype chatterEnd = size - kPlayers * 40 - kMarkerLine.size() - 2;
    for (int line = 0; text.size() < chatterEnd; ++line)
        text += ChatterLine(line);
    text += kMarkerLine + u"\r\n"_s;
    for (int player = 1; player <= kPlayers; ++player)
        text += EspLine(player, player);
    return text;
}

// The marker near the start, then ESPs of all players through the whole
// text, three to each line of chatter.
QString WorstText(qsizetype size) {
    QString text = Opening() + kMarkerLine + u"\r\n"_s;
    text.reserve(size + 200);
    for (int line = 0; text.size() < size; ++line)
        text += line % 4 == 3 ? ChatterLine(line) : EspLine(line % kPlayers + 1, line);
    return text;
}

QByteArray TextFrame(const QString& text) {
    return QJsonDocument(QJsonObject{{u"op"_s, u"text"_s}, {u"text"_s, text}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

// The library as the program links it, fed from memory instead of a socket.
class MemoryLibrary : public PluginLibrary {
public:
    QByteArray wire;
    qsizetype bufferCapacityAfterFrame = 0;

    qint16 InitDDE(const QByteArray&, PluginCallbacks* receiver) override {
        callbacks = receiver;
        return 0;
    }
    void DapiRegister(const QByteArray&) override { callbacks->StatusCallback("0"); }
    void DapiCommunicate(const QByteArray&, qint16, const QByteArray&, const QByteArray&) override {
        callbacks->StatusCallback("0");
    }
    void DapiGetAllText(const QByteArray&) override {
        callbacks->StatusCallback("0");
        bufferCapacityAfterFrame = DeliverFrames(wire, kReadChunk, *callbacks);
    }
    void KillDDE() override {}

private:
    PluginCallbacks* callbacks = nullptr;
};

struct Press {
    MemoryLibrary library;
    WApi link{library, [] { return u"quorvel"_s; }};
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    ChatLineReader reader;
    AnswerBoard board;
    QStringList lines;

    Press(const QByteArray& wire, qint16 answerMode) {
        library.wire = wire;
        link.Open();
        state->answerMode = answerMode;
        state->questionNumber = kQuestionNumber;
        state->removedAnswers[++state->removedAnswerCount] = u"answer 4"_s;
        board.SetCountLookAlikeAsOne(true);
    }

    void Run() {
        state->chatText = link.CaptureChatText().value_or(QString());
        BeginAnswerReading(reader, state->chatText, state->questionNumber, u"Quiz Master");
        CollectAnswers(*state, reader, {});
        board.Update(*state);
        state->answerCount = 0;
        lines = PlayerListLines(*state);
    }
};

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
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double PathMs(const QByteArray& wire, qint16 answerMode, int repetitions, int* players) {
    Press press(wire, answerMode);
    press.Run(); // the first press takes the players in
    const double ms = MedianMs(repetitions, [&press] { press.Run(); });
    *players = press.state->playerCount;
    return ms;
}

double LimitMs(const QByteArray& wire, int repetitions) {
    volatile qsizetype sink = 0;
    return MedianMs(repetitions, [&] { sink = sink + RawPass(wire); });
}

qint64 StatusKb(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)))
                .trimmed()
                .split(' ')
                .first()
                .toLongLong();
    }
    return -1;
}

// Lets VmHWM start again from the present resident size.
void ResetPeak() {
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Shape {
    const char* label;
    QString (*text)(qsizetype);
    double target;
};

bool MeasureShape(const Shape& shape, int repetitions) {
    const QByteArray small = TextFrame(shape.text(kMegabyte));
    const QByteArray large = TextFrame(shape.text(10 * kMegabyte));
    int players = 0;
    int smallPlayers = 0;
    const double limit = LimitMs(large, repetitions);
    const double path = PathMs(large, qint16(AnswerMode::Last), repetitions, &players);
    const double smallPath = PathMs(small, qint16(AnswerMode::Last), repetitions, &smallPlayers);
    const double ratio = path / limit;
    const double growth = path / smallPath;
    std::printf("%s (%lld bytes on the wire)\n", shape.label, qlonglong(large.size()));
    std::printf("  limit  10 MB median %8.2f ms\n", limit);
    std::printf("  path    1 MB median %8.2f ms  (%d players)\n", smallPath, smallPlayers);
    std::printf("  path   10 MB median %8.2f ms  (%d players)\n", path, players);
    std::printf("  path / limit: %.2f (target at most %.0f)\n", ratio, shape.target);
    std::printf("  10 MB / 1 MB: %.2f (target below %.0f)\n", growth, kMaxGrowth);
    return players == kPlayers && smallPlayers == kPlayers && ratio <= shape.target &&
           growth < kMaxGrowth;
}

// Peak and resident size of one press on a 10 MB evening, above what the
// process held before it (the bytes on the wire, which are the chat
// client's, and the text of the press before); the chat text that the game
// keeps stays resident.
bool MeasureMemory() {
    QString text = EveningText(10 * kMegabyte);
    const double textMb = double(text.size()) * 2 / kMegabyte;
    Press press(TextFrame(text), qint16(AnswerMode::Last));
    text = QString();
    press.Run(); // a press that follows another, whose text the game still holds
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
                qlonglong(press.library.bufferCapacityAfterFrame));
    return peakMb < kMaxPeakOverText * textMb && press.library.bufferCapacityAfterFrame < kMegabyte;
}

// The board's model made anew after a change of one answer, for 127 players
// who all answer differently, many of them alike: every pair of answers is
// compared. A press that changes no answer leaves the model as it is.
void MeasureBoardRebuild(int repetitions) {
    const auto state = std::make_unique<GameState>();
    const QStringList fruits{u"apple"_s,   u"Apples"_s, u"an apple"_s,     u"aple"_s, u"banana"_s,
                             u"bananas"_s, u"cherry"_s, u"the cherries"_s, u"pear"_s, u"pears"_s};
    for (int player = 1; player <= kPlayers; ++player)
        state->players[player] = {PlayerName(player),
                                  fruits[player % fruits.size()] + u' ' + QString::number(player),
                                  0, 0.0f, 0};
    state->playerCount = kPlayers;
    AnswerBoard board;
    board.SetCountLookAlikeAsOne(true);
    board.Update(*state);
    int changed = 0;
    const double ms = MedianMs(repetitions, [&] {
        state->players[++changed % kPlayers + 1].answer += u'!';
        board.Update(*state);
    });
    std::printf("answers board, %d different answers\n", kPlayers);
    std::printf("  model made anew after a change: median %.3f ms\n", ms);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const Shape shapes[] = {{"evening", EveningText, kEveningTarget},
                            {"worst case", WorstText, kWorstTarget}};
    // Memory first, while the heap holds nothing of the timed presses.
    bool passed = MeasureMemory();
    for (const Shape& shape : shapes)
        passed = MeasureShape(shape, repetitions) && passed;
    MeasureBoardRebuild(repetitions);
    std::printf("%s\n", passed ? "all targets met" : "TARGETS MISSED");
    return passed ? 0 : 1;
}
