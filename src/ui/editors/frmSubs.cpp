/*
 * Lets the host edit the macro table's substitution texts in a small fixed window, one labelled
 * row for each slot from %sub0% upwards. The constructor fills the boxes from the table and
 * connects each to its own slot, so an edit lands in the shared table at once and sets
 * subsChanged. Closing is the one point where the macro file is written. The table is held by
 * reference and must outlive the window.
 */
#include "frmSubs.h"

#include "EditorBoxes.h"
#include "GlyphKeys.h"
#include "files/MacroFile.h"
#include "files/MacroTable.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/QtDialogs.h"
#include "ui/shared/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QColor kLightBlue(192, 192, 255);

constexpr int kFormWidthTwips = 7455;
// Gives 3960 twips. With ten rows the last starts at 360 + 357 * 9 = 3573 and ends at 3918, just
// inside the form.
constexpr int kFormHeightTwips = 4290 - 330;
constexpr int kFirstRowTwips = 360;
constexpr int kRowPitchTwips = 357;

} // namespace

// ownDialogs is declared before dialogs, so it is already built when dialogs binds to it. Given
// dialogs leave ownDialogs null and stay the caller's to keep alive.
frmSubs::frmSubs(MacroTable& macroTable, const QString& folder, FileDialogFolder& dialogFolder,
                 QWidget* owner, EditorDialogs* editorDialogs)
    : QWidget(owner, kFixedWindow), table(macroTable), programFolder(folder),
      ownDialogs(editorDialogs ? nullptr : std::make_unique<QtEditorDialogs>(this, dialogFolder)),
      dialogs(editorDialogs ? *editorDialogs : *ownDialogs) {
    setObjectName(u"frmSubs"_s);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Macro Substitutions"_s);
    setFixedSize(Px(kFormWidthTwips), Px(kFormHeightTwips));
    setFont(WorldsAwayFont(9.75));
    PaintWindow(this, kLightBlue);

    AddCentredLabel(u"At this Code"_s, {120, 60, 1440, 285}, this);
    AddCentredLabel(u"Substitute this text"_s, {1680, 60, 5655, 285}, this);
    for (int slot = 0; slot < kSubstitutionCount; ++slot) {
        const int top = kFirstRowTwips + kRowPitchTwips * slot;
        const QString code = u"%sub"_s + QString::number(slot) + u'%';
        AddCentredLabel(code, {120, top, 1440, 345}, this)
            ->setObjectName(u"Label3_"_s + QString::number(slot));
        // The starting text goes in before textChanged is connected, so filling the boxes does not
        // count as a change.
        auto* box = new QLineEdit(table.substitutions[slot], this);
        box->setObjectName(u"txtSub_"_s + QString::number(slot));
        box->setGeometry(Px(QRect{1680, top, 5655, 345}));
        AddGlyphKeys(box);
        connect(box, &QLineEdit::textChanged, this, [this, slot, box] {
            table.substitutions[slot] = BoxText(box);
            subsChanged = true;
        });
        txtSub[slot] = box;
    }
}

frmSubs::~frmSubs() = default;

void frmSubs::closeEvent(QCloseEvent* event) {
    // The flag stays set even when the host types the old text back, so that close writes the file
    // too.
    if (subsChanged) {
        if (table.macroFilePath.isEmpty())
            table.macroFilePath = UntitledMacroFilePath(programFolder);
        RunFileOperation(dialogs, [this] { return WriteMacroFile(table); });
    }
    event->accept();
    emit closed();
}

} // namespace quorvel
