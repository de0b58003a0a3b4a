#include "frmRPrizes.h"

#include "EditorDialogs.h"
#include "files/PrizeLists.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/Twips.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QSize kFormTwips(4785, 6255);
constexpr QRect kNoteTwips(120, 6195, 4575, 420);

// The note on a missing prize file takes a row below the entry boxes.
QSize FormTwips(const PrizeLists& lists) {
    if (!lists.prizeFilePath.isEmpty())
        return kFormTwips;
    return {kFormTwips.width(), kNoteTwips.bottom() + 60};
}

const StackHalfDesign kRaffleDesign{
    "fRaffle",   u"Raffle Prizes"_s, {0, 0, 4695, 3615},     "lblRPlace",
    "cmdRaffle", "cmdRRemove",       {960, 3240, 2775, 255}, &RafflePrizes};

} // namespace

frmRPrizes::frmRPrizes(PrizeLists& edited, FileDialogFolder& dialogFolder, EditorDialogs* given)
    : PrizeListWindow(edited, dialogFolder, nullptr, Qt::Window, given, kRaffleDesign,
                      FormTwips(edited)) {
    setObjectName(u"frmRPrizes"_s);
    setWindowTitle(u"Raffle Prize List"_s);
    if (lists.prizeFilePath.isEmpty())
        AddNoFileNote();
    setFixedSize(sizeHint());
}

// With no prize file the close has nothing to write to; the host must not
// believe the raffle prizes were saved to one.
void frmRPrizes::AddNoFileNote() {
    auto* note = new QLabel(u"No prize file is open: changes are kept in the settings file at "
                            u"exit, not saved to a prize file."_s,
                            Form());
    note->setObjectName(u"lblNoPrizeFile"_s);
    note->setGeometry(Px(kNoteTwips));
    note->setFont(ArialFont(8.25));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
}

void frmRPrizes::Unload() {
    if (prizesChanged && !lists.prizeFilePath.isEmpty())
        SavePrizeFile();
}

} // namespace quorvel
