#pragma once

#include "leaguesync/LeagueTarget.h"
#include "leaguesync/RetryPause.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>

#include <memory>

// A league server in memory, called from the sender's thread: every call
// under one lock. It keeps each game by the login and the game's key, as
// the league server does, so a repeated send replaces the game. A call
// held waits on the gate until the test opens it, and says it arrived.
class FakeLeague : public std::enable_shared_from_this<FakeLeague> {
public:
    struct Put {
        QString login;
        quorvel::GameKey key;
        qsizetype questions = 0;
    };
    enum class Hold { None, Open, Put };

    QSemaphore arrived; // one for each held call that began
    QSemaphore gate;    // one for each held call to go on

    void SetHold(Hold held) {
        QMutexLocker lock(&mutex);
        hold = held;
    }
    // Lets every held call go on, and no later one wait.
    void OpenGate() {
        SetHold(Hold::None);
        gate.release(1000);
    }
    void FailOpens(int count, const QString& why, bool serverAnswered) {
        QMutexLocker lock(&mutex);
        failuresLeft = count;
        reason = why;
        answered = serverAnswered;
    }
    void SetPlayers(const QList<quorvel::PlayerStanding>& standings) {
        QMutexLocker lock(&mutex);
        players = standings;
    }

    QList<Put> Puts() const {
        QMutexLocker lock(&mutex);
        return puts;
    }
    QList<quorvel::SharedGame> Games() const {
        QMutexLocker lock(&mutex);
        return games.values();
    }
    int Opens() const {
        QMutexLocker lock(&mutex);
        return opens;
    }
    QList<int> Pauses() const {
        QMutexLocker lock(&mutex);
        return pauses;
    }

    quorvel::LeagueTargets Targets();
    // The pauses asked for, recorded: none, or an hour from the failure
    // `stallAt` on, so that a refusal that lasts waits for the test.
    quorvel::RetryPause Pause(int stallAt = 0) {
        return [league = shared_from_this(), stallAt](int failures) {
            QMutexLocker lock(&league->mutex);
            league->pauses << failures;
            const bool stall = stallAt > 0 && failures >= stallAt;
            return std::chrono::milliseconds(stall ? 3600 * 1000 : 0);
        };
    }

    // Empty, or the reason; answered tells whether the server gave it.
    QString Open(const quorvel::LeagueConnection& connection, bool& serverAnswered) {
        Wait(Hold::Open);
        QMutexLocker lock(&mutex);
        ++opens;
        if (failuresLeft > 0) {
            --failuresLeft;
            serverAnswered = answered;
            return reason;
        }
        serverAnswered = true;
        if (connection.password != kPassword)
            return QStringLiteral("password authentication failed for user \"%1\"")
                .arg(connection.settings.user);
        return {};
    }
    QString PutGame(const QString& login, const quorvel::SharedGame& game) {
        Wait(Hold::Put);
        QMutexLocker lock(&mutex);
        const quorvel::GameKey& key = game.record.header.key;
        puts << Put{login, key, game.record.questions.size()};
        games.insert(login + u'|' + key.startLine + u'|' + key.questionFile + u'|' + key.host,
                     game);
        return {};
    }
    quorvel::HistoryRead<QList<quorvel::PlayerStanding>> Players() const {
        QMutexLocker lock(&mutex);
        return {players, {}};
    }

    static inline const QString kPassword = QStringLiteral("right");

private:
    void Wait(Hold call) {
        {
            QMutexLocker lock(&mutex);
            if (hold != call)
                return;
        }
        arrived.release();
        gate.acquire();
    }

    mutable QMutex mutex;
    Hold hold = Hold::None;
    int failuresLeft = 0;
    QString reason;
    bool answered = false;
    int opens = 0;
    QList<Put> puts;
    QHash<QString, quorvel::SharedGame> games;
    QList<quorvel::PlayerStanding> players;
    QList<int> pauses;
};

// One connection to the fake league, as the sender makes it.
class FakeTarget final : public quorvel::LeagueTarget {
public:
    explicit FakeTarget(std::shared_ptr<FakeLeague> fake) : league(std::move(fake)) {}

    QString Open(const quorvel::LeagueConnection& connection) override {
        login = connection.settings.user;
        return league->Open(connection, answered);
    }
    QString PutGame(const quorvel::SharedGame& game) override {
        return league->PutGame(login, game);
    }
    quorvel::HistoryRead<QList<quorvel::PlayerStanding>>
    Players(const quorvel::GameFilter&) override {
        return league->Players();
    }
    quorvel::HistoryRead<QList<quorvel::GameSummary>> Games(const quorvel::GameFilter&) override {
        return {std::nullopt, QStringLiteral("no games here")};
    }
    // Each game of one player's is known by him.
    quorvel::HistoryRead<QList<quorvel::GameSummary>> PlayerGames(const quorvel::GameFilter&,
                                                                  qint64 playerId) override {
        quorvel::GameSummary game;
        game.id = playerId;
        return {QList{game}, {}};
    }
    // The game of each id ends on it; none is kept here.
    quorvel::HistoryRead<quorvel::GameDetail> Game(qint64 gameId) override {
        quorvel::GameDetail game;
        game.summary.id = gameId;
        return {game, {}};
    }
    bool Answered() const override { return answered; }

private:
    std::shared_ptr<FakeLeague> league;
    QString login;
    bool answered = false;
};

inline quorvel::LeagueTargets FakeLeague::Targets() {
    return [league = shared_from_this()] { return std::make_unique<FakeTarget>(league); };
}
