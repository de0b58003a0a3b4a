// The Standings window's choice of "This Computer" / "League", and the
// league's tables, which come when the league answers.
#include "frmStandings.h"

#include "ui/league/LeagueService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kReadingText = u"Reading the league..."_s;

} // namespace

// Shown once a league is attached; until then the window is the history's alone.
QWidget* frmStandings::BuildSourceChoice() {
    sourceChoice = new QWidget;
    sourceChoice->setObjectName(u"standingsSource"_s);
    auto* layout = new QHBoxLayout(sourceChoice);
    layout->setContentsMargins(0, 0, 0, 0);
    optThisComputer = new QRadioButton(u"This Computer"_s);
    optThisComputer->setObjectName(u"optThisComputer"_s);
    optThisComputer->setChecked(true);
    optLeague = new QRadioButton(u"League"_s);
    optLeague->setObjectName(u"optLeague"_s);
    // A player's id means nothing in the other source.
    connect(optLeague, &QRadioButton::toggled, this, [this] {
        gamesOf = 0;
        Refresh();
    });
    layout->addWidget(optThisComputer);
    layout->addWidget(optLeague);
    sourceChoice->hide();
    return sourceChoice;
}

void frmStandings::AttachLeague(LeagueService& leagueService, std::function<bool()> isSet) {
    league = &leagueService;
    leagueSet = std::move(isSet);
    connect(league, &LeagueService::PlayersRead, this, &frmStandings::ShowLeaguePlayers);
    connect(league, &LeagueService::GamesRead, this, &frmStandings::ShowLeagueGames);
    connect(league, &LeagueService::GameRead, this, &frmStandings::ShowLeagueGame);
    sourceChoice->show();
}

bool frmStandings::FromLeague() const {
    return optLeague->isChecked();
}

// The tables stand empty until the league's answers come.
void frmStandings::RefreshLeague() {
    standings.clear();
    ShowPlayersTable();
    ShowGamesTable({});
    if (!leagueSet()) {
        lblStatus->setText(u"No league is set: Options > League Server... sets one."_s);
        return;
    }
    ++playersAsked;
    league->ReadPlayers(FilterFor(Range(), hooks.today()));
    AskLeagueGames();
}

// The range's games of every player, or of the one chosen.
void frmStandings::AskLeagueGames() {
    ShowGamesTable({});
    ++gamesAsked;
    lblStatus->setText(kReadingText);
    league->ReadGames(FilterFor(Range(), hooks.today()), gamesOf);
}

// The course stands empty until the league's answer comes; only the last
// game asked for is shown.
void frmStandings::OpenLeagueGame(qint64 gameId) {
    leagueGameAsked = gameId;
    ShowCourse({}, kReadingText);
    league->ReadGame(gameId);
}

void frmStandings::ShowLeagueGame(qint64 gameId, const HistoryRead<GameDetail>& read) {
    if (gameId != leagueGameAsked || !FromLeague())
        return;
    ShowGame(read);
}

void frmStandings::ShowLeaguePlayers(const HistoryRead<QList<PlayerStanding>>& read) {
    if (playersAsked == 0 || --playersAsked > 0 || !FromLeague())
        return;
    standings = Rows(read);
    ShowPlayersTable();
    ShowLeagueStatus();
}

void frmStandings::ShowLeagueGames(const HistoryRead<QList<GameSummary>>& read) {
    if (gamesAsked == 0 || --gamesAsked > 0 || !FromLeague())
        return;
    ShowGamesTable(Rows(read));
    ShowLeagueStatus();
}

void frmStandings::ShowLeagueStatus() {
    lblStatus->setText(playersAsked > 0 || gamesAsked > 0 ? kReadingText : EmptyText());
}

} // namespace quorvel
