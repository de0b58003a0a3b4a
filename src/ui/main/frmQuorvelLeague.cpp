// The main window's part in the league: Options > League Server... and the
// line that shows how the league stands.
#include "frmQuorvel.h"

#include "MainControls.h"
#include "WrappedLine.h"

#include <QAction>
#include <QLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void frmQuorvel::AttachLeague(const QObject& context, std::function<void()> openLeagueServer) {
    connect(panel.menus.at(Menu::LeagueServer), &QAction::triggered, &context,
            std::move(openLeagueServer));
    if (lblLeague)
        return;
    lblLeague = new WrappedLine(1, panel.statusLine);
    lblLeague->setObjectName(u"lblLeague"_s);
    lblLeague->setAccessibleName(u"League"_s);
    lblLeague->setAccessibleDescription(u"How the games' sending to the league stands"_s);
    lblLeague->hide();
    panel.statusLine->layout()->addWidget(lblLeague);
}

void frmQuorvel::ShowLeague(const QString& status) {
    if (!lblLeague)
        return;
    lblLeague->setText(status);
    lblLeague->setToolTip(status);
    lblLeague->setVisible(!status.isEmpty());
}

} // namespace quorvel
