/*
 * Joins the game, the history, the page server and the settings window. Game events reach the
 * feed, whose messages the server broadcasts; the server asks the feed for a snapshot in return.
 * The window drives the server through hooks and passes its problems on to the main window's
 * status line.
 */
#include "PageWiring.h"

#include "PageSeason.h"
#include "files/PageSettingsFile.h"
#include "frmPlayersPage.h"
#include "game/host/GameHost.h"
#include "game/rules/Clock.h"
#include "ui/main/frmQuorvel.h"
#include "ui/standings/HistoryWiring.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Made only once there is a problem to tell, so a program that never serves
// the page keeps the status line it had.
const StatusNote kPageProblemNote{u"lblPageProblem"_s, u"Players' Page"_s,
                                  u"Why the players' page is not served"_s};

} // namespace

PageWiring::PageWiring(frmQuorvel& window, GameHost& game, HistoryWiring& gameHistory,
                       const QString& programFolder, const Clock& gameClock)
    : history(gameHistory), clock(gameClock),
      feed(
          game.State(), [this](const QByteArray& message) { server.Broadcast(message); },
          // Read only while served: the history is not opened for a page off.
          [this] {
              // PageSeason runs anew each time the feed asks, with the clock's date at that
              // moment.
              return server.Serving() ? PageSeason(history.Records(), clock.Now().date())
                                      : QList<SeasonRow>();
          }) {
    game.AddEvents(feed);
    server.SetSnapshot([this] { return feed.Snapshot(); });
    page = new frmPlayersPage(
        ReadPageSettings(programFolder), programFolder,
        {.start = [this](const PageServerOptions& options) { return server.Start(options); },
         .stop = [this] { server.Stop(); },
         .pageAddress = [this] { return server.PageAddress(); },
         .overlayAddress = [this] { return server.OverlayAddress(); },
         .tellProblem =
             [&window](const QString& problem) { window.Notes().Show(kPageProblemNote, problem); },
         .openInBrowser = {}},
        &window);
    QObject::connect(&server, &PageServer::PageCountChanged, page, &frmPlayersPage::ShowPageCount);
    window.OnMenuItem(Menu::PlayersPage, window, [this] { PlayersPageClick(); });
    // Comes last, since it may open the port and report a problem at once: the snapshot, the hooks
    // and the page count must be connected by then.
    page->Apply();
}

PageWiring::~PageWiring() {
    // The window goes first, as its hooks call into this object. If the main window, its parent,
    // has already deleted it, the QPointer is null and the delete does nothing.
    delete page;
    server.Stop();
}

void PageWiring::PlayersPageClick() {
    page->show();
    // show does nothing for a window already open, so raise and activateWindow bring it to the
    // front.
    page->raise();
    page->activateWindow();
}

// Valid while the main window lives, which owns the page window as its parent.
frmPlayersPage& PageWiring::PlayersPageWindow() const {
    return *page;
}

} // namespace quorvel
