/*
 * Turns a short list of players into a game state, and reads the names or answers back as plain
 * lists that a test can compare whole. All three functions walk the table by the state's player
 * count.
 */
#pragma once

#include "game/model/GameState.h"

#include <QList>
#include <QStringList>

#include <memory>

// A player table written out in a test, in table order.
struct GivenPlayer {
    QString name;
    QString answer;
    float score = 0.0f;
};

inline std::unique_ptr<quorvel::GameState> StateWith(const QList<GivenPlayer>& players) {
    auto state = std::make_unique<quorvel::GameState>();
    for (const GivenPlayer& given : players) {
        // Players are numbered from 1, so the count goes up before it serves as the index: the
        // first given player lands in players[1], and slot 0 is left as it was.
        ++state->playerCount;
        state->players[state->playerCount] = {given.name, given.answer, 0, given.score, false};
    }
    return state;
}

inline QStringList NamesOf(const quorvel::GameState& state) {
    QStringList names;
    for (int p = 1; p <= state.playerCount; ++p)
        names.append(state.players[p].name);
    return names;
}

inline QStringList AnswersOf(const quorvel::GameState& state) {
    QStringList answers;
    for (int p = 1; p <= state.playerCount; ++p)
        answers.append(state.players[p].answer);
    return answers;
}
