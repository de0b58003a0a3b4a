// The main window's part in reaching a chat client: File > Connect to IRC...
// and the line that shows how the connection stands.
#include "frmQuorvel.h"

#include "MainControls.h"
#include "WrappedLine.h"

#include <QAction>
#include <QLayout>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kStatusLines = 3;

} // namespace

// The item is there while no game runs, as Load is.
void frmQuorvel::AttachConnection(std::function<void()> connectToIrc) {
    QAction* exit = panel.menus.at(Menu::Exit);
    QAction* load = panel.menus.at(Menu::Load);
    auto* file = findChild<QMenu*>(DesignOf(Menu::File).name.toString());
    auto* item = new QAction(u"Connect to &IRC..."_s, file);
    item->setObjectName(u"mnuConnectIrc"_s);
    file->insertAction(exit, item);
    file->insertSeparator(exit);
    connect(item, &QAction::triggered, this, std::move(connectToIrc));
    connect(load, &QAction::changed, item, [load, item] { item->setEnabled(load->isEnabled()); });
    // The panel is narrow: a refusal and the reconnect after it take lines.
    lblConnection = new WrappedLine(kStatusLines, panel.statusLine);
    lblConnection->setObjectName(u"lblConnection"_s);
    lblConnection->setAccessibleName(u"Connection"_s);
    lblConnection->setAccessibleDescription(u"How the connection to the chat stands"_s);
    panel.statusLine->layout()->addWidget(lblConnection);
}

void frmQuorvel::ShowConnection(const QString& status) {
    if (!lblConnection)
        return;
    lblConnection->setText(status);
    lblConnection->setToolTip(status);
}

} // namespace quorvel
