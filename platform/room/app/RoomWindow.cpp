/*
 * Shows a chat room in a window and lets the user speak as an avatar who is present. Transcript,
 * avatar list and status bar follow signals of the room and its server; a typed line goes into the
 * room by Say or Esp and reaches the transcript through the shown signal. The menu changes the
 * runtime's Faults object, whose settings are read only while the menu is built or the delay
 * dialog opens. The runtime is held by reference and must outlive the window.
 */
#include "RoomWindow.h"

#include "core/RoomRuntime.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>

namespace room {
namespace {

// SendTyped tells speech from an ESP by comparing the chosen target with this text, so the entry
// and the test must share it.
const QString kIntoRoom = QStringLiteral("(the room)");

} // namespace

RoomWindow::RoomWindow(RoomRuntime& roomRuntime, QWidget* parent)
    : QMainWindow(parent), runtime(roomRuntime) {
    setWindowTitle(QStringLiteral("Quorvel room - ") + roomRuntime.ChatRoom().HostName());
    transcript = new QPlainTextEdit;
    transcript->setReadOnly(true);
    transcript->setObjectName(QStringLiteral("transcript"));
    // Spacing matters in the host's lines.
    transcript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lines shown before the window existed are copied here, since the shown signal connected
    // below brings only later ones.
    for (const QString& shown : roomRuntime.ChatRoom().Transcript())
        transcript->appendPlainText(shown);
    avatars = new QListWidget;
    avatars->setObjectName(QStringLiteral("avatars"));

    auto* splitter = new QSplitter;
    splitter->addWidget(transcript);
    splitter->addWidget(avatars);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({560, 200});
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    layout->addWidget(BuildTalkRow());
    setCentralWidget(central);
    BuildFaultMenu();
    connections = new QLabel;
    statusBar()->addPermanentWidget(connections);

    Room& room = roomRuntime.ChatRoom();
    connect(&room, &Room::shown, transcript, &QPlainTextEdit::appendPlainText);
    connect(&room, &Room::avatarsChanged, this, &RoomWindow::ShowAvatars);
    connect(&roomRuntime.Server(), &RoomServer::handled, this, &RoomWindow::ShowRequest);
    connect(&roomRuntime.Server(), &RoomServer::connectionsChanged, this,
            &RoomWindow::ShowConnections);
    // Given no timeout, the reason stays in the status bar until it is cleared or replaced.
    connect(&roomRuntime.Server(), &RoomServer::refused, this,
            [this](const QString& reason) { statusBar()->showMessage(reason); });
    // The signals report only changes, so the first state is filled in by hand. Both calls need
    // widgets made above: the boxes from BuildTalkRow and the connections label.
    ShowAvatars();
    ShowConnections();
    // Beside Quorvel's panel, which opens at 520,165, not under it.
    setGeometry(10, 40, 500, 560);
}

QWidget* RoomWindow::BuildTalkRow() {
    speaker = new QComboBox;
    speaker->setObjectName(QStringLiteral("speaker"));
    target = new QComboBox;
    target->setObjectName(QStringLiteral("target"));
    line = new QLineEdit;
    line->setObjectName(QStringLiteral("line"));
    auto* send = new QPushButton(QStringLiteral("Send"));
    connect(send, &QPushButton::clicked, this, &RoomWindow::SendTyped);
    connect(line, &QLineEdit::returnPressed, this, &RoomWindow::SendTyped);
    // This also fires while ShowAvatars refills the box, so ShowTargets must cope with an empty
    // speaker.
    connect(speaker, &QComboBox::currentTextChanged, this, &RoomWindow::ShowTargets);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("As")));
    layout->addWidget(speaker);
    layout->addWidget(new QLabel(QStringLiteral("to")));
    layout->addWidget(target);
    layout->addWidget(line, 1);
    layout->addWidget(send);
    return row;
}

void RoomWindow::BuildFaultMenu() {
    // The lambdas below capture this reference; it binds to the runtime's own object, so they stay
    // valid after the method returns.
    Faults& faults = runtime.RoomFaults();
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Faults"));
    menu->addAction(QStringLiteral("Answer \"6\" (busy) to the next 3 requests"), this,
                    [&faults] { faults.SetBusy(3); });
    menu->addAction(QStringLiteral("Answer \"10\" until the plug-in registers again"), this,
                    [&faults] { faults.DropRegistrations(); });
    menu->addAction(QStringLiteral("Answer \"-1\" to the next request"), this,
                    [&faults] { faults.SetFailing(1); });
    menu->addSeparator();
    QAction* late = menu->addAction(QStringLiteral("Deliver the chat text late..."));
    connect(late, &QAction::triggered, this, [this, &faults] {
        bool ok = false;
        // The dialog opens on the current delay. Cancelling sets ok to false and leaves that delay
        // alone.
        const int ms = QInputDialog::getInt(this, QStringLiteral("Late chat text"),
                                            QStringLiteral("Delay in milliseconds (0: on time)"),
                                            faults.LateText(), 0, 600000, 100, &ok);
        if (ok)
            faults.SetLateText(ms);
    });
    QAction* none = menu->addAction(QStringLiteral("Deliver no chat text"));
    none->setCheckable(true);
    // Set before toggled is connected, so taking over the current state does not write back to the
    // faults.
    none->setChecked(faults.NoText());
    connect(none, &QAction::toggled, &faults, &Faults::SetNoText);
    QAction* refuse = menu->addAction(QStringLiteral("Refuse the plug-in's hello"));
    refuse->setCheckable(true);
    refuse->setChecked(faults.RefusesHello());
    connect(refuse, &QAction::toggled, &faults, &Faults::SetRefuseHello);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Cut the connection"), this,
                    [this] { runtime.Server().CutPlugins(); });
}

void RoomWindow::ShowAvatars() {
    const QStringList present = runtime.ChatRoom().Avatars();
    avatars->clear();
    avatars->addItems(present);
    // Clearing the box loses the choice, so the speaker is remembered by name and chosen again if
    // still present; otherwise the first avatar is selected.
    const QString chosen = speaker->currentText();
    speaker->clear();
    speaker->addItems(present);
    if (present.contains(chosen))
        speaker->setCurrentText(chosen);
    ShowTargets();
}

// The host may ESP anybody; everybody else talks to the room or to the host.
void RoomWindow::ShowTargets() {
    const Room& room = runtime.ChatRoom();
    QStringList targets{kIntoRoom};
    // The room puts its host first in the list, so mid(1) is everybody else: with Ann and Bob
    // present, the host may pick the room, Ann or Bob.
    if (speaker->currentText() == room.HostName())
        targets << room.Avatars().mid(1);
    else
        targets << room.HostName();
    // Refilling selects the first entry, so the target falls back to the room whenever the speaker
    // or the avatars change.
    target->clear();
    target->addItems(targets);
}

void RoomWindow::SendTyped() {
    const QString text = line->text();
    if (text.isEmpty() || speaker->currentText().isEmpty())
        return;
    Room& room = runtime.ChatRoom();
    if (target->currentText() == kIntoRoom)
        room.Say(speaker->currentText(), text);
    else
        room.Esp(speaker->currentText(), target->currentText(), text);
    line->clear();
}

void RoomWindow::ShowRequest(const QString& op, const QString& status) {
    statusBar()->showMessage(op + QStringLiteral(": ") + status, 5000);
}

void RoomWindow::ShowConnections() {
    connections->setText(QStringLiteral("Plug-ins: ") +
                         QString::number(runtime.Server().PluginCount()) + QStringLiteral(" on ") +
                         runtime.SocketName());
}

} // namespace room
