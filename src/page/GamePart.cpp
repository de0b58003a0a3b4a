#include "GamePart.h"

#include "game/model/GameState.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString StateText(PageGameState gameState) {
    static const std::array kTexts = {u"waiting"_s, u"loaded"_s, u"running"_s, u"raffle"_s,
                                      u"finished"_s};
    return kTexts[size_t(gameState)];
}

} // namespace

PageGameState PageGameStateOf(const GameState& state, bool placesAwarded) {
    switch (state.gamePhase) {
    case GamePhase::NoQuestions:
        return PageGameState::Waiting;
    case GamePhase::QuestionsLoaded:
        return PageGameState::Loaded;
    case GamePhase::Raffle:
        return PageGameState::Raffle;
    case GamePhase::GameRunning:
        break;
    }
    return placesAwarded || state.gameFinished ? PageGameState::Finished : PageGameState::Running;
}

bool BetweenGames(PageGameState gameState) {
    return gameState != PageGameState::Running && gameState != PageGameState::Raffle;
}

QString QuestionFileName(const QString& path) {
    const qsizetype folderEnd = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.sliced(folderEnd + 1);
}

QJsonObject GamePart(const GameState& state, PageGameState gameState) {
    return {{u"questionFile"_s, QuestionFileName(state.questionFilePath)},
            {u"state"_s, StateText(gameState)}};
}

} // namespace quorvel
