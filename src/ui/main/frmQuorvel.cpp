/*
 * Builds the host's main window and carries out part of the MainView interface on it. The
 * constructor makes the controls, menus and status line; from then on eventFilter lays the panel
 * out when the form is resized and turns mouse moves into changes of the macro guide. An editor
 * takes this window's place until it closes, while the About box and the answers board are made on
 * first use and kept. Closing asks the game first, then unloads and ends the program.
 */
#include "frmQuorvel.h"

#include "MainControls.h"
#include "WindowSize.h"
#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "macros/MacroButtons.h"
#include "ui/board/frmAnswersBoard.h"
#include "ui/editors/frmMacro.h"
#include "ui/editors/frmPrizes.h"
#include "ui/editors/frmRPrizes.h"
#include "ui/editors/frmSubs.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/QtDialogs.h"
#include "ui/shared/Twips.h"
#include "ui/shared/frmAbout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace quorvel {
namespace {

// The main window comes back as the editor closes, before the editor is
// hidden, so the program never stands without a visible window.
template <class EditorWindow> void ShowInstead(QWidget* mainWindow, EditorWindow* editor) {
    // Connected before the swap, so closing the editor brings the main window back. The editor is
    // shown before the main window hides, for the same reason as on the way back.
    QObject::connect(editor, &EditorWindow::closed, mainWindow, &QWidget::show);
    editor->show();
    mainWindow->hide();
}

} // namespace

frmQuorvel::frmQuorvel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmQuorvel"));
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setMinimumSize(Px(kMainFormTwips));
    form->setFont(ArialFont(8.25));
    setCentralWidget(form);
    BuildPanelControls(panel, form, this);
    BuildPanelMenus(panel, menuBar());
    BuildStatusLine(panel, statusBar());
    // Watched only now that the controls exist: a resize runs FitPanelControls, which uses the
    // text boxes, the list and the bottom buttons.
    form->installEventFilter(this);
    // Needs the central widget and the filled menu bar, and comes before the resize so that the
    // smallest size already counts the menus and the title.
    FitWholeWidth(*this);
    resize(minimumSizeHint());
    MoveWindowTwips(kMainWindowPlaceTwips);
}

frmQuorvel::~frmQuorvel() = default;

// The close button and Alt+F4 ask as File > Exit does.
void frmQuorvel::closeEvent(QCloseEvent* event) {
    // A refusal keeps the window open with nothing unloaded. With no game attached there is nobody
    // to ask, and Unload does nothing.
    if (game && !game->ExitAllowed()) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
    EndProgram();
}

bool frmQuorvel::eventFilter(QObject* watched, QEvent* event) {
    // The size comes from the event and is that of the form, without the menu bar and the status
    // line.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FitPanelControls(panel, static_cast<QResizeEvent*>(event)->size());
    // A move over a button reaches the frame too, once the button is done with it.
    if (watched == panel.frame1 && event->type() == QEvent::MouseMove &&
        !panel.frame1->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        Frame1MouseMove();
    // macros stays null until AttachMacros, which also puts this filter on the buttons.
    if (event->type() == QEvent::MouseMove && macros) {
        // A watched object that is no macro button gives -1 and is passed over. The list counts
        // from 0 and the handlers from 1, so the button at place 0 is reported as 1.
        if (const qsizetype index = panel.macroButtons.indexOf(qobject_cast<QPushButton*>(watched));
            index >= 0)
            macros->Command1MouseMove(int(index) + 1);
    }
    return QMainWindow::eventFilter(watched, event);
}

QString frmQuorvel::ChooseFileToOpen(const QString& filter) {
    if (fileChooser)
        return fileChooser(filter);
    return OpenQuestionFileDialog(this, dialogFolders, filter);
}

void frmQuorvel::SetWindowCaption(const QString& caption) {
    setWindowTitle(caption);
    // A longer title may need a wider window, so the least width is worked out again with each
    // caption.
    FitWholeWidth(*this);
}

QPoint frmQuorvel::WindowPlaceTwips() const {
    return Twips(pos());
}

void frmQuorvel::MoveWindowTwips(QPoint place) {
    move(Px(place.x()), Px(place.y()));
}

void frmQuorvel::SetStayOnTop(bool onTop) {
    // Without a change there is no need to re-create the window, which would make it flicker.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag re-creates the native window: keep its place.
    const QPoint place = pos();
    // Read before the flag changes, because setWindowFlag hides the window; a window that was
    // hidden stays so.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(place);
    if (visible)
        show();
}

void frmQuorvel::ShowAbout(const QString& programFolder) {
    if (!about)
        about = new frmAbout(programFolder, this);
    about->show();
    about->raise();
}

void frmQuorvel::OpenEditor(Editor editor) {
    switch (editor) {
    case Editor::Macros:
        // A new editor is made for each opening, on the game's current state, so game must be set
        // before this runs.
        ShowInstead(this, new frmMacro(game->State(), dialogFolders.editors, this));
        break;
    case Editor::Substitutions:
        ShowInstead(this,
                    new frmSubs(game->State(), game->ProgramFolder(), dialogFolders.editors, this));
        break;
    case Editor::Prizes:
        ShowInstead(this, new frmPrizes(game->State(), dialogFolders.editors, this));
        break;
    case Editor::RafflePrizes:
        ShowInstead(this, new frmRPrizes(game->State(), dialogFolders.editors));
        break;
    }
}

void frmQuorvel::ShowAnswersBoard() {
    if (!answersBoard) {
        // Placed only when first made, so a board the host has moved stays where it was put.
        answersBoard = new frmAnswersBoard(*game, this);
        answersBoard->PlaceBeside(*this);
    }
    // A new board learns here what SetBoardCommandsEnabled was last told before the board existed.
    answersBoard->SetCommandsEnabled(boardCommandsEnabled);
    answersBoard->Refresh();
    answersBoard->show();
    answersBoard->raise();
}

void frmQuorvel::RefreshAnswersBoard() {
    if (answersBoard)
        answersBoard->Refresh();
}

void frmQuorvel::SetBoardCommandsEnabled(bool enabled) {
    boardCommandsEnabled = enabled;
    if (answersBoard)
        answersBoard->SetCommandsEnabled(enabled);
}

void frmQuorvel::ShowMessage(const QString& text, const QString& title) {
    ShowOkBox(this, text, title);
}

// Yes ends something here: a game, the program, a player's part in the game.
bool frmQuorvel::AskYesNo(const QString& text, const QString& title) {
    return AskYesNoBox(this, text, title, Answer::No);
}

void frmQuorvel::SetPointer(Pointer pointer) {
    SetScreenPointer(pointer);
}

FileOutcome frmQuorvel::RunFileOperation(const std::function<FileOutcome()>& operation) {
    // The qualifier picks the free function; the bare name would find this member instead.
    return quorvel::RunFileOperation(*this, operation);
}

void frmQuorvel::ShowFileFailure(const FileOutcome& outcome) {
    quorvel::ShowFileFailure(*this, outcome);
}

} // namespace quorvel
