/*
 * Lets the host edit the raffle prizes in a window of its own. The list handling is left to a
 * PrizeListEditor set up with the raffle design, while this window decides its size, the note
 * about a missing prize file, and the saving. Changes are written to the prize file on closing,
 * provided there are any and a file is open. The lists are shared by reference and must outlive
 * the window.
 */
#include "frmRPrizes.h"

#include "EditorDialogs.h"
#include "Fonts.h"
#include "PrizeListEditor.h"
#include "Twips.h"
#include "files/PrizeFile.h"
#include "files/PrizeLists.h"

#include <QCloseEvent>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QSize kFormTwips(4785, 6255);
constexpr QRect kNoteTwips(120, 6195, 4575, 420);

const StackHalfDesign kRaffleDesign{
    "fRaffle",   u"Raffle Prizes"_s, {0, 0, 4695, 3615},     "lblRPlace",
    "cmdRaffle", "cmdRRemove",       {960, 3240, 2775, 255}, &RafflePrizes};

} // namespace

// There is no parent to own the window; it deletes itself on closing.
frmRPrizes::frmRPrizes(PrizeLists& lists, EditorDialogs* given)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      lists(lists) {
    setObjectName(u"frmRPrizes"_s);
    setWindowTitle(u"Raffle Prize List"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WorldsAwayFont(9.75));
    editor = new PrizeListEditor(lists, given, kRaffleDesign, this);
    QSize form = kFormTwips;
    // Decided once, at opening: a path set later does not remove the note.
    if (lists.prizeFilePath.isEmpty()) {
        AddNoFileNote();
        // QRect::bottom() is top + height - 1, here 6614, so the form grows from 6255 to 6674
        // twips.
        form.rheight() = kNoteTwips.bottom() + 60;
    }
    setFixedSize(Px(form.width()), Px(form.height()));
    editor->ClearEntryBoxes();
    editor->ShowLists();
}

frmRPrizes::~frmRPrizes() = default;

// With no prize file the close has nothing to write to; the host must not
// believe the raffle prizes were saved to one.
void frmRPrizes::AddNoFileNote() {
    auto* note = new QLabel(u"No prize file is open: changes are kept in the settings file at "
                            u"exit, not saved to a prize file."_s,
                            this);
    note->setObjectName(u"lblNoPrizeFile"_s);
    note->setGeometry(Px(kNoteTwips));
    note->setFont(ArialFont(8.25));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
}

void frmRPrizes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    editor->FocusPrize();
}

void frmRPrizes::closeEvent(QCloseEvent* event) {
    if (editor->prizesChanged && !lists.prizeFilePath.isEmpty())
        WritePrizeFile(lists, editor->Dialogs());
    // Deletion follows only after this handler, so receivers of closed() still find the window
    // whole.
    emit closed();
    event->accept();
}

} // namespace quorvel
