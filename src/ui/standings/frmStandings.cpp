/*
 * Shows players, games and one game's course on three tabs, and exports or posts them. A change of
 * range runs Refresh, which reads the history at once or asks the league, whose answers come later
 * and end in the same table methods. Activating a player narrows the games to that player;
 * activating a game loads its course. The members standings, gamesOf and game hold what was read
 * last, and the charts and the posting work from them without reading again. Several methods go by
 * tab index, so the order in which the tabs are added matters.
 */
#include "frmStandings.h"

#include "GameCharts.h"
#include "SortedTable.h"
#include "StandingsTexts.h"
#include "files/FileOperation.h"
#include "history/CsvText.h"
#include "history/History.h"
#include "recorder/SeasonLines.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Placed.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The range box's items, in the order of RangeKind.
const QStringList kRanges{u"All Time"_s, u"This Month"_s, u"This Year"_s, u"From - To"_s,
                          u"Last Games"_s};
constexpr int kMostPosted = 10; // places have names up to 10th
const QString kCsvFilter = u"CSV Files (*.csv)|*.csv"_s;
const QSize kPreferredSize(900, 600);
// The frame is not known before the window first shows: room for a title bar
// and borders.
const QMargins kFrameAllowance(8, 32, 8, 8);
const QString kNoGameText = u"No game was played in this range."_s;

QChartView* ChartView(const char* name) {
    auto* view = Named(new QChartView(new QChart), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(160);
    return view;
}

// A chart view owns its chart but lets go of the one it replaces.
void ShowChart(QChartView* view, QChart* chart) {
    // The old chart is fetched first, because the view forgets it in setChart, and deleted last,
    // so that the view never points at a deleted chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace

// Builds the controls but reads nothing: the tables stay empty until Refresh runs. Qt::Window
// makes this a window of its own even when it has a parent.
frmStandings::frmStandings(History& gameHistory, StandingsHooks standingsHooks,
                           FileDialogFolder& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), history(gameHistory), hooks(std::move(standingsHooks)),
      dialogFolder(folder) {
    setObjectName(u"frmStandings"_s);
    // Qt does not count this window when it decides whether the last one was closed, so standings
    // left open do not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(u"Standings"_s);
    resize(kPreferredSize);
    tabStandings = Named(new QTabWidget, "tabStandings");
    tblPlayers = new SortedTable("tblPlayers");
    tabStandings->addTab(tblPlayers, u"Players"_s);
    tabStandings->addTab(BuildGamesPage(), u"Games"_s);
    tabStandings->addTab(BuildGamePage(), u"Game"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildRangeRow());
    layout->addWidget(tabStandings, 1);
    layout->addWidget(BuildCommandRow());
    // Both tables must exist by now: tblPlayers is made above, tblGames in BuildGamesPage.
    connect(tblPlayers, &SortedTable::rowActivated, this, &frmStandings::OpenPlayer);
    connect(tblGames, &SortedTable::rowActivated, this, &frmStandings::OpenGame);
    // The range box got its items before its signal was connected, so nothing has yet hidden the
    // controls that the first range does not use.
    ShowRangeControls();
}

QWidget* frmStandings::BuildRangeRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    cboRange = Named(new QComboBox, "cboRange");
    cboRange->addItems(kRanges);
    const QDate today = hooks.today();
    // The dates start as this year so far: opened on 2024-03-15, they read 2024-01-01 to
    // 2024-03-15. They are set once and do not move on with the day.
    dtpFrom = Named(new QDateEdit(QDate(today.year(), 1, 1)), "dtpFrom");
    dtpTo = Named(new QDateEdit(today), "dtpTo");
    for (QDateEdit* day : {dtpFrom, dtpTo}) {
        day->setCalendarPopup(true);
        day->setDisplayFormat(u"yyyy-MM-dd"_s);
        connect(day, &QDateEdit::dateChanged, this, &frmStandings::Refresh);
    }
    lblRangeTo = new QLabel(u"to"_s);
    spnLastGames = Named(new QSpinBox, "spnLastGames");
    spnLastGames->setRange(1, 9999);
    spnLastGames->setValue(10);
    lblGames = new QLabel(u"games"_s);
    // Connected only after the starting value is set, like the dates above. A Refresh during
    // building would write to lblStatus, which BuildCommandRow has not made yet.
    connect(spnLastGames, &QSpinBox::valueChanged, this, &frmStandings::Refresh);
    connect(cboRange, &QComboBox::currentIndexChanged, this, [this] {
        ShowRangeControls();
        Refresh();
    });
    layout->addWidget(BuildSourceChoice());
    layout->addWidget(new QLabel(u"Range:"_s));
    for (QWidget* control : std::initializer_list<QWidget*>{cboRange, dtpFrom, lblRangeTo, dtpTo,
                                                            spnLastGames, lblGames})
        layout->addWidget(control);
    layout->addStretch(1);
    return row;
}

QWidget* frmStandings::BuildGamesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* filterRow = new QHBoxLayout;
    lblGamesOf = Named(new QLabel(u"All games"_s), "lblGamesOf");
    cmdAllGames = Named(new QPushButton(u"All Players"_s), "cmdAllGames");
    // Off while the games of all players are shown; ShowGamesTable switches it with gamesOf.
    cmdAllGames->setEnabled(false);
    connect(cmdAllGames, &QPushButton::clicked, this, [this] { OpenPlayer(0); });
    filterRow->addWidget(lblGamesOf, 1);
    filterRow->addWidget(cmdAllGames);
    layout->addLayout(filterRow);
    tblGames = new SortedTable("tblGames");
    layout->addWidget(tblGames, 1);
    return page;
}

QWidget* frmStandings::BuildGamePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    lblGame = Named(new QLabel(u"Double-click a game to see its course."_s), "lblGame");
    tblGame = new SortedTable("tblGame");
    chtTotals = ChartView("chtTotals");
    lstQuestions = Named(new QListWidget, "lstQuestions");
    chtTally = ChartView("chtTally");
    lblHover = Named(new QLabel, "lblHover");
    connect(lstQuestions, &QListWidget::currentRowChanged, this, &frmStandings::ShowQuestion);
    auto* tallies = new QSplitter(Qt::Horizontal);
    tallies->addWidget(lstQuestions);
    tallies->addWidget(chtTally);
    tallies->setSizes({150, 450});
    auto* charts = new QSplitter(Qt::Vertical);
    charts->addWidget(chtTotals);
    charts->addWidget(tallies);
    charts->setSizes({370, 190});
    // The points table takes the page's whole height, so that it shows
    // every player of an evening.
    auto* parts = new QSplitter(Qt::Horizontal);
    parts->addWidget(tblGame);
    parts->addWidget(charts);
    // The splitter shares out its width in this proportion, so the table gets about a third of it.
    parts->setSizes({300, 600});
    layout->addWidget(lblGame);
    layout->addWidget(parts, 1);
    layout->addWidget(lblHover);
    return page;
}

QWidget* frmStandings::BuildCommandRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* cmdExportCsv = Named(new QPushButton(u"Export CSV..."_s), "cmdExportCsv");
    connect(cmdExportCsv, &QPushButton::clicked, this, &frmStandings::ExportCsv);
    spnTop = Named(new QSpinBox, "spnTop");
    spnTop->setRange(1, kMostPosted);
    spnTop->setValue(5);
    spnTop->setPrefix(u"Top "_s);
    auto* cmdPostToRoom = Named(new QPushButton(u"Post to Room"_s), "cmdPostToRoom");
    connect(cmdPostToRoom, &QPushButton::clicked, this, &frmStandings::PostToRoom);
    lblStatus = Named(new QLabel, "lblStatus");
    layout->addWidget(cmdExportCsv);
    layout->addWidget(lblStatus, 1);
    layout->addWidget(spnTop);
    layout->addWidget(cmdPostToRoom);
    return row;
}

// The index is cast straight to RangeKind. The dates and the number of games go along whatever the
// kind is, even when their controls are hidden.
StandingsRange frmStandings::Range() const {
    return {RangeKind(cboRange->currentIndex()), dtpFrom->date(), dtpTo->date(),
            spnLastGames->value()};
}

void frmStandings::showEvent(QShowEvent* event) {
    // Only the first showing places the window; later ones leave it where the user moved or sized
    // it.
    if (!placed) {
        placed = true;
        FitOnScreen();
    }
    QWidget::showEvent(event);
}

// Whole on the screen it opens on, over the main window where there is room:
// a small screen gets a smaller window, never one that runs off an edge.
void frmStandings::FitOnScreen() {
    // The main window decides the screen; without a parent, the window's own screen is used.
    QWidget* over = parentWidget() ? parentWidget()->window() : this;
    const QRect available = over->screen()->availableGeometry();
    // The allowance takes 16 off the width and 40 off the height. A free area of 800x600 leaves
    // 784x560, while 1280x720 leaves 1264x680 and the preferred 900x600 stands. The minimum size
    // hint wins over both, so that the controls are not squeezed.
    const QSize size = kPreferredSize.boundedTo(available.marginsRemoved(kFrameAllowance).size())
                           .expandedTo(minimumSizeHint());
    QRect frame(QPoint(), size.grownBy(kFrameAllowance));
    frame.moveCenter(over == this ? available.center() : over->frameGeometry().center());
    // right() is the last column inside the rectangle, hence the + 1: with columns 0 to 1279 and a
    // frame 916 wide, the left edge may go up to 364. The outer qMax lets the left edge win when
    // the frame is wider than the screen.
    frame.moveLeft(
        qMax(available.left(), qMin(frame.left(), available.right() - frame.width() + 1)));
    // Likewise for the height: the top edge wins, which keeps the title bar on the screen.
    frame.moveTop(
        qMax(available.top(), qMin(frame.top(), available.bottom() - frame.height() + 1)));
    // For a window, resize sets the size without the frame but move places the frame's corner, so
    // each gets its own measure.
    resize(size);
    move(frame.topLeft());
}

void frmStandings::ShowRangeControls() {
    const RangeKind kind = RangeKind(cboRange->currentIndex());
    for (QWidget* dates : std::initializer_list<QWidget*>{dtpFrom, lblRangeTo, dtpTo})
        dates->setVisible(kind == RangeKind::Dates);
    spnLastGames->setVisible(kind == RangeKind::LastGames);
    lblGames->setVisible(kind == RangeKind::LastGames);
}

void frmStandings::Refresh() {
    // Rows sets the failure but never clears it, so an old one would otherwise outlast a read that
    // worked. When players and games both fail, the reason from the games, read last, is shown.
    readFailure.clear();
    if (FromLeague()) {
        RefreshLeague();
        return;
    }
    ShowPlayers();
    ShowGames();
    lblStatus->setText(EmptyText());
}

// Why the tables show nothing, when they do.
QString frmStandings::EmptyText() const {
    // A failed read leaves standings empty too, so the failure has to be asked about before "no
    // game" is claimed.
    if (!readFailure.isEmpty())
        return readFailure;
    return standings.isEmpty() ? kNoGameText : QString();
}

void frmStandings::ShowPlayers() {
    // OpenPlayer looks up names in this list and PostToRoom takes its lines from it, so it must
    // match the table shown.
    standings = Rows(history.Players(FilterFor(Range(), hooks.today())));
    ShowPlayersTable();
}

void frmStandings::ShowPlayersTable() {
    // The two lists run side by side: each id belongs to the row at the same place, so they must
    // be filled in the same order.
    QList<TableRow> rows;
    QList<qint64> ids;
    for (const PlayerStanding& player : standings) {
        rows << PlayerRow(player);
        ids << player.playerId;
    }
    tblPlayers->Show(PlayerHeaders(), rows, ids);
}

// From the history the table is filled before this returns. From the league it is only emptied
// here, and ShowLeagueGames fills it when the answer comes.
void frmStandings::ShowGames() {
    if (FromLeague()) {
        AskLeagueGames();
        return;
    }
    ShowGamesTable(Rows(history.Games(FilterFor(Range(), hooks.today()), gamesOf)));
}

void frmStandings::ShowGamesTable(const QList<GameSummary>& games) {
    QList<TableRow> rows;
    QList<qint64> ids;
    for (const GameSummary& summary : games) {
        rows << GameRow(summary);
        ids << summary.id;
    }
    tblGames->Show(GameHeaders(), rows, ids);
    // The heading and the button are set here rather than in OpenPlayer, so that they are also
    // right after a change of source has put gamesOf back to 0.
    lblGamesOf->setText(gamesOf == 0 ? u"All games"_s : u"Games of "_s + gamesOfName);
    cmdAllGames->setEnabled(gamesOf != 0);
}

// 0 shows the games of all players again.
void frmStandings::OpenPlayer(qint64 playerId) {
    // Set before ShowGames, which reads it for the filter. The name comes from the players last
    // read and stays empty when the id is not among them.
    gamesOf = playerId;
    gamesOfName.clear();
    for (const PlayerStanding& player : standings) {
        if (player.playerId == playerId)
            gamesOfName = player.name;
    }
    ShowGames();
    tabStandings->setCurrentIndex(1);
}

void frmStandings::OpenGame(qint64 gameId) {
    if (FromLeague()) {
        OpenLeagueGame(gameId);
    } else {
        // Drops a league answer still on its way: ShowLeagueGame compares ids and no longer finds
        // its own. Otherwise it could replace this game once the user is back on League.
        leagueGameAsked = 0;
        ShowGame(history.Game(gameId));
    }
    tabStandings->setCurrentIndex(2);
}

// Serves both sources. A failed read shows an empty course with the reason as its heading, so
// nothing of the game before stays on the page.
void frmStandings::ShowGame(const HistoryRead<GameDetail>& read) {
    if (!read) {
        ShowCourse({}, read.failure);
        return;
    }
    const GameSummary& summary = read->summary;
    ShowCourse(*read, StartText(summary.startedAt) + u" - "_s +
                          QDir::toNativeSeparators(summary.questionFile) + u" - "_s + summary.host);
}

void frmStandings::ShowCourse(GameDetail detail, const QString& heading) {
    // Stored before anything is drawn: the list's signals below run ShowQuestion, which reads the
    // game from here.
    game = std::move(detail);
    lblGame->setText(heading);
    ShowGameTable();
    ShowChart(chtTotals, TotalsChart(game, [this](const QString& text) { ShowHover(text); }));
    lstQuestions->clear();
    for (const QuestionRecord& question : game.questions)
        lstQuestions->addItem(QString::number(question.number) + u". "_s + question.text);
    // Making a row current draws its tally through ShowQuestion. The list was cleared first, so
    // row 0 counts as a change even if the game before also stood at it.
    lstQuestions->setCurrentRow(game.questions.isEmpty() ? -1 : 0);
}

void frmStandings::ShowGameTable() {
    const QList<TableRow> rows = GameTableRows(game);
    // Each row gets the id of the game shown, only to give Show as many ids as rows; nothing in
    // this window listens for activations of this table.
    tblGame->Show(GameTableHeaders(game), rows, QList<qint64>(rows.size(), game.summary.id));
}

void frmStandings::ShowQuestion(int row) {
    // No question: no tally of an earlier game stays.
    if (row < 0 || row >= game.questions.size()) {
        ShowChart(chtTally, new QChart);
        return;
    }
    // The row is also the question's index, because ShowCourse lists the questions in the order of
    // the game.
    ShowChart(chtTally,
              TallyChart(game.questions[row], [this](const QString& text) { ShowHover(text); }));
}

// Both charts report here through the callbacks given to them. An empty text clears the label and
// takes the tip away.
void frmStandings::ShowHover(const QString& text) {
    lblHover->setText(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, this);
}

// The cases follow the order in which the constructor adds the tabs; the first tab falls to the
// default.
SortedTable* frmStandings::ShownTable() const {
    switch (tabStandings->currentIndex()) {
    case 1:
        return tblGames;
    case 2:
        return tblGame;
    default:
        return tblPlayers;
    }
}

void frmStandings::ExportCsv() {
    // In the order of the tabs, as in ShownTable: a tab moved or added needs its name moved or
    // added here.
    static const QStringList kPresetNames{u"players.csv"_s, u"games.csv"_s, u"game.csv"_s};
    const QString preset = kPresetNames.value(tabStandings->currentIndex());
    const QString path =
        csvChooser ? csvChooser(preset) : SaveFileDialog(this, dialogFolder, preset, kCsvFilter);
    // No path means that no file was chosen: nothing is written and the status line keeps its
    // text.
    if (path.isEmpty())
        return;
    const FileOutcome outcome =
        SaveBytes(path, QDir::toNativeSeparators(path), CsvBytes(ShownTable()->ShownText()));
    if (outcome.IsError()) {
        ShowFileFailure(this, outcome);
        return;
    }
    lblStatus->setText(u"Saved "_s + QDir::toNativeSeparators(path));
}

void frmStandings::PostToRoom() {
    // Posts from the players last read, whichever tab is open, and with the range they were read
    // for.
    const QStringList lines = SeasonLines(standings, spnTop->value());
    if (lines.isEmpty())
        lblStatus->setText(readFailure.isEmpty()
                               ? u"Nothing to post: no game was played in this range."_s
                               : readFailure);
    else if (!hooks.postToRoom(lines))
        lblStatus->setText(u"Not posted: a game step is running. Post again when it is done."_s);
    else
        lblStatus->setText(u"The standings were posted to the room."_s);
}

} // namespace quorvel
