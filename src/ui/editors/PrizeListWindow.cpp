/*
 * Runs a window in which prizes are picked from a master list into a stack of numbered places. The
 * design passed to the constructor gives the names, the positions and the function that finds the
 * stack, so one body of code serves both kinds of stack. Clicks change the shared PrizeLists
 * first, and the widgets are then brought into line with it. Each such change sets prizesChanged,
 * which the derived window reads when it decides about saving. Closing runs the derived Unload,
 * then sends closed.
 */
#include "PrizeListWindow.h"

#include "EditorDialogs.h"
#include "files/PrizeFile.h"
#include "files/PrizeLists.h"
#include "prizes/MasterPrizeList.h"
#include "prizes/PlaceTexts.h"
#include "prizes/PrizeStack.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/Placed.h"
#include "ui/shared/QtDialogs.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The list box keeps itself in alphabetical order, whatever the letter case.
class MasterItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Letter case only breaks ties, so the order does not depend on when an item was added:
    // "apple" comes before "Hat", and "Hat" before "hat" because capital H has the lower code.
    bool operator<(const QListWidgetItem& other) const override {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

QPushButton* AddButton(const char* name, const QString& caption, QRect twips, QWidget* parent) {
    return Placed(new QPushButton(caption, parent), name, twips);
}

QLabel* AddLabel(const char* name, const QString& caption, QRect twips, QWidget* parent) {
    return Placed(new QLabel(caption, parent), name, twips);
}

} // namespace

// Members are initialised in the order the class declares them: ownDialogs must stay ahead of
// dialogs, which may refer to the object it owns. The controls must exist before ShowLists, which
// writes to the labels, the list box and the set button.
PrizeListWindow::PrizeListWindow(PrizeLists& edited, FileDialogFolder& dialogFolder, QWidget* owner,
                                 Qt::WindowType kind, EditorDialogs* given,
                                 const StackHalfDesign& design, QSize formTwips)
    : QMainWindow(owner,
                  kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lists(edited), form(new QWidget(this)),
      ownDialogs(given ? nullptr : std::make_unique<QtEditorDialogs>(this, dialogFolder)),
      dialogs(given ? *given : *ownDialogs), stackOf(design.stackOf) {
    setAttribute(Qt::WA_DeleteOnClose);
    form->setObjectName(u"form"_s);
    form->setFixedSize(Px(formTwips.width()), Px(formTwips.height()));
    form->setFont(WorldsAwayFont(9.75));
    setCentralWidget(form);
    BuildStackHalf(design);
    BuildMasterHalf();
    ClearEntryBoxes();
    ShowLists();
}

// Defined here, where EditorDialogs is a complete type, because the unique_ptr has to delete one.
PrizeListWindow::~PrizeListWindow() = default;

void PrizeListWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FocusPrize();
}

// Unload comes first, so a save made there is finished before a receiver of closed runs. The close
// is accepted whatever Unload did.
void PrizeListWindow::closeEvent(QCloseEvent* event) {
    Unload();
    emit closed();
    event->accept();
}

void PrizeListWindow::BuildStackHalf(const StackHalfDesign& design) {
    auto* frame =
        Placed(new QGroupBox(design.frameTitle, form), design.frameName, design.frameTwips);
    for (int place = 1; place <= kMaxPlaces; ++place) {
        const QByteArray name = design.placeLabelName + "_"_ba + QByteArray::number(place);
        // Rows are 240 twips apart: place 1 lies at 360 and place 10 at 360 + 240 * 9 = 2520,
        // which ends above the set button at 2880.
        QLabel* label = AddLabel(name.constData(), OrdinalText(place),
                                 {120, 360 + 240 * (place - 1), 4335, 255}, frame);
        label->setFont(ArialFont(8.25));
        placeLabels[place] = label;
    }
    setButton = AddButton(design.setButtonName, NextPlaceCaption(0), {960, 2880, 2775, 255}, frame);
    auto* removeLast =
        AddButton(design.removeButtonName, u"Remove"_s, design.removeButtonTwips, frame);
    connect(setButton, &QPushButton::clicked, this, &PrizeListWindow::SetClick);
    connect(removeLast, &QPushButton::clicked, this, &PrizeListWindow::RemoveLastClick);
}

void PrizeListWindow::BuildMasterHalf() {
    lstMaster = Placed(new QListWidget(form), "lstMaster", {120, 3720, 4575, 1260});
    lstMaster->setToolTip(u"Master Prize List"_s);
    lstMaster->setCursor(Qt::ArrowCursor);
    lstMaster->setSortingEnabled(true);
    auto* add = AddButton("cmdAdd", u"Add Prize"_s, {720, 5040, 1215, 375}, form);
    auto* remove = AddButton("cmdRemove", u"Remove"_s, {2880, 5040, 1215, 375}, form);
    AddLabel("lblPrize", u"Prize"_s, {120, 5520, 2175, 255}, form)->setAlignment(Qt::AlignCenter);
    AddLabel("lblDonor", u"Donor"_s, {2520, 5520, 2175, 255}, form)->setAlignment(Qt::AlignCenter);
    txtPrize = Placed(new QLineEdit(form), "txtPrize", {120, 5760, 2175, 375});
    txtDonor = Placed(new QLineEdit(form), "txtDonor", {2520, 5760, 2175, 375});
    connect(add, &QPushButton::clicked, this, &PrizeListWindow::AddClick);
    connect(remove, &QPushButton::clicked, this, &PrizeListWindow::RemoveClick);
    connect(txtPrize, &QLineEdit::returnPressed, this, &PrizeListWindow::AddClick);
    connect(txtDonor, &QLineEdit::returnPressed, this, &PrizeListWindow::AddClick);
}

// Fetched anew at each use, as the count changes with SetNextPrize and RemoveLastPrize.
PrizeTable PrizeListWindow::Stack() const {
    return stackOf(lists);
}

void PrizeListWindow::ShowLists() {
    lstMaster->clear();
    for (const PrizeEntry& entry : MasterPrizes(lists).Used())
        lstMaster->addItem(new MasterItem(entry.prize));
    for (int place = 1; place <= kMaxPlaces; ++place)
        ShowPlace(place);
    ShowSetCaption();
}

// The lists must be emptied before this call: the labels are written without looking at the stack,
// but the set button's caption still comes from its count.
void PrizeListWindow::ShowClearedLists() {
    lstMaster->clear();
    for (int place = 1; place <= kMaxPlaces; ++place) {
        placeLabels[place]->setText(OrdinalPrefix(place));
        placeLabels[place]->setToolTip(NotSetTooltip(place));
    }
    ShowSetCaption();
}

void PrizeListWindow::ClearEntryBoxes() {
    txtPrize->clear();
    txtDonor->clear();
}

// prizesChanged is left alone; a caller that stays open clears it when the outcome is no error.
FileOutcome PrizeListWindow::SavePrizeFile() {
    return RunFileOperation(dialogs, [this] { return WritePrizeFile(lists); });
}

void PrizeListWindow::FocusPrize() {
    txtPrize->setFocus();
}

// A place past the count shows its bare ordinal and keeps its tooltip.
void PrizeListWindow::ShowPlace(int place) {
    const PrizeTable stack = Stack();
    QLabel* label = placeLabels[place];
    if (place > stack.count) {
        label->setText(OrdinalText(place));
        return;
    }
    const QString text = FilledPlaceText(place, stack.entries[place]);
    label->setText(text);
    label->setToolTip(text);
}

void PrizeListWindow::ShowSetCaption() {
    setButton->setText(NextPlaceCaption(Stack().count));
}

// Goes by the selection and not by the current item, since a list box can have a current item that
// is not selected.
QListWidgetItem* PrizeListWindow::SelectedItem() const {
    const QList<QListWidgetItem*> selected = lstMaster->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void PrizeListWindow::AddClick() {
    const PrizeEntry entry{txtPrize->text(), txtDonor->text()};
    switch (AddMasterPrize(MasterPrizes(lists), entry)) {
    case AddOutcome::Added:
        lstMaster->addItem(new MasterItem(entry.prize));
        prizesChanged = true;
        break;
    case AddOutcome::MissingText:
        dialogs.ShowMessage(u"Must have both Prize AND Donor."_s, u"Prize and Donor Required"_s);
        break;
    case AddOutcome::ListFull:
        dialogs.ShowMessage(u"Prize list is full!\r\nRemove prizes before adding more."_s,
                            u"Prize List Full"_s);
        break;
    case AddOutcome::UnreadableText:
        // The host corrects the texts, so both boxes keep them.
        dialogs.ShowMessage(u"A prize or donor cannot hold a double quote (\") or a line "
                            u"break.\r\nPlease correct it and add it again."_s,
                            u"Prize Not Added"_s);
        FocusPrize();
        return;
    }
    // Reached after Added, MissingText and ListFull. Only the prize box is emptied, so the donor
    // can serve for the next prize.
    txtPrize->clear();
    FocusPrize();
}

void PrizeListWindow::RemoveClick() {
    QListWidgetItem* item = SelectedItem();
    if (item && RemoveMasterPrize(MasterPrizes(lists), item->text())) {
        // Deleting the item also takes it out of the list box, so its text has to be read before
        // this.
        delete item;
        // Another item must not become the target of the next Remove by itself.
        lstMaster->clearSelection();
        lstMaster->setCurrentItem(nullptr);
        prizesChanged = true;
    }
    FocusPrize();
}

void PrizeListWindow::SetClick() {
    if (Stack().IsFull()) {
        dialogs.ShowMessage(u"Remove prize from list before adding."_s, u"Prize List is Full"_s);
    } else if (const QListWidgetItem* item = SelectedItem();
               item && SetNextPrize(Stack(), MasterPrizes(lists), item->text())) {
        prizesChanged = true;
        // The stack is read again, so with three places set before, the count is now 4 and label 4
        // is the one redrawn.
        ShowPlace(Stack().count);
        ShowSetCaption();
    }
    FocusPrize();
}

void PrizeListWindow::RemoveLastClick() {
    // Taken before the removal: with four prizes the stack drops to three, and ShowPlace(4) then
    // finds 4 > 3 and puts back the bare ordinal. When RemoveLastPrize returns false, the labels,
    // the caption and prizesChanged stay as they are.
    const int place = Stack().count;
    if (RemoveLastPrize(Stack())) {
        prizesChanged = true;
        ShowPlace(place);
        ShowSetCaption();
    }
    FocusPrize();
}

} // namespace quorvel
