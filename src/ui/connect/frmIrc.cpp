/*
 * Fills a modal dialog from a request and, if the host accepts, reads the controls back into a new
 * one. Meanwhile the port follows the TLS box, and Connect is enabled only while server, nick and
 * channel hold text. On the way out the texts are trimmed, except the password, and the channel
 * gets its prefix.
 */
#include "frmIrc.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A channel typed without its prefix is meant as a "#" channel.
QString ChannelName(const QString& typed) {
    // " quiz " becomes "#quiz". An empty name is returned before front() is called, which needs at
    // least one character.
    const QString name = typed.trimmed();
    if (name.isEmpty() || wadapi::IsIrcChannelPrefix(name.front()))
        return name;
    return u'#' + name;
}

} // namespace

frmIrc::frmIrc(const IrcRequest& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmIrc"_s);
    setWindowTitle(u"Connect to IRC"_s);
    // Has to come before the first AddLine, which adds its row to this layout.
    auto* form = new QFormLayout(this);
    const IrcFields& fields = shown.fields;
    server = AddLine("txtServer", u"&Server:"_s, fields.server);
    port = new QSpinBox(this);
    port->setObjectName(u"txtPort"_s);
    // This range fits a quint16, so the cast in Request loses nothing.
    port->setRange(1, 65535);
    port->setValue(fields.port);
    form->addRow(u"P&ort:"_s, port);
    tls = new QCheckBox(u"Use &TLS (the server's certificate is checked)"_s, this);
    tls->setObjectName(u"chkTls"_s);
    tls->setChecked(fields.tls);
    form->addRow(QString(), tls);
    caFile = AddLine("txtCaFile", u"Server's C&A file:"_s, fields.caFile);
    caFile->setPlaceholderText(u"optional: a PEM file"_s);
    caFile->setToolTip(u"For a server whose certificate is signed by an authority of its own: "
                       "the authority's certificate, trusted besides the system's."_s);
    nick = AddLine("txtNick", u"&Nick:"_s, fields.nick);
    channel = AddLine("txtChannel", u"&Channel:"_s, fields.channel);
    channel->setPlaceholderText(u"#quiz"_s);
    account = AddLine("txtAccount", u"SASL &account:"_s, fields.saslAccount);
    account->setPlaceholderText(u"optional"_s);
    password = AddLine("txtPassword", u"&Password:"_s, shown.password);
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(u"optional"_s);
    remember = new QCheckBox(u"&Remember the password in the keyring"_s, this);
    remember->setObjectName(u"chkRemember"_s);
    remember->setChecked(shown.remember);
    form->addRow(QString(), remember);
    auto* buttons = new QDialogButtonBox(this);
    connectButton = buttons->addButton(u"Connect"_s, QDialogButtonBox::AcceptRole);
    connectButton->setObjectName(u"cmdConnect"_s);
    connectButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(u"cmdCancel"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the port and the box are filled, so showing a saved request does not change
    // its port.
    connect(tls, &QCheckBox::toggled, this, &frmIrc::OnTlsToggled);
    for (QLineEdit* required : {server, nick, channel})
        connect(required, &QLineEdit::textChanged, this, &frmIrc::UpdateConnectButton);
    // The lines were filled before their signals were connected, so the first state is set by
    // hand.
    UpdateConnectButton();
}

QLineEdit* frmIrc::AddLine(const char* name, const QString& label, const QString& text) {
    auto* line = new QLineEdit(text, this);
    line->setObjectName(QLatin1String(name));
    // The cast holds because the constructor installs a form layout. Rows appear in the order of
    // the calls.
    static_cast<QFormLayout*>(layout())->addRow(label, line);
    return line;
}

// The port follows TLS while it is the other one's usual port.
void frmIrc::OnTlsToggled(bool on) {
    // The usual port for !on is the one that fitted before the click. A port equal to neither
    // usual one is the host's own and stays.
    if (port->value() == wadapi::IrcUsualPort(!on))
        port->setValue(wadapi::IrcUsualPort(on));
}

void frmIrc::UpdateConnectButton() {
    // Spaces alone count as empty, in line with the trimming in Request.
    connectButton->setEnabled(!server->text().trimmed().isEmpty() &&
                              !nick->text().trimmed().isEmpty() &&
                              !channel->text().trimmed().isEmpty());
}

IrcRequest frmIrc::Request() const {
    // The values go by position, so their order has to match the fields of the structs. The
    // password is passed on untrimmed, as a space may belong to it.
    return {{{server->text().trimmed(), quint16(port->value()), tls->isChecked(),
              nick->text().trimmed(), ChannelName(channel->text()), account->text().trimmed()},
             caFile->text().trimmed()},
            password->text(),
            remember->isChecked()};
}

std::optional<IrcRequest> frmIrc::Ask(const IrcRequest& shown, QWidget* parent) {
    frmIrc dialog(shown, parent);
    // Cancel, Escape and the close box all end here without a request.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Request();
}

} // namespace quorvel
