#pragma once

#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"

#include <QWidget>

#include <functional>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace quorvel {

class FileDialogFolder;
class History;
class LeagueService;
class SortedTable;

// What the standings window asks of the program around it.
struct StandingsHooks {
    std::function<QDate()> today;
    // The lines posted in the room; false, with nothing posted, while a game
    // step runs.
    std::function<bool(const QStringList& lines)> postToRoom;
};

// View > Standings: the players and the games of a range of the history,
// and one game's course in charts.
class frmStandings : public QWidget {
    Q_OBJECT
public:
    frmStandings(History& history, StandingsHooks hooks, FileDialogFolder& folder,
                 QWidget* parent = nullptr);

    // Reads the range shown anew: from the history, or from the league when
    // the host chose League.
    void Refresh();

    // Offers "This Computer" / "League": the league's players and games,
    // a player's games and a game's course, asked for and shown when they
    // come, while isSet says a league is set.
    void AttachLeague(LeagueService& league, std::function<bool()> isSet);

    // Tests answer the save dialog of Export CSV themselves.
    using CsvChooser = std::function<QString(const QString& presetName)>;
    void SetCsvChooser(CsvChooser chooser) { csvChooser = std::move(chooser); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitOnScreen();
    QWidget* BuildRangeRow();
    QWidget* BuildSourceChoice();
    bool FromLeague() const;
    void RefreshLeague();
    void ShowLeaguePlayers(const HistoryRead<QList<PlayerStanding>>& read);
    void ShowLeagueGames(const HistoryRead<QList<GameSummary>>& read);
    void ShowLeagueStatus();
    void AskLeagueGames();
    void OpenLeagueGame(qint64 gameId);
    void ShowLeagueGame(qint64 gameId, const HistoryRead<GameDetail>& read);
    QWidget* BuildGamesPage();
    QWidget* BuildGamePage();
    QWidget* BuildCommandRow();
    StandingsRange Range() const;
    void ShowRangeControls();
    // The rows read, or none, keeping why for the status line.
    template <typename Value> Value Rows(HistoryRead<Value> read);
    QString EmptyText() const;
    void ShowPlayers();
    void ShowPlayersTable();
    void ShowGames();
    void ShowGamesTable(const QList<GameSummary>& games);
    void OpenPlayer(qint64 playerId);
    void OpenGame(qint64 gameId);
    void ShowGame(const HistoryRead<GameDetail>& read);
    void ShowCourse(GameDetail detail, const QString& heading);
    void ShowGameTable();
    void ShowQuestion(int row);
    void ShowHover(const QString& text);
    void ExportCsv();
    void PostToRoom();
    SortedTable* ShownTable() const;

    History& history;
    StandingsHooks hooks;
    FileDialogFolder& dialogFolder;
    CsvChooser csvChooser;
    bool placed = false;
    QList<PlayerStanding> standings;
    QString readFailure;
    qint64 gamesOf = 0;
    QString gamesOfName;
    GameDetail game;
    LeagueService* league = nullptr;
    std::function<bool()> leagueSet;
    // Answers asked for and not come yet: only the last one asked is shown.
    int playersAsked = 0;
    int gamesAsked = 0;
    qint64 leagueGameAsked = 0; // 0: none, or a game of this computer shown since

    QWidget* sourceChoice = nullptr;
    QRadioButton* optThisComputer = nullptr;
    QRadioButton* optLeague = nullptr;
    QComboBox* cboRange = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QLabel* lblRangeTo = nullptr;
    QSpinBox* spnLastGames = nullptr;
    QLabel* lblGames = nullptr;
    QTabWidget* tabStandings = nullptr;
    SortedTable* tblPlayers = nullptr;
    SortedTable* tblGames = nullptr;
    QLabel* lblGamesOf = nullptr;
    QPushButton* cmdAllGames = nullptr;
    SortedTable* tblGame = nullptr;
    QLabel* lblGame = nullptr;
    QChartView* chtTotals = nullptr;
    QListWidget* lstQuestions = nullptr;
    QChartView* chtTally = nullptr;
    QLabel* lblHover = nullptr;
    QSpinBox* spnTop = nullptr;
    QLabel* lblStatus = nullptr;
};

template <typename Value> Value frmStandings::Rows(HistoryRead<Value> read) {
    if (read)
        return std::move(*read.value);
    readFailure = read.failure;
    return Value();
}

} // namespace quorvel
