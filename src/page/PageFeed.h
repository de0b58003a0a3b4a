#pragma once

#include "SeasonPart.h"
#include "game/host/GameEvents.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <functional>

namespace quorvel {

struct GameState;

// What the players' page knows of the game: built from the game's moments,
// whole for a page that opens (the snapshot) and as changes for the pages
// open. It holds no answer's text, nor who sent what, before Count Down
// closes the question. Made before the game starts, it is told of every
// moment from then on (added to the host after the history, so that the
// season it reads holds the game's last moment).
class PageFeed : public GameEvents {
public:
    using Send = std::function<void(const QByteArray& message)>;
    using Season = std::function<QList<SeasonRow>()>;

    PageFeed(const GameState& state, Send send, Season season);

    // Every part as the pages open were last sent it.
    QByteArray Snapshot() const;

    void QuestionsLoaded(const GameState&) override;
    void GameStarted(const GameState&) override;
    void QuestionAsked(const GameState&) override;
    void AnswersCounted(const GameState&) override;
    void QuestionClosed(const GameState&) override;
    void ResultsPosted(const GameState&) override;
    void PlayersCorrected(const GameState&) override;
    void PlacesAwarded(const GameState&, int places) override;
    void RaffleModeSwitched(const GameState&) override;
    void RaffleDrawn(const GameState&) override;
    void GameRecovered(const GameState&, const GameLogContent&) override;
    void GameCleared(const GameState&) override;

private:
    // What the page shows that the state no longer holds, kept from the
    // moment that showed it.
    struct Kept {
        QJsonValue question = QJsonValue::Null;
        QJsonValue tally = QJsonValue::Null;
        // Made when the question closes, shown once the room has the results.
        QJsonValue closedTally = QJsonValue::Null;
        QJsonArray winners;
        bool questionOpen = false;
        bool placesAwarded = false;
    };

    // A new game: the rest of the last one goes.
    void Restart();
    QJsonObject Parts() const;
    QJsonValue Answers() const;
    // Every part; the season is read only between games.
    void Refresh();
    // Sends the parts that differ from those last sent, in one message.
    void SendChanged(const QJsonObject& parts);

    const GameState& state;
    Send send;
    Season season;
    Kept kept;
    QJsonObject sent;
    // Made once for all the pages that open until the next change: after a
    // restart of the program they all come back at once.
    mutable QByteArray snapshot;
};

} // namespace quorvel
