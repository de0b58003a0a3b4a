#pragma once

#include <QJsonObject>
#include <QString>

namespace quorvel {

struct GameState;

// What the game is doing, as the page tells it.
enum class PageGameState { Waiting, Loaded, Running, Raffle, Finished };

// Finish awarded the places before it marks the game finished, so the feed
// says whether it has seen them awarded.
PageGameState PageGameStateOf(const GameState& state, bool placesAwarded);

// Waiting, loaded or finished: the page shows the season then.
bool BetweenGames(PageGameState gameState);

// The file's name without any folder, of either kind of separator: a log
// written on Windows holds back slashes.
QString QuestionFileName(const QString& path);

// {"questionFile":"trivia.txt","state":"running"}
QJsonObject GamePart(const GameState& state, PageGameState gameState);

} // namespace quorvel
