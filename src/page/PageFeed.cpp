#include "PageFeed.h"

#include "GamePart.h"
#include "PageMessage.h"
#include "PrizeParts.h"
#include "QuestionParts.h"
#include "ScoreboardPart.h"
#include "TallyPart.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kAnswers = u"answers"_s;

} // namespace

PageFeed::PageFeed(const GameState& gameState, Send sendMessage, Season seasonRows)
    : state(gameState), send(std::move(sendMessage)), season(std::move(seasonRows)), sent(Parts()) {
}

QByteArray PageFeed::Snapshot() const {
    if (snapshot.isEmpty())
        snapshot = SnapshotMessage(sent);
    return snapshot;
}

void PageFeed::QuestionsLoaded(const GameState&) {
    Refresh();
}

void PageFeed::GameStarted(const GameState&) {
    Restart();
}

void PageFeed::QuestionAsked(const GameState&) {
    kept.question = AskedQuestionPart(state);
    kept.tally = QJsonValue::Null;
    kept.questionOpen = true;
    Refresh();
}

// The one moment that comes with every press of Get Answers: the count alone.
void PageFeed::AnswersCounted(const GameState&) {
    SendChanged({{kAnswers, Answers()}});
}

// The tally is made while the state still holds it as counted; the pages
// get it with the room, after the result lines, not before them.
void PageFeed::QuestionClosed(const GameState&) {
    kept.closedTally = TallyPart(state);
}

void PageFeed::ResultsPosted(const GameState&) {
    kept.tally = kept.closedTally;
    kept.questionOpen = false;
    Refresh();
}

void PageFeed::PlayersCorrected(const GameState&) {
    Refresh();
}

void PageFeed::PlacesAwarded(const GameState&, int places) {
    kept.winners = WinnersPart(state, places);
    kept.placesAwarded = true;
    Refresh();
}

void PageFeed::RaffleModeSwitched(const GameState&) {
    Refresh();
}

void PageFeed::RaffleDrawn(const GameState&) {
    Refresh();
}

void PageFeed::GameRecovered(const GameState&, const GameLogContent&) {
    Restart();
}

void PageFeed::GameCleared(const GameState&) {
    Restart();
}

void PageFeed::Restart() {
    kept = Kept{};
    Refresh();
}

QJsonValue PageFeed::Answers() const {
    return kept.questionOpen ? QJsonValue(AnswersPart(state)) : QJsonValue::Null;
}

QJsonObject PageFeed::Parts() const {
    const PageGameState gameState = PageGameStateOf(state, kept.placesAwarded);
    const bool seasonShown = BetweenGames(gameState) && season;
    return {{u"game"_s, GamePart(state, gameState)},
            {u"question"_s, kept.question},
            {kAnswers, Answers()},
            {u"tally"_s, kept.tally},
            {u"scoreboard"_s, ScoreboardPart(state)},
            {u"winners"_s, kept.winners},
            {u"raffles"_s, RafflesPart(state)},
            {u"season"_s, seasonShown ? SeasonPart(season()) : QJsonArray()}};
}

void PageFeed::Refresh() {
    SendChanged(Parts());
}

void PageFeed::SendChanged(const QJsonObject& parts) {
    QJsonObject changed;
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (sent.value(part.key()) != part.value()) {
            changed.insert(part.key(), part.value());
            sent.insert(part.key(), part.value());
        }
    }
    if (changed.isEmpty())
        return;
    snapshot.clear();
    if (send)
        send(ChangeMessage(changed));
}

} // namespace quorvel
