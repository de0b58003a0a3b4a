// The main window's controls as the game sets them.
#include "frmQuorvel.h"

#include "MainControls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

// The new state is written straight to the button and not to heldButtons, so during a hold a later
// release overwrites it with the state noted when the hold began.
void frmQuorvel::SetButtonEnabled(Button button, bool enabled) {
    panel.buttons.at(button)->setEnabled(enabled);
}

// Command2 only holds the focus, and is not a game button.
void frmQuorvel::HoldGameButtons(bool hold) {
    // Holds and releases must come in pairs. A second hold in a row would note the buttons as
    // already disabled, and the release would then leave them all disabled.
    for (auto& [id, button] : panel.buttons) {
        if (id == Button::Command2)
            continue;
        if (hold)
            heldButtons[id] = button->isEnabled();
        // With Ask enabled and Next disabled, a hold disables both; the release enables Ask again
        // and leaves Next disabled, as each was before.
        button->setEnabled(!hold && heldButtons[id]);
    }
}

void frmQuorvel::SetButtonCaption(Button button, const QString& caption) {
    panel.buttons.at(button)->setText(caption);
}

void frmQuorvel::SetButtonToolTip(Button button, const QString& toolTip) {
    panel.buttons.at(button)->setToolTip(toolTip);
}

// Texts go through SetText rather than straight into the controls, so the banner and the question
// are fitted again to the design's wording.
void frmQuorvel::RestoreDesign() {
    for (const ButtonDesign& design : kMainButtons) {
        QPushButton* button = panel.buttons.at(design.id);
        button->setText(ShownCaption(design));
        button->setToolTip(design.toolTip.toString());
        button->setEnabled(design.enabled);
    }
    for (const TextDesign& design : kMainTexts)
        SetText(design.id, design.text.toString());
}

// The banner and the question are fitted after their new text is in, since the fit depends on what
// they now hold.
void frmQuorvel::SetText(TextBox box, const QString& text) {
    switch (box) {
    case TextBox::Text3:
        // The start of a cut text reads best.
        panel.text3->setText(text);
        panel.text3->setCursorPosition(0);
        ShowBannerWhole(panel);
        break;
    case TextBox::Text1:
        panel.text1->setPlainText(text);
        ShowQuestionWhole(panel);
        break;
    case TextBox::Seconds:
        panel.lblSeconds->setText(text);
        break;
    case TextBox::MacroGuide:
        panel.txtMacroGuide->setText(text);
        break;
    case TextBox::Players:
        panel.lblPlayers->setText(text);
        break;
    case TextBox::Answers:
        panel.lblAnswers->setText(text);
        break;
    }
}

// Line breaks in Text1 come back as a single \n, whatever kind they were set with, so a text set
// with \r\n does not compare equal when read back.
QString frmQuorvel::Text(TextBox box) const {
    switch (box) {
    case TextBox::Text3:
        return panel.text3->text();
    case TextBox::Text1:
        return panel.text1->toPlainText();
    case TextBox::Seconds:
        return panel.lblSeconds->text();
    case TextBox::MacroGuide:
        return panel.txtMacroGuide->text();
    case TextBox::Players:
        return panel.lblPlayers->text();
    case TextBox::Answers:
        return panel.lblAnswers->text();
    }
    // Reached when box holds none of the listed values. With no default case, the compiler can
    // warn when a new TextBox is left out.
    return {};
}

void frmQuorvel::SetMenuEnabled(Menu menu, bool enabled) {
    panel.menus.at(menu)->setEnabled(enabled);
}

// Setting the mark from code does not emit triggered, the signal ConnectMenus listens to, so the
// game can set it without running its own click handler.
void frmQuorvel::SetMenuChecked(Menu menu, bool checked) {
    panel.menus.at(menu)->setChecked(checked);
}

void frmQuorvel::SetMacroButtonsEnabled(bool enabled) {
    for (QPushButton* button : panel.macroButtons)
        button->setEnabled(enabled);
}

// A disabled button cannot take the focus, which is why HoldGameButtons passes Command2 over.
void frmQuorvel::FocusHolder() {
    panel.buttons.at(Button::Command2)->setFocus();
}

void frmQuorvel::ClearPlayerList() {
    panel.list1->clear();
}

void frmQuorvel::AddPlayerLine(const QString& line) {
    panel.list1->addItem(line);
}

// The selection does not pass on to the next line, so a second Delete Player
// cannot take out a player the host did not pick.
void frmQuorvel::RemovePlayerLine(int line) {
    // takeItem hands the item over to the caller, so it must be deleted here. For a line out of
    // range it gives null, and the delete does nothing.
    delete panel.list1->takeItem(line);
    panel.list1->setCurrentRow(-1);
    panel.list1->clearSelection();
}

// Asks for the selection and not the current row, which can stand on a line that is not selected.
// Gives -1 when nothing is selected.
int frmQuorvel::SelectedPlayerLine() const {
    const QList<QListWidgetItem*> selected = panel.list1->selectedItems();
    return selected.isEmpty() ? -1 : panel.list1->row(selected.first());
}

} // namespace quorvel
