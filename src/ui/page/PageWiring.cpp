#include "PageWiring.h"

#include "files/PageSettingsFile.h"
#include "frmPlayersPage.h"
#include "game/host/GameHost.h"
#include "game/rules/Clock.h"
#include "recorder/SeasonLines.h"
#include "ui/main/frmQuorvel.h"
#include "ui/standings/HistoryWiring.h"

namespace quorvel {
namespace {

constexpr int kSeasonTop = 10;

} // namespace

PageWiring::PageWiring(frmQuorvel& window, GameHost& game, HistoryWiring& gameHistory,
                       const QString& programFolder, const Clock& gameClock)
    : history(gameHistory), clock(gameClock),
      feed(
          game.State(), [this](const QByteArray& message) { server.Broadcast(message); },
          [this] { return SeasonRows(); }) {
    game.AddEvents(feed);
    server.SetSnapshot([this] { return feed.Snapshot(); });
    page = new frmPlayersPage(
        ReadPageSettings(programFolder), programFolder,
        {.start = [this](const PageServerOptions& options) { return server.Start(options); },
         .stop = [this] { server.Stop(); },
         .pageAddress = [this] { return server.PageAddress(); },
         .overlayAddress = [this] { return server.OverlayAddress(); },
         .tellProblem = [&window](const QString& problem) { window.ShowPageProblem(problem); },
         .openInBrowser = {}},
        &window);
    QObject::connect(&server, &PageServer::PageCountChanged, page, &frmPlayersPage::ShowPageCount);
    window.AttachPlayersPage([this] { PlayersPageClick(); });
    page->Apply();
}

PageWiring::~PageWiring() {
    delete page;
    server.Stop();
}

void PageWiring::PlayersPageClick() {
    page->show();
    page->raise();
    page->activateWindow();
}

frmPlayersPage& PageWiring::PlayersPageWindow() const {
    return *page;
}

// The Standings' first range, ranked as Post to Room ranks it.
QList<SeasonRow> PageWiring::SeasonRows() const {
    if (!server.Serving())
        return {};
    const HistoryRead<QList<PlayerStanding>> read =
        history.Records().Players(FilterFor(StandingsRange(), clock.Now().date()));
    if (!read)
        return {};
    const QList<PlayerStanding>& standings = *read.value;
    const QList<int> places = SeasonPlaces(standings, kSeasonTop);
    QList<SeasonRow> rows;
    for (qsizetype at = 0; at < places.size(); ++at)
        rows << SeasonRow{places[at], standings[at].name, SeasonPointsText(standings[at]),
                          standings[at].wins};
    return rows;
}

} // namespace quorvel
