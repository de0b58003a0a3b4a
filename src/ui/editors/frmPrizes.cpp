/*
 * Adds the prize file to the shared prize window, through a File menu. New and Open first go
 * through OfferToSave, and Unload asks about changes when the window closes. The base class sets
 * prizesChanged as the host edits; it is cleared here once the lists were written, read from a
 * file or emptied.
 */
#include "frmPrizes.h"

#include "EditorDialogs.h"
#include "SaveChangesFirst.h"
#include "files/PrizeLists.h"
#include "prizes/PrizeFileOpening.h"
#include "ui/shared/FileOperationUi.h"

#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QSize kFormTwips(4815, 6255);

const QString kFilter = u"Prize File (*.TXT)|*.txt|All Files (*.*)|*.*"_s;
const QString kSaveQuestion = u"Save changes to Prize file?"_s;

const StackHalfDesign kPlacesDesign{
    "fQuorvel",   u"Quorvel Prizes"_s, {120, 0, 4575, 3615},   "lblPlace",
    "cmdQuorvel", "cmdMGRemove",       {960, 3240, 2775, 240}, &PlacePrizes};

} // namespace

frmPrizes::frmPrizes(PrizeLists& edited, FileDialogFolder& dialogFolder, QWidget* owner,
                     EditorDialogs* given)
    : PrizeListWindow(edited, dialogFolder, owner, Qt::Dialog, given, kPlacesDesign, kFormTwips) {
    setObjectName(u"frmPrizes"_s);
    setWindowTitle(u"Quorvel Prize Lists"_s);
    BuildMenu();
    // Taken after BuildMenu, so the hint includes the menu bar.
    setFixedSize(sizeHint());
}

void frmPrizes::BuildMenu() {
    QMenu* file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    auto addItem = [this, file](const char* name, const QString& text, auto handler) {
        QAction* action = file->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addItem("mnuNew", u"&New"_s, &frmPrizes::NewClick);
    addItem("mnuOpen", u"&Open"_s, &frmPrizes::OpenClick);
    addItem("mnuSave", u"&Save"_s, &frmPrizes::SaveClick);
    addItem("mnuSaveAs", u"Save &As..."_s, &frmPrizes::SaveAsClick);
    file->addSeparator();
    // close runs the base closeEvent, so Exit asks about changes through Unload.
    addItem("mnuExit", u"E&xit"_s, &frmPrizes::close)->setShortcut(QKeySequence(u"Ctrl+X"_s));
}

void frmPrizes::showEvent(QShowEvent* event) {
    // Centres the window on its owner: with the owner's centre at x 500 and its own at 160, the
    // left edge goes to 340.
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    PrizeListWindow::showEvent(event);
}

bool frmPrizes::OfferToSave(const QString& title) {
    return SaveChangesFirst(Dialogs(), prizesChanged, kSaveQuestion, title,
                            [this] { SaveClick(); });
}

void frmPrizes::NewClick() {
    if (!OfferToSave(u"Save Changes"_s))
        return;
    // Emptied before the display is, because ShowClearedLists takes the set button's caption from
    // the count.
    ClearPrizeLists(lists);
    ShowClearedLists();
    prizesChanged = false;
    FocusPrize();
}

void frmPrizes::OpenClick() {
    if (!OfferToSave(u"Save Changes?"_s))
        return;
    const QString path = Dialogs().ChooseFileToOpen(kFilter);
    // An empty path ends the test before anything is read. After a failed open, prizesChanged
    // stays as it was.
    if (path.isEmpty() ||
        RunFileOperation(Dialogs(), [&] { return OpenPrizeFile(lists, path); }).IsError())
        return;
    prizesChanged = false;
    ClearEntryBoxes();
    FocusPrize();
    ShowLists();
}

void frmPrizes::SaveClick() {
    if (lists.prizeFilePath.isEmpty()) {
        SaveAsClick();
        return;
    }
    if (!SavePrizeFile().IsError())
        prizesChanged = false;
    FocusPrize();
}

void frmPrizes::SaveAsClick() {
    FocusPrize();
    const QString path = Dialogs().ChooseFileToSave(lists.prizeFilePath, kFilter);
    if (path.isEmpty())
        return;
    // A failed write keeps the old file as the prize file, and the changes pending.
    const QString previous = std::exchange(lists.prizeFilePath, path);
    // WritePrizeFile gets only the lists, so the new path must be in them before the call.
    if (SavePrizeFile().IsError())
        lists.prizeFilePath = previous;
    else
        prizesChanged = false;
}

// The answer cannot hold the window open: No closes it with the changes left in the lists but not
// written to the file.
void frmPrizes::Unload() {
    if (prizesChanged && Dialogs().AskYesNo(kSaveQuestion, u"Save Changes"_s))
        SaveClick();
}

} // namespace quorvel
