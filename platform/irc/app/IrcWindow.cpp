/*
 * Lays out the bridge's window and keeps it in step with the bridge through three signals: new
 * chat lines, changed nicks and reported status. What the host types goes the other way, to the
 * session, whose answer decides whether the input line is cleared. The constructor shows what the
 * bridge already holds, then the signals bring what changes. The window keeps a reference to the
 * bridge, so the bridge must outlive it.
 */
#include "IrcWindow.h"

#include "core/ChatLog.h"
#include "core/IrcBridge.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>

namespace irc {
namespace {

// Must stay the first entry of the target box: SendTyped knows the channel by its position, not by
// this text.
const QString kToChannel = QStringLiteral("(the channel)");

} // namespace

IrcWindow::IrcWindow(IrcBridge& ircBridge, bool withRefusalBox, QWidget* parent)
    : QMainWindow(parent), bridge(ircBridge), refusalBox(withRefusalBox) {
    IrcSession& session = bridge.Session();
    setWindowTitle(QStringLiteral("Quorvel IRC - ") + session.Channel());
    transcript = new QPlainTextEdit;
    transcript->setReadOnly(true);
    transcript->setObjectName(QStringLiteral("transcript"));
    // Spacing matters in the host's lines.
    transcript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lines logged before the window existed come from here, since the signal connected below
    // brings just the later ones.
    for (const QString& shown : bridge.Chat().Lines())
        transcript->appendPlainText(shown);
    nicks = new QListWidget;
    nicks->setObjectName(QStringLiteral("nicks"));

    auto* splitter = new QSplitter;
    splitter->addWidget(transcript);
    splitter->addWidget(nicks);
    // The nicks keep a stretch of 0, so a wider window gives its extra room to the transcript.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({380, 120});
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    layout->addWidget(BuildTalkRow());
    setCentralWidget(central);
    state = new QLabel;
    state->setObjectName(QStringLiteral("state"));
    statusBar()->addWidget(state, 1);

    connect(&bridge.Chat(), &ChatLog::shown, transcript, &QPlainTextEdit::appendPlainText);
    connect(&session.Nicks(), &ChannelNicks::changed, this, &IrcWindow::ShowNicks);
    connect(&session, &IrcSession::reported, this, &IrcWindow::ShowStatus);
    // Needs nicks and target, so it can't run before BuildTalkRow has made the box.
    ShowNicks();
    // Beside Quorvel's panel, which opens at 520,165, not under it.
    setGeometry(10, 40, 500, 560);
}

// Sets target and line as well as returning the row. Return in the line and a click on Send both
// lead to SendTyped.
QWidget* IrcWindow::BuildTalkRow() {
    target = new QComboBox;
    target->setObjectName(QStringLiteral("target"));
    line = new QLineEdit;
    line->setObjectName(QStringLiteral("line"));
    auto* send = new QPushButton(QStringLiteral("Send"));
    send->setObjectName(QStringLiteral("send"));
    connect(send, &QPushButton::clicked, this, &IrcWindow::SendTyped);
    connect(line, &QLineEdit::returnPressed, this, &IrcWindow::SendTyped);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("To")));
    layout->addWidget(target);
    layout->addWidget(line, 1);
    layout->addWidget(send);
    return row;
}

// The host may say a line to the channel or send it as an ESP to anybody else.
void IrcWindow::ShowNicks() {
    const IrcSession& session = bridge.Session();
    const QStringList present = session.Nicks().Nicks();
    nicks->clear();
    nicks->addItems(present);
    // Clearing the box loses the choice, so it is kept as text and looked up again. If that nick
    // has left, findText gives -1 and the choice falls back to entry 0, the channel.
    const QString chosen = target->currentText();
    target->clear();
    target->addItem(kToChannel);
    for (const QString& nick : present) {
        // The host's own nick is left out, compared without regard to case as IRC nicks are.
        if (nick.compare(session.Nick(), Qt::CaseInsensitive) != 0)
            target->addItem(nick);
    }
    target->setCurrentIndex(std::max(0, target->findText(chosen)));
}

void IrcWindow::SendTyped() {
    const QString text = line->text();
    if (text.isEmpty())
        return;
    IrcSession& session = bridge.Session();
    // An index of -1, nothing chosen, counts as the channel too.
    const bool toChannel = target->currentIndex() <= 0;
    const HostChat::Posted posted =
        toChannel ? session.Say(text) : session.Esp(target->currentText(), text);
    // A line that was not queued stays in the input, so the host can send it again; the message
    // covers the state label for five seconds.
    if (posted != HostChat::Posted::Queued) {
        statusBar()->showMessage(QStringLiteral("Not sent: ") + text, 5000);
        return;
    }
    line->clear();
}

void IrcWindow::ShowStatus(const wadapi::ClientStatus& status) {
    state->setText(wadapi::StatusText(status));
    state->setToolTip(state->text());
    if (status.state == wadapi::ClientState::Failed)
        TellRefusal(status.detail);
}

// Not modal, so that the bridge goes on serving the plug-in meanwhile.
void IrcWindow::TellRefusal(const QString& reason) {
    if (!refusalBox)
        return;
    auto* box = new QMessageBox(
        QMessageBox::Warning, windowTitle(),
        QStringLiteral("The IRC server refused the bridge, and it does not try again: ") + reason,
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("refusalBox"));
    // No pointer to the box is kept, so it deletes itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// Without a plug-in the window closes at once. Otherwise each answer but Yes ignores the event and
// leaves the window open, with No as the default button.
void IrcWindow::closeEvent(QCloseEvent* event) {
    if (bridge.PluginCount() > 0) {
        QMessageBox ask(QMessageBox::Question, windowTitle(),
                        QStringLiteral("Quorvel is connected through this window. Closing it "
                                       "leaves the channel and ends the connection. Close it?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.setObjectName(QStringLiteral("closeQuestion"));
        ask.setDefaultButton(QMessageBox::No);
        if (ask.exec() != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    // Set just when the close goes ahead; main reads it after the event loop has ended.
    closedByHost = true;
    event->accept();
}

// A platform named in QT_QPA_PLATFORM is checked against its own variable first: xcb with just
// WAYLAND_DISPLAY set gives false. Another name, such as offscreen, gives true without a display,
// and with no name either display will do.
bool HasDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.startsWith(QLatin1String("xcb")))
        return x11;
    if (platform.startsWith(QLatin1String("wayland")))
        return wayland;
    return !platform.isEmpty() || x11 || wayland;
}

} // namespace irc
