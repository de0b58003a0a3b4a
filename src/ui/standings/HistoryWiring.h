#pragma once

#include "history/History.h"
#include "recorder/HistoryRecorder.h"

#include <QStringList>

#include <functional>

namespace quorvel {

class Clock;
class GameHost;
class LeagueService;
class frmQuorvel;
class frmStandings;

// Wires the history of games to the game: the file "history.sqlite" in the
// program's folder, kept up to date from the game, and the main window's
// File > Import Game Logs... and View > Standings.
class HistoryWiring {
public:
    HistoryWiring(frmQuorvel& window, GameHost& game, const QString& programFolder,
                  const Clock& clock);

    void ImportLogsClick();
    void StandingsClick();
    // The Standings window's League reads from the league while isSet says
    // that one is set.
    void AttachLeague(LeagueService& league, std::function<bool()> isSet);

    // Tests choose the logs to import themselves; the dialog opens in the folder given.
    using LogChooser = std::function<QStringList(const QString& startFolder)>;
    void SetLogChooser(LogChooser chooser) { logChooser = std::move(chooser); }

    History& Records() { return history; }
    // Null until View > Standings first opens it.
    frmStandings* StandingsWindow() const { return standings; }

private:
    frmQuorvel& window;
    GameHost& game;
    QString programFolder;
    const Clock& clock;
    History history;
    HistoryRecorder recorder;
    LogChooser logChooser;
    frmStandings* standings = nullptr;
    LeagueService* league = nullptr;
    std::function<bool()> leagueSet;
};

} // namespace quorvel
