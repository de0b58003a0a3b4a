#pragma once

#include <QJsonObject>

namespace quorvel {

struct GameState;

// The question just asked, under the number the room was told:
// {"number":3,"text":"Name a fruit"}.
QJsonObject AskedQuestionPart(const GameState& state);

// How many players have an answer and whether the countdown runs:
// {"received":12,"countdown":false}. Never which answer, nor whose.
QJsonObject AnswersPart(const GameState& state);

} // namespace quorvel
