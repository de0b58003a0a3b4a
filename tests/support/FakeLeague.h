#pragma once

#include "ui/league/LeagueService.h"

#include <QList>

// The league as the windows reach it, answering when the test says: each
// call is kept, and the test emits the answers itself.
class FakeLeague : public quorvel::LeagueService {
public:
    QList<quorvel::LeagueConnection> configured;
    QList<quorvel::LeagueConnection> tested;
    QList<quorvel::GameFilter> playersAsked;
    QList<quorvel::GameFilter> gamesAsked;
    QList<qint64> gamesOfAsked; // the player of each games asked for; 0: all
    QList<qint64> gameAsked;
    int earlierGamesSent = 0;

    void Configure(const quorvel::LeagueConnection& connection) override {
        configured << connection;
    }
    void SendEarlierGames() override { ++earlierGamesSent; }
    void TestConnection(const quorvel::LeagueConnection& connection) override {
        tested << connection;
    }
    void ReadPlayers(const quorvel::GameFilter& filter) override { playersAsked << filter; }
    void ReadGames(const quorvel::GameFilter& filter, qint64 playerId) override {
        gamesAsked << filter;
        gamesOfAsked << playerId;
    }
    void ReadGame(qint64 gameId) override { gameAsked << gameId; }
};
