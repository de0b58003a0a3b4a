// The main window's size: the smallest that shows it whole, and the size the
// host left it at, kept from one run to the next.
#include "frmQuorvel.h"

#include "MainControls.h"
#include "ShownWhole.h"
#include "files/WindowSizeFile.h"
#include "game/host/GameHost.h"
#include "ui/shared/Twips.h"

#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace quorvel {

void frmQuorvel::FitWhole() {
    centralWidget()->setMinimumWidth(
        std::max({Px(kMainFormTwips.width()), MenuBarWholeWidth(*menuBar()),
                  TitleWholeWidth(*this, windowTitle())}));
}

void frmQuorvel::FitToForm(QSize formSize) {
    FitPanelControls(panel, formSize);
    ShowBannerWhole();
    ShowQuestionWhole();
}

void frmQuorvel::ApplyKeptSize() {
    const std::optional<QSize> kept = ReadWindowSize(game->ProgramFolder());
    if (!kept)
        return;
    QSize size = Px(*kept);
    if (const QScreen* shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    resize(size.expandedTo(minimumSizeHint()));
}

void frmQuorvel::KeepSize() {
    ShowFileFailure(WriteWindowSize(Twips(size()), game->ProgramFolder()));
}

} // namespace quorvel
