// The main window's part in reaching a chat client: File > Connect to IRC...
// and the line that shows how the connection stands.
#include "frmQuorvel.h"

#include "MainControls.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kStatusLines = 3;

} // namespace

void frmQuorvel::AttachConnection(std::function<void()> connectToIrc) {
    connect(panel.menus.at(Menu::ConnectIrc), &QAction::triggered, this, std::move(connectToIrc));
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
