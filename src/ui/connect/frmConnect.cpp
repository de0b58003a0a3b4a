/*
 * Offers the ways to start as three buttons in a modal window and returns the one clicked. A click
 * stores its choice and accepts the dialog; Ask reads that choice after exec, so the dialog's
 * result code is not needed.
 */
#include "frmConnect.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

struct ChoiceDesign {
    const char* name;
    QString caption;
    QString description;
};

ChoiceDesign DesignOf(ConnectChoice choice) {
    switch (choice) {
    case ConnectChoice::Irc:
        return {"cmdIrc", u"IRC Server..."_s,
                u"Host for real players in a channel of an IRC server."_s};
    case ConnectChoice::Quit:
        return {"cmdQuit", u"Quit"_s, u"End Quorvel."_s};
    // Stands for Room, and for Ask, which has no button of its own.
    default:
        return {"cmdRoom", u"Rehearsal Room"_s,
                u"Rehearse a game in a room of simulated players."_s};
    }
}

} // namespace

frmConnect::frmConnect(ConnectChoice offeredFirst, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmConnect"_s);
    setWindowTitle(u"Connect Quorvel"_s);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(u"No chat client is running. Where do you host tonight?"_s, this);
    intro->setObjectName(u"lblConnect"_s);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // Whatever else was chosen last, the room comes first: an offer of Ask gives Room, Irc, Quit.
    const bool ircFirst = offeredFirst == ConnectChoice::Irc;
    AddChoice(ircFirst ? ConnectChoice::Irc : ConnectChoice::Room, true);
    AddChoice(ircFirst ? ConnectChoice::Room : ConnectChoice::Irc, false);
    AddChoice(ConnectChoice::Quit, false);
}

void frmConnect::AddChoice(ConnectChoice choice, bool first) {
    const ChoiceDesign design = DesignOf(choice);
    auto* button = new QPushButton(design.caption, this);
    button->setObjectName(QLatin1String(design.name));
    button->setToolTip(design.description);
    button->setAccessibleDescription(design.description);
    // Push buttons in a dialog take Enter when focused unless this is off. Only the first choice
    // keeps it.
    button->setAutoDefault(first);
    button->setDefault(first);
    if (first)
        button->setFocus();
    connect(button, &QPushButton::clicked, this, [this, choice] {
        chosen = choice;
        accept();
    });
    layout()->addWidget(button);
}

ConnectChoice frmConnect::Ask(ConnectChoice offeredFirst, QWidget* parent) {
    frmConnect window(offeredFirst, parent);
    // Escape or the close box sets no choice, so the initial Quit stands.
    window.exec();
    return window.Chosen();
}

} // namespace quorvel
