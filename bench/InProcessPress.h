#pragma once

// One press of Get Answers without the window and the socket: the library's
// framing and decoding on bytes from memory, the link's conversion and
// trimming, the collection, the answers board's model made anew, as at the
// first press of a question, and the player list lines.

#include "ChatTexts.h"
#include "ClientFrames.h"
#include "game/model/GameState.h"
#include "game/rules/AnswerBoard.h"
#include "game/rules/AnswerCollection.h"
#include "game/rules/ChatLineReader.h"
#include "game/rules/PlayerList.h"
#include "link/WApi.h"

#include <QStringList>

#include <memory>

namespace bench {

// What the socket brings at one read, about.
constexpr qsizetype kReadChunk = 64 * 1024;

// The library as the program links it, fed from memory instead of a socket.
class MemoryLibrary : public quorvel::PluginLibrary {
public:
    QByteArray wire;
    qsizetype bufferCapacityAfterFrame = 0;

    qint16 InitDDE(const QByteArray&, quorvel::PluginCallbacks* receiver) override {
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
    quorvel::PluginCallbacks* callbacks = nullptr;
};

// What a press leaves, for the check that every timed press did its work.
struct PressResult {
    QStringList answers; // each player's name and answer
    QStringList lines;
    qsizetype groups = 0;
    qint16 answerCount = 0;

    friend bool operator==(const PressResult&, const PressResult&) = default;
};

class Press {
public:
    explicit Press(quorvel::AnswerMode answerMode) {
        link.Open();
        state->answerMode = qint16(answerMode);
        state->questionNumber = kQuestionNumber;
        state->removedAnswers[++state->removedAnswerCount] = u"answer 4"_s;
    }

    // Outside the timed press: the bytes the client sends, and a board that
    // has seen no answer yet.
    void Prepare(const QByteArray& wire) {
        library.wire = wire;
        board = std::make_unique<quorvel::AnswerBoard>();
        board->SetCountLookAlikeAsOne(true);
    }

    void Run() {
        state->chatText = link.CaptureChatText().value_or(QString());
        quorvel::BeginAnswerReading(reader, state->chatText, state->questionNumber, kHost);
        quorvel::CollectAnswers(*state, reader, {});
        board->Update(*state);
        state->answerCount = 0;
        lines = quorvel::PlayerListLines(*state);
    }

    PressResult Result() const {
        PressResult result{{}, lines, board->Groups().size(), state->answerCount};
        for (int p = 1; p <= state->playerCount; ++p)
            result.answers << state->players[p].name + u'|' + state->players[p].answer;
        return result;
    }

    const MemoryLibrary& Library() const { return library; }
    quorvel::GameState& State() { return *state; }

private:
    MemoryLibrary library;
    quorvel::WApi link{library, [] { return u"quorvel"_s; }};
    std::unique_ptr<quorvel::GameState> state = std::make_unique<quorvel::GameState>();
    quorvel::ChatLineReader reader;
    std::unique_ptr<quorvel::AnswerBoard> board;
    QStringList lines;
};

} // namespace bench
