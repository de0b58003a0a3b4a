/*
 * Lets the host switch the page server on and off, choose its port and share it on the network. A
 * change in a control goes through TakeChange, which saves the settings, to Apply, which stops and
 * restarts the server through the hooks, and on to ShowServing, which brings the addresses, QR
 * code and problem line into step. The constructor only builds and fills the window; the server
 * starts at the first Apply, which the owner calls.
 */
#include "frmPlayersPage.h"

#include "QrCodeImage.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Placed.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Pixels a module: a phone reads the code from across a desk.
constexpr int kQrModulePixels = 4;

} // namespace

// The reason is filled in last, so a % sign within it is not taken for a place marker.
QString PageProblemText(quint16 port, const QString& reason) {
    return u"The players' page cannot be served on port %1: %2"_s.arg(port).arg(reason);
}

frmPlayersPage::frmPlayersPage(const PageSettings& shown, const QString& folder,
                               PlayersPageHooks pageHooks, QWidget* parent)
    : QWidget(parent, Qt::Window), settings(shown), programFolder(folder),
      hooks(std::move(pageHooks)) {
    setObjectName(u"frmPlayersPage"_s);
    // The program can end when its other windows close, even with this one still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(u"Players' Page"_s);
    if (!hooks.openInBrowser)
        hooks.openInBrowser = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    // The controls must exist before ShowServing writes to them. As serving is still false, it
    // asks the hooks for no address.
    BuildControls();
    ShowServing();
}

void frmPlayersPage::BuildControls() {
    auto* form = new QFormLayout(this);
    chkServe = Named(new QCheckBox(u"Serve the Players' Page"_s), "chkServe");
    chkServe->setChecked(settings.serve);
    form->addRow(chkServe);
    spnPort = Named(new QSpinBox, "spnPort");
    // The range must come before the value: a new spin box stops at 99, so a port such as 8080
    // would be cut down to 99.
    spnPort->setRange(kLowestPagePort, 65535);
    spnPort->setValue(settings.port);
    // A port typed is taken once it is whole, not at each digit.
    spnPort->setKeyboardTracking(false);
    spnPort->setAccessibleName(u"Port"_s);
    form->addRow(u"P&ort"_s, spnPort);
    chkShare = Named(new QCheckBox(u"Share on the Local Network"_s), "chkShare");
    chkShare->setChecked(settings.shareOnNetwork);
    chkShare->setToolTip(u"Off: only this computer opens the page."_s);
    form->addRow(chkShare);
    txtAddress = AddAddressField("txtAddress", u"Address"_s);
    cmdCopy = Named(new QPushButton(u"Copy"_s), "cmdCopy");
    cmdOpenInBrowser = Named(new QPushButton(u"Open in Browser"_s), "cmdOpenInBrowser");
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdCopy);
    commands->addWidget(cmdOpenInBrowser);
    commands->addStretch(1);
    form->addRow(QString(), commands);
    txtOverlayAddress = AddAddressField("txtOverlayAddress", u"Overlay"_s);
    txtOverlayAddress->setAccessibleName(u"Overlay Address"_s);
    lblQrCode = Named(new QLabel, "lblQrCode");
    lblQrCode->setAccessibleName(u"QR Code of the Address"_s);
    form->addRow(lblQrCode);
    lblPageCount = Named(new QLabel, "lblPageCount");
    form->addRow(u"Pages open"_s, lblPageCount);
    lblProblem = Named(new QLabel, "lblProblem");
    lblProblem->setWordWrap(true);
    form->addRow(lblProblem);
    // Connected after the controls have their first values, so filling them in neither writes the
    // settings file nor starts the server.
    connect(chkServe, &QCheckBox::toggled, this, &frmPlayersPage::TakeChange);
    connect(spnPort, &QSpinBox::valueChanged, this, &frmPlayersPage::TakeChange);
    connect(chkShare, &QCheckBox::toggled, this, &frmPlayersPage::TakeChange);
    connect(cmdCopy, &QPushButton::clicked, this, &frmPlayersPage::CopyAddress);
    connect(cmdOpenInBrowser, &QPushButton::clicked, this, &frmPlayersPage::OpenInBrowser);
}

// Needs the form layout that BuildControls sets up first; adding the row gives the field its
// parent and so its owner.
QLineEdit* frmPlayersPage::AddAddressField(const char* name, const QString& label) {
    auto* field = Named(new QLineEdit, name);
    field->setReadOnly(true);
    field->setAccessibleName(label);
    // The longest address the window can show stands whole.
    field->setMinimumWidth(
        field->fontMetrics().horizontalAdvance(u"http://255.255.255.255:65535/overlay"_s) +
        field->fontMetrics().averageCharWidth() * 2);
    static_cast<QFormLayout*>(layout())->addRow(label, field);
    return field;
}

// All three controls are read again, whichever one changed. A failed save is shown, but the change
// still applies for this run.
void frmPlayersPage::TakeChange() {
    settings = {chkServe->isChecked(), quint16(spnPort->value()), chkShare->isChecked()};
    const FileOutcome saved = WritePageSettings(settings, programFolder);
    if (saved.IsError())
        ShowFileFailure(this, saved);
    Apply();
}

void frmPlayersPage::Apply() {
    // The running server is stopped before any new start, so its port is free again even when the
    // same port is kept.
    if (serving)
        hooks.stop();
    const QString reason =
        settings.serve ? hooks.start({settings.port, settings.shareOnNetwork}) : QString();
    // With serving asked for and a reason given, serving is false and the problem is set. With
    // serving off, the reason is empty, so there is neither a server nor a problem.
    serving = settings.serve && reason.isEmpty();
    problem = reason.isEmpty() ? QString() : PageProblemText(settings.port, reason);
    ShowServing();
    // Told even when empty, so that an earlier problem does not stand after it is over.
    hooks.tellProblem(problem);
}

void frmPlayersPage::ShowServing() {
    const QString address = serving ? hooks.pageAddress() : QString();
    txtAddress->setText(address);
    txtOverlayAddress->setText(serving ? hooks.overlayAddress() : QString());
    cmdCopy->setEnabled(!address.isEmpty());
    cmdOpenInBrowser->setEnabled(!address.isEmpty());
    // An address not shared on the network is of no use to a phone, so it gets no code.
    ShowQrCode(settings.shareOnNetwork ? address : QString());
    // The count starts again from 0 here; the server's PageCountChanged brings the later numbers.
    ShowPageCount(0);
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
}

void frmPlayersPage::ShowQrCode(const QString& address) {
    const QImage code = address.isEmpty() ? QImage() : QrCodeImage(address);
    // Scaled by a whole number without smoothing, which keeps the edges of the modules sharp. A
    // code of 25 modules is 33 pixels wide with its quiet zone of 4 on each side, and 132 when
    // shown.
    lblQrCode->setPixmap(code.isNull() ? QPixmap()
                                       : QPixmap::fromImage(code.scaled(
                                             code.size() * kQrModulePixels, Qt::KeepAspectRatio,
                                             Qt::FastTransformation)));
    lblQrCode->setVisible(!code.isNull());
}

void frmPlayersPage::ShowPageCount(int count) {
    lblPageCount->setText(QString::number(count));
}

// The button is disabled while the address is empty, so an empty text does not replace what the
// clipboard holds.
void frmPlayersPage::CopyAddress() {
    QGuiApplication::clipboard()->setText(txtAddress->text());
}

// The hook is always set by now, as the constructor fills in the desktop's browser when none was
// given.
void frmPlayersPage::OpenInBrowser() {
    hooks.openInBrowser(QUrl(txtAddress->text()));
}

} // namespace quorvel
