/*
 * Connects the stored history of games to the running game and to two menu items of the main
 * window. The recorder is added to the game's events and works on the same history that the log
 * import and the Standings window use. The Standings window is made on first use and then kept,
 * and a league may be attached before or after that.
 */
#include "HistoryWiring.h"

#include "frmImport.h"
#include "frmStandings.h"
#include "game/host/GameHost.h"
#include "game/log/GameLog.h"
#include "game/log/LogArchive.h"
#include "game/rules/Clock.h"
#include "recorder/LogImport.h"
#include "ui/main/frmQuorvel.h"
#include "ui/shared/FileDialogs.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

// The recorder takes the history in its constructor, so the history has to be declared before it
// in the class. The menu handlers hold this object, which therefore has to last as long as the
// menu can call them.
HistoryWiring::HistoryWiring(frmQuorvel& mainWindow, GameHost& gameHost, const QString& folder,
                             const Clock& gameClock)
    : window(mainWindow), game(gameHost), programFolder(folder), clock(gameClock),
      history(
          HistoryFilePath(folder),
          [&mainWindow](const QString& text) {
              mainWindow.ShowMessage(text, u"Problem with Game History"_s);
          },
          [&gameClock] { return gameClock.Now(); }),
      recorder(history, gameClock) {
    game.AddEvents(recorder);
    window.OnMenuItem(Menu::ImportLogs, window, [this] { ImportLogsClick(); });
    window.OnMenuItem(Menu::Standings, window, [this] { StandingsClick(); });
}

// The archive of earlier logs is offered first; any log can be chosen.
void HistoryWiring::ImportLogsClick() {
    const QString archive = LogArchiveFolder(LogFilePath(programFolder));
    const QString start = QFileInfo(archive).isDir() ? archive : programFolder;
    const QStringList chosen =
        logChooser
            ? logChooser(start)
            : OpenFilesDialog(&window, start, u"Game Logs (*.log)|*.log|All Files (*.*)|*.*"_s);
    // An empty list means that nothing was chosen, and the history stays as it is.
    if (chosen.isEmpty())
        return;
    window.SetPointer(Pointer::Hourglass);
    const QList<ImportedLog> imported = ImportGameLogs(history, chosen);
    window.SetPointer(Pointer::Default);
    (new frmImport(imported, &window))->show();
    // A Standings window made earlier reads the history again, or it would go on showing the games
    // from before the import.
    if (standings)
        standings->Refresh();
}

// The league is kept here as well as passed on, so that a Standings window made later gets it in
// StandingsClick.
void HistoryWiring::AttachLeague(LeagueService& leagueService, std::function<bool()> isSet) {
    league = &leagueService;
    leagueSet = std::move(isSet);
    if (standings)
        standings->AttachLeague(*league, leagueSet);
}

void HistoryWiring::StandingsClick() {
    if (!standings) {
        standings = new frmStandings(
            history,
            {[this] { return clock.Now().date(); },
             [this](const QStringList& lines) { return game.PostAnnouncement(lines); }},
            window.Folders().exports, &window);
        if (league)
            standings->AttachLeague(*league, leagueSet);
    }
    // Refreshed at each click, also when the window is already open, so that it takes in games
    // recorded since.
    standings->Refresh();
    standings->show();
    standings->raise();
    standings->activateWindow();
}

} // namespace quorvel
