/*
 * Joins the league service to the main window, the history windows, the settings file and the
 * keyring. At start the settings and password are read and, if a league is set, handed to the
 * service; later an accepted League Server dialog sends its request through Apply, which writes,
 * keeps and configures anew. States come back by signal into the status note, so the note and the
 * connection are made before the first Configure.
 */
#include "LeagueWiring.h"

#include "LeagueService.h"
#include "LeagueStateText.h"
#include "connect/PasswordStore.h"
#include "files/LeagueSettingsFile.h"
#include "frmLeague.h"
#include "league/LeagueConnection.h"
#include "ui/main/frmQuorvel.h"
#include "ui/standings/HistoryWiring.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kTitle = u"League Server"_s;

const StatusNote kLeagueNote{u"lblLeague"_s, u"League"_s,
                             u"How the games' sending to the league stands"_s};

} // namespace

// The class declares folder before settings, so folder is already filled when the settings are
// read from it; programFolder has been moved from by then.
LeagueWiring::LeagueWiring(frmQuorvel& mainWindow, HistoryWiring& history,
                           LeagueService& leagueService, PasswordStore& passwordStore,
                           QString programFolder)
    : window(mainWindow), league(leagueService), passwords(passwordStore),
      folder(std::move(programFolder)), settings(ReadLeagueSettings(folder)) {
    window.OnMenuItem(Menu::LeagueServer, connections, [this] { LeagueServerClick(); });
    window.Notes().Add(kLeagueNote);
    QObject::connect(&league, &LeagueService::StateChanged, &connections,
                     [this](const LeagueState& state) {
                         window.Notes().Show(kLeagueNote, LeagueStateText(state));
                     });
    // The callback asks settings at each call, so a league set later in the dialog counts without
    // attaching again.
    history.AttachLeague(league, [this] { return settings.Set(); });
    if (!settings.Set())
        return;
    password = EnvironmentPassword();
    if (password.isEmpty())
        password = passwords.Read(LeaguePasswordKey(settings)).value_or(QString());
    league.Configure({settings, password});
    configured = true;
}

QString LeagueWiring::EnvironmentPassword() {
    return qEnvironmentVariable(kLeaguePasswordVariable);
}

// One dialog at a time: while it is open, another click only brings it to the front with its typed
// text intact. Once closed it is deleted and the QPointer turns null, so the next click builds a
// new one from the current settings.
void LeagueWiring::LeagueServerClick() {
    if (!leagueWindow) {
        leagueWindow = new frmLeague(
            Shown(), {!EnvironmentPassword().isEmpty(), settings.Set() && !earlierGamesSent},
            league, &window);
        leagueWindow->setAttribute(Qt::WA_DeleteOnClose);
        // The fields can still be read here, because deletion on close waits for the event loop.
        QObject::connect(leagueWindow, &QDialog::accepted, &connections,
                         [this, shown = leagueWindow] { Apply(shown->Request()); });
        QObject::connect(leagueWindow, &frmLeague::earlierGamesSent, &connections,
                         [this] { earlierGamesSent = true; });
    }
    leagueWindow->show();
    leagueWindow->raise();
    leagueWindow->activateWindow();
}

frmLeague* LeagueWiring::LeagueWindow() const {
    return leagueWindow;
}

// The password of this run, else the keyring's, which the window then offers to keep.
LeagueRequest LeagueWiring::Shown() {
    const QString fromEnvironment = EnvironmentPassword();
    if (!fromEnvironment.isEmpty())
        return {settings, fromEnvironment, false};
    std::optional<QString> kept;
    if (settings.Named())
        kept = passwords.Read(LeaguePasswordKey(settings));
    // The password in use is shown before the kept one, but the remember flag tells only whether
    // the keyring has an entry.
    return {settings, password.isEmpty() ? kept.value_or(QString()) : password, kept.has_value()};
}

// A league that was never set and still is not is not configured at all.
void LeagueWiring::Apply(const LeagueRequest& request) {
    settings = request.settings;
    password = request.password;
    window.ShowFileFailure(WriteLeagueSettings(folder, settings));
    if (EnvironmentPassword().isEmpty())
        KeepPassword(request);
    if (!settings.Set())
        window.Notes().Show(kLeagueNote, QString());
    // Once a league was configured, Configure must also run for settings that are not set, because
    // that is what stops the sending.
    if (!settings.Set() && !configured)
        return;
    league.Configure({settings, password});
    configured = true;
}

void LeagueWiring::KeepPassword(const LeagueRequest& request) {
    const PasswordKept kept = quorvel::KeepPassword(passwords, LeaguePasswordKey(request.settings),
                                                    request.password, request.remember);
    // A password the keyring still holds is reported every time, a lacking keyring only once for
    // this object's life, as exchange sets the flag on the first report.
    if (kept == PasswordKept::NotLetGo)
        window.ShowMessage(u"The keyring would not let go of the remembered league password, so "
                           "it is still kept there."_s,
                           kTitle);
    else if (kept == PasswordKept::NoKeyring && !std::exchange(noKeyringTold, true))
        window.ShowMessage(u"There is no keyring to remember the league password in, so Quorvel "
                           "keeps it only until it closes."_s,
                           kTitle);
}

} // namespace quorvel
