#pragma once

#include "files/LeagueSettings.h"
#include "ui/shared/FileDialogs.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quorvel {

class LeagueService;

// What the window shows and what the host filled in.
struct LeagueRequest {
    LeagueSettings settings;
    QString password;
    bool remember = false; // the password kept in the keyring
};

// How the window comes to the host.
struct LeagueOffer {
    // QUORVEL_LEAGUE_PASSWORD is set: its password serves, and the field only says so.
    bool passwordFromEnvironment = false;
    // Send Earlier Games can be pressed: the league is set, and it was not pressed before.
    bool earlierGames = false;
};

// Options > League Server...: the league server, the host's login, TLS with
// the server's own CA file, whether the games are sent, Test Connection and
// Send Earlier Games. The window never waits for the server: the test's
// answer comes as a signal, and a window that closes before it drops it.
class frmLeague : public QDialog {
    Q_OBJECT
public:
    frmLeague(const LeagueRequest& shown, LeagueOffer offer, LeagueService& league,
              QWidget* parent = nullptr);

    LeagueRequest Request() const;

    // Tests answer the CA file's open dialog themselves.
    using FileChooser = std::function<QString()>;
    void SetCaChooser(FileChooser chooser) { caChooser = std::move(chooser); }

signals:
    void earlierGamesSent();

private:
    QLineEdit* AddLine(const char* name, const QString& label, const QString& text);
    QWidget* BuildCaRow(const QString& caFile);
    void BrowseCaFile();
    void TestConnection();
    void ShowTested(const QString& reason);
    void SendEarlierGames();
    void UpdateButtons();

    LeagueService& league;
    QString environmentPassword;
    FileDialogFolder caFolder;
    FileChooser caChooser;
    bool testing = false;

    QLineEdit* server = nullptr;
    QSpinBox* port = nullptr;
    QLineEdit* database = nullptr;
    QLineEdit* user = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* remember = nullptr;
    QCheckBox* tls = nullptr;
    QLineEdit* caFile = nullptr;
    QPushButton* testButton = nullptr;
    QLabel* tested = nullptr;
    QCheckBox* send = nullptr;
    QPushButton* earlierButton = nullptr;
    QLabel* earlier = nullptr;
};

} // namespace quorvel
