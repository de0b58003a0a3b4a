// The main window's part in reaching a chat client: File > Connect to IRC...
// and the line that shows how the connection stands.
#include "frmQuorvel.h"

#include "MainControls.h"
#include "WrappedLine.h"

#include <QAction>
#include <QLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kStatusLines = 3;

} // namespace

void frmQuorvel::AttachConnection(std::function<void()> connectToIrc) {
    connect(panel.menus.at(Menu::ConnectIrc), &QAction::triggered, this, std::move(connectToIrc));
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
