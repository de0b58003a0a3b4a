/*
 * Builds the League Server dialog from a request and gives its fields back as one through
 * Request(), which the connection test, the test button's state and the host use alike. A test
 * hands the current fields to the service and leaves testing set until ConnectionTested comes
 * back. Send Earlier Games goes straight to the service and tells the host by signal. The dialog
 * itself stores nothing; the host acts on the request once the dialog is accepted.
 */
#include "frmLeague.h"

#include "LeagueService.h"
#include "connect/PasswordStore.h"
#include "league/LeagueConnection.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Pairs of a shown name and its pattern, all parted by "|".
const QString kCaFilter = u"Certificates (*.pem)|*.pem|All Files (*.*)|*.*"_s;

// The label starts without a parent; the form layout gives it one when its row is added.
QLabel* WrappedLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// environmentPassword stays empty unless the password comes from the environment, and Request()
// goes by that emptiness. Browsing starts in the folder of the CA file, so "/etc/ssl/ca.pem" gives
// "/etc/ssl", or in the documents folder when no file is set.
frmLeague::frmLeague(const LeagueRequest& shown, LeagueOffer offer, LeagueService& leagueService,
                     QWidget* parent)
    : QDialog(parent), league(leagueService),
      environmentPassword(offer.passwordFromEnvironment ? shown.password : QString()),
      caFolder(shown.settings.caFile.isEmpty() ? FileDialogFolder::DocumentsFolder()
                                               : QFileInfo(shown.settings.caFile).path()) {
    setObjectName(u"frmLeague"_s);
    setWindowTitle(u"League Server"_s);
    // This must come before the first AddLine, which fetches the layout from the dialog and casts
    // it to QFormLayout.
    auto* form = new QFormLayout(this);
    const LeagueSettings& settings = shown.settings;
    server = AddLine("txtServer", u"&Server:"_s, settings.server);
    port = new QSpinBox(this);
    port->setObjectName(u"txtPort"_s);
    // The range fits quint16, so the cast in Request() loses nothing. A port of 0 would be shown,
    // and given back, as 1.
    port->setRange(1, 65535);
    port->setValue(settings.port);
    form->addRow(u"P&ort:"_s, port);
    database = AddLine("txtDatabase", u"&Database:"_s, settings.database);
    user = AddLine("txtUser", u"&Login:"_s, settings.user);
    // A password from the environment is not put into the field; the placeholder set below names
    // the variable instead.
    password = AddLine("txtPassword", u"&Password:"_s,
                       offer.passwordFromEnvironment ? QString() : shown.password);
    password->setEchoMode(QLineEdit::Password);
    remember = new QCheckBox(u"&Remember the password in the keyring"_s, this);
    remember->setObjectName(u"chkRemember"_s);
    remember->setChecked(shown.remember);
    form->addRow(QString(), remember);
    if (offer.passwordFromEnvironment) {
        password->setEnabled(false);
        password->setPlaceholderText(u"from "_s + QLatin1String(kLeaguePasswordVariable));
        remember->setEnabled(false);
    }
    tls = new QCheckBox(u"Use &TLS (the server's certificate is checked)"_s, this);
    tls->setObjectName(u"chkTls"_s);
    tls->setChecked(settings.tls);
    form->addRow(QString(), tls);
    // BuildCaRow reads the TLS box to enable its row, so that box has to exist and carry its
    // setting by now.
    form->addRow(u"Server's C&A file:"_s, BuildCaRow(settings.caFile));
    testButton = new QPushButton(u"Test Connection"_s, this);
    testButton->setObjectName(u"cmdTestConnection"_s);
    tested = WrappedLabel("lblTested");
    form->addRow(testButton, tested);
    send = new QCheckBox(u"Send My Games to the League"_s, this);
    send->setObjectName(u"chkSend"_s);
    send->setChecked(settings.send);
    form->addRow(QString(), send);
    earlierButton = new QPushButton(u"Send Earlier Games"_s, this);
    earlierButton->setObjectName(u"cmdSendEarlier"_s);
    earlierButton->setEnabled(offer.earlierGames);
    earlierButton->setToolTip(u"The games of this computer's history that the league has not "
                              "had yet, to the league set when OK was last pressed"_s);
    earlier = WrappedLabel("lblEarlier");
    form->addRow(earlierButton, earlier);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"cmdOk"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cmdCancel"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(testButton, &QPushButton::clicked, this, &frmLeague::TestConnection);
    connect(earlierButton, &QPushButton::clicked, this, &frmLeague::SendEarlierGames);
    // The dialog is the receiver, so the connection ends with it and an answer that comes later
    // reaches nobody here.
    connect(&league, &LeagueService::ConnectionTested, this, &frmLeague::ShowTested);
    // An edit of either field can change whether a test is possible. The call after the loop sets
    // the button for the texts the fields started with, as their first texts were set before these
    // connections.
    for (QLineEdit* required : {server, user})
        connect(required, &QLineEdit::textChanged, this, &frmLeague::UpdateButtons);
    UpdateButtons();
}

// Adds a labelled row and returns its field for the caller to keep. The form makes the field the
// label's buddy, so the letter after "&" in the label moves the focus to it.
QLineEdit* frmLeague::AddLine(const char* name, const QString& label, const QString& text) {
    auto* line = new QLineEdit(text, this);
    line->setObjectName(QLatin1String(name));
    static_cast<QFormLayout*>(layout())->addRow(label, line);
    return line;
}

QWidget* frmLeague::BuildCaRow(const QString& shownCaFile) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    caFile = new QLineEdit(shownCaFile, row);
    caFile->setObjectName(u"txtCaFile"_s);
    caFile->setPlaceholderText(u"optional: a PEM file"_s);
    caFile->setToolTip(u"For a server whose certificate is signed by an authority of its own: "
                       "the authority's certificate, trusted in place of the system's."_s);
    auto* browse = new QPushButton(u"&Browse..."_s, row);
    browse->setObjectName(u"cmdBrowseCa"_s);
    connect(browse, &QPushButton::clicked, this, &frmLeague::BrowseCaFile);
    // The CA file serves the certificate's check alone.
    row->setEnabled(tls->isChecked());
    // toggled comes only on a change, which is why the line above sets the first state by hand.
    connect(tls, &QCheckBox::toggled, row, &QWidget::setEnabled);
    layout->addWidget(caFile, 1);
    layout->addWidget(browse);
    return row;
}

void frmLeague::BrowseCaFile() {
    const QString chosen = caChooser ? caChooser() : OpenFileDialog(this, caFolder, kCaFilter);
    // An empty answer means that no file was chosen, and the field keeps its text.
    if (!chosen.isEmpty())
        caFile->setText(chosen);
}

// The test takes the fields as they stand, before OK keeps them.
void frmLeague::TestConnection() {
    // Set before the service is called, so that an answer given during the call itself is not
    // dropped by ShowTested. It also keeps the test button disabled, so this window has one test
    // under way at most.
    testing = true;
    tested->setText(u"Testing the connection..."_s);
    UpdateButtons();
    const LeagueRequest request = Request();
    league.TestConnection({request.settings, request.password});
}

void frmLeague::ShowTested(const QString& reason) {
    // The service's signal reaches this window whether or not it asked, so an answer without a
    // test running here is ignored.
    if (!testing)
        return;
    testing = false;
    tested->setText(reason.isEmpty() ? u"Connected: the league server took the login."_s
                                     : u"Not connected: "_s + reason);
    UpdateButtons();
}

void frmLeague::SendEarlierGames() {
    // The button is not enabled again in this window, and the signal below lets the host offer it
    // disabled in later ones.
    earlierButton->setEnabled(false);
    league.SendEarlierGames();
    earlier->setText(u"The earlier games are on their way; the status line tells how many "
                     "wait."_s);
    emit earlierGamesSent();
}

// Has to be called whenever testing changes, since nothing else refreshes the button at that
// moment.
void frmLeague::UpdateButtons() {
    testButton->setEnabled(!testing && Request().settings.Named());
}

// The values are given by position and must follow the member order of the two structs. The texts
// are trimmed, so " db.local " becomes "db.local", but the password is taken as typed because
// blanks may belong to it. With a password from the environment, remember is false even if the
// disabled box is checked.
LeagueRequest frmLeague::Request() const {
    return {{server->text().trimmed(), quint16(port->value()), database->text().trimmed(),
             user->text().trimmed(), tls->isChecked(), caFile->text().trimmed(), send->isChecked()},
            environmentPassword.isEmpty() ? password->text() : environmentPassword,
            remember->isChecked() && environmentPassword.isEmpty()};
}

} // namespace quorvel
