#pragma once

#include "files/PageSettingsFile.h"
#include "pageserver/PageServer.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QUrl;

namespace quorvel {

// What the players' page window asks of the server it drives and of the
// program around it.
struct PlayersPageHooks {
    // Opens the port: empty, or the reason it could not be opened.
    std::function<QString(const PageServerOptions& options)> start;
    std::function<void()> stop;
    // What a browser opens while the page is served.
    std::function<QString()> pageAddress;
    std::function<QString()> overlayAddress;
    // Why the page is not served as set, for the main window's status line;
    // empty once it is, or when it is off.
    std::function<void(const QString& problem)> tellProblem;
    // The desktop's browser when not set.
    std::function<void(const QUrl& address)> openInBrowser;
};

// View > Players' Page...: whether the page is served, on which port, and
// whether on the local network too; the addresses to open and, while shared,
// the page's as a QR code for phones. Each change applies at once and is
// kept in quorvel-page.ini.
class frmPlayersPage : public QWidget {
    Q_OBJECT
public:
    frmPlayersPage(const PageSettings& settings, const QString& programFolder,
                   PlayersPageHooks hooks, QWidget* parent = nullptr);

    // Serves the page as set, or stops it: at start and after each change.
    void Apply();
    void ShowPageCount(int count);
    // The reason the page is not served as set; empty when it is.
    const QString& Problem() const { return problem; }

private:
    void BuildControls();
    QLineEdit* AddAddressField(const char* name, const QString& label);
    void TakeChange();
    void ShowServing();
    void ShowQrCode(const QString& address);
    void CopyAddress();
    void OpenInBrowser();

    PageSettings settings;
    QString programFolder;
    PlayersPageHooks hooks;
    bool serving = false;
    QString problem;

    QCheckBox* chkServe = nullptr;
    QSpinBox* spnPort = nullptr;
    QCheckBox* chkShare = nullptr;
    QLineEdit* txtAddress = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdOpenInBrowser = nullptr;
    QLineEdit* txtOverlayAddress = nullptr;
    QLabel* lblQrCode = nullptr;
    QLabel* lblPageCount = nullptr;
    QLabel* lblProblem = nullptr;
};

// The line that tells why the page is not served.
QString PageProblemText(quint16 port, const QString& reason);

} // namespace quorvel
