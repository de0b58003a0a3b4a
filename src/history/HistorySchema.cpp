#include "HistorySchema.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Version 1. A game is known by the three lines that head its log. Players
// are one across games when their names match in lower case; the name kept
// is the form first seen. Totals are single-precision scores held exactly,
// so equal totals compare equal. A place is the rank by the final total,
// equal totals sharing one; what Finish awarded, prize and all, is kept
// beside it.
const Migration kFirstTables{
    u"CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " start_line TEXT NOT NULL,"
    " question_file TEXT NOT NULL,"
    " host TEXT NOT NULL,"
    " started_at TEXT NOT NULL," // local time, yyyy-MM-ddTHH:mm:ss
    " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)),"
    " UNIQUE (start_line, question_file, host))"_s,
    u"CREATE INDEX games_by_start ON games (started_at, id)"_s,
    u"CREATE TABLE players ("
    " id INTEGER PRIMARY KEY,"
    " name_key TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL)"_s,
    u"CREATE TABLE game_players ("
    " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " player_id INTEGER NOT NULL REFERENCES players (id),"
    " seat INTEGER NOT NULL," // 1 is the top of the final table
    " total REAL NOT NULL,"
    " place INTEGER NOT NULL CHECK (place >= 1),"
    " PRIMARY KEY (game_id, player_id)) WITHOUT ROWID"_s,
    u"CREATE INDEX game_players_by_player ON game_players (player_id)"_s,
    u"CREATE TABLE questions ("
    " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL CHECK (number >= 1),"
    " question_index INTEGER NOT NULL,"
    " text TEXT NOT NULL,"
    " PRIMARY KEY (game_id, number)) WITHOUT ROWID"_s,
    u"CREATE TABLE tallies ("
    " game_id INTEGER NOT NULL,"
    " number INTEGER NOT NULL,"
    " rank INTEGER NOT NULL,"
    " answer TEXT NOT NULL,"
    " count INTEGER NOT NULL,"
    " PRIMARY KEY (game_id, number, rank),"
    " FOREIGN KEY (game_id, number) REFERENCES questions (game_id, number) ON DELETE CASCADE)"
    " WITHOUT ROWID"_s,
    u"CREATE TABLE scores ("
    " game_id INTEGER NOT NULL,"
    " number INTEGER NOT NULL,"
    " player_id INTEGER NOT NULL REFERENCES players (id),"
    " seat INTEGER NOT NULL,"
    " answer TEXT NOT NULL,"
    " points INTEGER NOT NULL,"
    " total REAL NOT NULL,"
    " PRIMARY KEY (game_id, number, player_id),"
    " FOREIGN KEY (game_id, number) REFERENCES questions (game_id, number) ON DELETE CASCADE)"
    " WITHOUT ROWID"_s,
    u"CREATE TABLE places ("
    " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " place INTEGER NOT NULL CHECK (place >= 1),"
    " player_id INTEGER NOT NULL REFERENCES players (id),"
    " score REAL NOT NULL,"
    " prize TEXT NOT NULL,"
    " PRIMARY KEY (game_id, place)) WITHOUT ROWID"_s,
    u"CREATE TABLE raffles ("
    " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL CHECK (number >= 1),"
    " winner TEXT NOT NULL,"
    " prize TEXT NOT NULL,"
    " PRIMARY KEY (game_id, number)) WITHOUT ROWID"_s,
};

// Version 2. The games waiting for the league server, each once however
// often it changed: every change counts one up, so that a send that read an
// earlier count leaves the row for the next send. And which games a league
// has had, by the league's name, so that the games it lacks are offered once.
const Migration kLeagueOutbox{
    u"CREATE TABLE league_outbox ("
    " game_id INTEGER PRIMARY KEY REFERENCES games (id) ON DELETE CASCADE,"
    " changes INTEGER NOT NULL CHECK (changes >= 1))"_s,
    u"CREATE TABLE league_sent ("
    " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " league TEXT NOT NULL,"
    " PRIMARY KEY (game_id, league)) WITHOUT ROWID"_s,
};

} // namespace

QList<Migration> HistoryMigrations() {
    return {kFirstTables, kLeagueOutbox};
}

} // namespace quorvel
