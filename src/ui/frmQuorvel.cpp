/*
 * Runs the main window itself: its construction, closing, place on the screen, messages and mouse
 * pointer. The constructor builds the controls and menus first, and the game is connected later
 * through Attach, so the handlers here test game before using it. Places are exchanged with the
 * game in twips and turned into pixels at this border.
 */
#include "frmQuorvel.h"

#include "FileDialogs.h"
#include "Fonts.h"
#include "Twips.h"
#include "frmAbout.h"
#include "game/GameHost.h"
#include "game/MainControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMessageBox>

namespace quorvel {
namespace {

constexpr int kFormWidthTwips = 2655;
constexpr int kFormHeightTwips = 7155;

Qt::CursorShape Shape(Pointer pointer) {
    switch (pointer) {
    case Pointer::Hourglass:
        return Qt::WaitCursor;
    case Pointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case Pointer::SizeNS:
        return Qt::SizeVerCursor;
    case Pointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case Pointer::SizeWE:
        return Qt::SizeHorCursor;
    case Pointer::Default:
        break;
    }
    // Reached for Default, and for a value outside the enum.
    return Qt::ArrowCursor;
}

} // namespace

frmQuorvel::frmQuorvel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmQuorvel"));
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(Px(kFormWidthTwips), Px(kFormHeightTwips));
    form->setFont(ArialFont(8.25));
    setCentralWidget(form);
    BuildControls(form);
    BuildMenus();
    // The size hint takes in the menu bar as well as the fixed form, so this has to follow
    // BuildMenus.
    setFixedSize(sizeHint());
    MoveWindowTwips(kMainWindowPlaceTwips);
}

frmQuorvel::~frmQuorvel() = default;

void frmQuorvel::closeEvent(QCloseEvent* event) {
    // The game is unloaded while the window and its controls still exist. The exit call then ends
    // the event loop even if other windows are open.
    if (game)
        game->Unload();
    event->accept();
    QApplication::exit(0);
}

bool frmQuorvel::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it still goes on to the base class, so the frame handles it as
    // usual.
    if (watched == frame1 && event->type() == QEvent::MouseMove && game)
        game->Frame1MouseMove();
    return QMainWindow::eventFilter(watched, event);
}

QString frmQuorvel::ChooseFileToOpen(const QString& filter) {
    if (fileChooser)
        return fileChooser(filter);
    return OpenFileDialog(this, dialogFolder, filter);
}

void frmQuorvel::SetWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}

QPoint frmQuorvel::WindowPlaceTwips() const {
    return Twips(pos());
}

void frmQuorvel::MoveWindowTwips(QPoint place) {
    move(Px(place.x()), Px(place.y()));
}

void frmQuorvel::SetStayOnTop(bool onTop) {
    // Leaving early spares the window being hidden and shown again for nothing.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag re-creates the native window: keep its place.
    const QPoint place = pos();
    // Read before the flag changes, because setWindowFlag hides the window. One that was hidden
    // stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(place);
    if (visible)
        show();
}

void frmQuorvel::ShowAbout(const QString& programFolder) {
    // Made on the first call and kept, so the folder given in later calls has no effect.
    if (!about)
        about = new frmAbout(programFolder, this);
    about->show();
    about->raise();
}

void frmQuorvel::ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, this);
    box.exec();
}

void frmQuorvel::SetPointer(Pointer pointer) {
    // Qt keeps override cursors on a stack. Default empties it, while another shape replaces the
    // top entry if there is one. Hourglass followed by SizeNS thus leaves one entry, not two.
    if (pointer == Pointer::Default) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Shape(pointer)));
    else
        QApplication::setOverrideCursor(QCursor(Shape(pointer)));
}

} // namespace quorvel
