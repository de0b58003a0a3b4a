/*
 * Keeps the main window wide enough for its menus and title, and carries its size between runs in
 * twips: KeepWindowSize writes it and ApplyKeptSize turns it back into pixels.
 */
#include "WindowSize.h"

#include "MainControls.h"
#include "ShownWhole.h"
#include "files/WindowSizeFile.h"
#include "ui/shared/Twips.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace quorvel {

void FitWholeWidth(QMainWindow& window) {
    window.centralWidget()->setMinimumWidth(
        std::max({Px(kMainFormTwips.width()), MenuBarWholeWidth(*window.menuBar()),
                  TitleWholeWidth(window, window.windowTitle())}));
}

void ApplyKeptSize(QWidget& window, const QString& programFolder) {
    const std::optional<QSize> kept = ReadWindowSize(programFolder);
    if (!kept)
        return;
    QSize size = Px(*kept);
    if (const QScreen* shownOn = window.screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    // The smallest size is applied last, so it wins over the screen: 200 pixels kept against a
    // least width of 240 opens at 240.
    window.resize(size.expandedTo(window.minimumSizeHint()));
}

FileOutcome KeepWindowSize(const QWidget& window, const QString& programFolder) {
    return WriteWindowSize(Twips(window.size()), programFolder);
}

} // namespace quorvel
