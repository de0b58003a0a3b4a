#pragma once

#include "files/LeagueSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace quorvel {

class HistoryWiring;
class LeagueService;
class PasswordStore;
class frmLeague;
class frmQuorvel;
struct LeagueRequest;

// Wires the league to the program: quorvel-league.ini and the password
// (QUORVEL_LEAGUE_PASSWORD, else the keyring) read at start, the sending
// configured when the league is set, Options > League Server..., the status
// line's league state and the Standings window's League. With no league set
// nothing is configured, so nothing is sent or started.
class LeagueWiring {
public:
    LeagueWiring(frmQuorvel& window, HistoryWiring& history, LeagueService& league,
                 PasswordStore& passwords, QString programFolder);

    void LeagueServerClick();
    // Null while the window is not open.
    frmLeague* LeagueWindow() const;

private:
    LeagueRequest Shown();
    void Apply(const LeagueRequest& request);
    void KeepPassword(const LeagueRequest& request);
    static QString EnvironmentPassword();

    frmQuorvel& window;
    // The context of every connection that calls back here, so that none
    // outlives the wiring.
    QObject connections;
    LeagueService& league;
    PasswordStore& passwords;
    QString folder;
    LeagueSettings settings;
    QString password;
    bool configured = false;
    bool earlierGamesSent = false;
    bool noKeyringTold = false;
    QPointer<frmLeague> leagueWindow;
};

} // namespace quorvel
