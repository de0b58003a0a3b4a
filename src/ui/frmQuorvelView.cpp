// The main window's controls as the game sets them.
#include "frmQuorvel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

// The button must have been built: at() throws std::out_of_range for an unknown id instead of
// adding an empty entry.
void frmQuorvel::SetButtonEnabled(Button button, bool enabled) {
    buttons.at(button)->setEnabled(enabled);
}

// Command2 only holds the focus, and is not a game button.
void frmQuorvel::HoldGameButtons(bool hold) {
    // Holding notes each button's state and then disables it; releasing puts the noted state back.
    // If Ask was enabled and Next was not, only Ask comes back enabled. Holds and releases should
    // alternate, as a second hold would note the disabled states.
    for (auto& [id, button] : buttons) {
        if (id == Button::Command2)
            continue;
        if (hold)
            heldButtons[id] = button->isEnabled();
        button->setEnabled(!hold && heldButtons[id]);
    }
}

void frmQuorvel::SetButtonCaption(Button button, const QString& caption) {
    buttons.at(button)->setText(caption);
}

void frmQuorvel::SetButtonToolTip(Button button, const QString& toolTip) {
    buttons.at(button)->setToolTip(toolTip);
}

void frmQuorvel::SetText(TextBox box, const QString& text) {
    switch (box) {
    case TextBox::Text3:
        text3->setText(text);
        break;
    case TextBox::Text1:
        // Replaces the whole text and also clears the undo history.
        text1->setPlainText(text);
        break;
    case TextBox::Seconds:
        lblSeconds->setText(text);
        break;
    case TextBox::MacroGuide:
        txtMacroGuide->setText(text);
        break;
    case TextBox::Players:
        lblPlayers->setText(text);
        break;
    case TextBox::Answers:
        lblAnswers->setText(text);
        break;
    }
}

QString frmQuorvel::Text(TextBox box) const {
    switch (box) {
    case TextBox::Text3:
        return text3->text();
    case TextBox::Text1:
        return text1->toPlainText();
    case TextBox::Seconds:
        return lblSeconds->text();
    case TextBox::MacroGuide:
        return txtMacroGuide->text();
    case TextBox::Players:
        return lblPlayers->text();
    case TextBox::Answers:
        return lblAnswers->text();
    }
    // Reached only for a value outside the enum; it gives an empty string.
    return {};
}

void frmQuorvel::SetMenuEnabled(Menu menu, bool enabled) {
    menus.at(menu)->setEnabled(enabled);
}

void frmQuorvel::SetMenuChecked(Menu menu, bool checked) {
    // setChecked does not emit triggered, so a mark set by the game does not run the item's click
    // handler.
    menus.at(menu)->setChecked(checked);
}

void frmQuorvel::SetMacroButtonsEnabled(bool enabled) {
    for (QPushButton* button : macroButtons)
        button->setEnabled(enabled);
}

void frmQuorvel::FocusHolder() {
    buttons.at(Button::Command2)->setFocus();
}

void frmQuorvel::ClearPlayerList() {
    list1->clear();
}

void frmQuorvel::AddPlayerLine(const QString& line) {
    // Lines are added at the end, so a line's number is its place in the order of adding, from 0,
    // less the lines removed before it.
    list1->addItem(line);
}

// The selection does not pass on to the next line, so a second Delete Player
// cannot take out a player the host did not pick.
void frmQuorvel::RemovePlayerLine(int line) {
    // takeItem hands the item over to the caller, who must delete it. A row out of range gives
    // null, and deleting that does nothing.
    delete list1->takeItem(line);
    list1->setCurrentRow(-1);
    list1->clearSelection();
}

int frmQuorvel::SelectedPlayerLine() const {
    // Asks for the selection and not the current row, since a list can have a current row with
    // nothing selected. The number returned fits RemovePlayerLine.
    const QList<QListWidgetItem*> selected = list1->selectedItems();
    return selected.isEmpty() ? -1 : list1->row(selected.first());
}

} // namespace quorvel
