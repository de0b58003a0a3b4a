#pragma once

#include "MainView.h"
#include "game/rules/Announcements.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>

// The states of the main window that more than one command leaves, each
// brought about in one place.

namespace quorvel {

struct GameState;

void SetButtonsEnabled(MainView& view, std::initializer_list<Button> buttons, bool enabled);

// List1 refilled from the player table.
void ShowPlayers(GameState& state, MainView& view);

// Start as the phase offers it: "Load" until questions are loaded, then "Start".
void OfferStart(const GameState& state, MainView& view);

// Once a game has started, Load, Recover and Connect to IRC... stay shut and
// New Game is open, until New Game puts the game aside.
void MarkGameStarted(GameState& state, MainView& view, bool started);

// Opens or shuts Scores (Winners in raffle mode).
void OpenScoresList(GameState& state, MainView& view, bool open);

// The status line and Ask for the question called `number`, or for none left.
void ShowNextQuestionStatus(GameState& state, MainView& view, bool noneLeft, qint16 number);
// The same for the running question number, with the seconds counter.
void ShowNextQuestion(GameState& state, MainView& view, bool noneLeft);

// What the question box shows for a question: its text, or the note that it
// has been asked.
QString QuestionBoxText(const GameState& state, qint16 question, AskedNote note);

} // namespace quorvel
