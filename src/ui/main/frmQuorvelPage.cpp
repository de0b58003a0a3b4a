// The main window's part in the players' page: View > Players' Page... and
// the line that tells why the page is not served.
#include "frmQuorvel.h"

#include "WrappedLine.h"

#include <QAction>
#include <QLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void frmQuorvel::AttachPlayersPage(std::function<void()> openPage) {
    connect(panel.menus.at(Menu::PlayersPage), &QAction::triggered, this, std::move(openPage));
}

// The line is made only once there is a problem to tell, so a program that
// never serves the page keeps the status line it had.
void frmQuorvel::ShowPageProblem(const QString& problem) {
    if (!lblPageProblem && problem.isEmpty())
        return;
    if (!lblPageProblem) {
        lblPageProblem = new WrappedLine(1, panel.statusLine);
        lblPageProblem->setObjectName(u"lblPageProblem"_s);
        lblPageProblem->setAccessibleName(u"Players' Page"_s);
        lblPageProblem->setAccessibleDescription(u"Why the players' page is not served"_s);
        panel.statusLine->layout()->addWidget(lblPageProblem);
    }
    lblPageProblem->setText(problem);
    lblPageProblem->setToolTip(problem);
    lblPageProblem->setVisible(!problem.isEmpty());
}

} // namespace quorvel
