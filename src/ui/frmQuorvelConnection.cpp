// The main window's part in reaching a chat client: File > Connect to IRC...
// and the line that shows how the connection stands.
#include "frmQuorvel.h"

#include "MainControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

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
    lblConnection = new QLabel(this);
    lblConnection->setObjectName(u"lblConnection"_s);
    lblConnection->setAccessibleName(u"Connection"_s);
    lblConnection->setAccessibleDescription(u"How the connection to the chat stands"_s);
    // The panel is narrow: a refusal and the reconnect after it take lines.
    lblConnection->setWordWrap(true);
    lblConnection->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblConnection->setFixedHeight(lblConnection->fontMetrics().lineSpacing() * kStatusLines);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(lblConnection, 1);
    setFixedSize(sizeHint());
}

void frmQuorvel::ShowConnection(const QString& status) {
    if (!lblConnection)
        return;
    lblConnection->setText(status);
    lblConnection->setToolTip(status);
}

} // namespace quorvel
