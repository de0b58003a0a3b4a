/*
 * Takes the place of the main window in tests of the game logic, with no widgets behind it. Each
 * setter writes into a public field that the test reads afterwards, and each question the logic
 * asks is answered from a field or queue that the test filled beforehand. Construction puts in the
 * design's values, so a test sees a change against the state in which a window starts. File
 * operations go through the shared free functions with this view as their target, so their
 * messages and pointers end up in the same records.
 */
#pragma once

#include "ui/main/MainControls.h"
#include "ui/shared/FileOperationUi.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

// A main window that records what the game logic sets, and answers the
// open-file dialog and the Yes/No questions from queues.
class RecordingView : public quorvel::MainView {
public:
    QMap<quorvel::Button, bool> enabled;
    QMap<quorvel::Button, bool> heldButtons;
    QMap<quorvel::Button, QString> captions;
    QMap<quorvel::Button, QString> toolTips;
    QMap<quorvel::TextBox, QString> texts;
    QMap<quorvel::Menu, bool> menuEnabled;
    QMap<quorvel::Menu, bool> menuChecked;
    bool macroButtonsEnabled = true;
    int focusMoves = 0;
    QStringList playerLines;
    // -1 means that no line is selected. The class itself sets no other value, so a test writes
    // the selection here before it runs logic that asks for it.
    int selectedLine = -1;
    QStringList filesToOpen;
    QStringList dialogFilters;
    QString caption;
    QPoint placeTwips = quorvel::kMainWindowPlaceTwips;
    bool onTop = false;
    int aboutShown = 0;
    QList<quorvel::Editor> editorsOpened;
    QString aboutFolder;
    QList<QPair<QString, QString>> messages; // text, title
    QStringList questions;                   // "title|text"
    // The host's answers, in turn; Yes once they run out.
    QList<bool> answers;
    QList<quorvel::Pointer> pointers;
    int boardRefreshes = 0;
    bool boardCommandsEnabled = true;

    // As the window stands before its load step.
    RecordingView() {
        // The menus are filled here and not in RestoreDesign, so a later RestoreDesign brings back
        // buttons and texts but leaves the menus as the logic last set them.
        RestoreDesign();
        for (const quorvel::MenuDesign& menu : quorvel::kMainMenus) {
            menuEnabled[menu.id] = menu.enabled;
            menuChecked[menu.id] = menu.checked;
        }
    }

    void RestoreDesign() override {
        for (const quorvel::ButtonDesign& button : quorvel::kMainButtons) {
            enabled[button.id] = button.enabled;
            captions[button.id] = button.caption.toString();
            toolTips[button.id] = button.toolTip.toString();
        }
        for (const quorvel::TextDesign& box : quorvel::kMainTexts)
            texts[box.id] = box.text.toString();
    }

    void SetButtonEnabled(quorvel::Button button, bool on) override { enabled[button] = on; }
    void HoldGameButtons(bool hold) override {
        if (hold) {
            // Hold and release come in pairs: the hold saves the whole map before it shuts the
            // buttons, so a second hold before the release would save the state with all of them
            // off.
            heldButtons = enabled;
            for (bool& on : enabled)
                on = false;
        } else {
            // The saved map replaces the current one whole, so a SetButtonEnabled made during the
            // hold is gone after it.
            enabled = heldButtons;
        }
    }
    void SetButtonCaption(quorvel::Button button, const QString& text) override {
        captions[button] = text;
    }
    void SetButtonToolTip(quorvel::Button button, const QString& text) override {
        toolTips[button] = text;
    }
    void SetText(quorvel::TextBox box, const QString& text) override { texts[box] = text; }
    void SetMenuEnabled(quorvel::Menu menu, bool on) override { menuEnabled[menu] = on; }
    void SetMenuChecked(quorvel::Menu menu, bool on) override { menuChecked[menu] = on; }
    void SetMacroButtonsEnabled(bool on) override { macroButtonsEnabled = on; }
    void FocusHolder() override { ++focusMoves; }
    // Refilling the list box takes its selection away.
    void ClearPlayerList() override {
        playerLines.clear();
        selectedLine = -1;
    }
    void AddPlayerLine(const QString& line) override { playerLines << line; }
    void RemovePlayerLine(int line) override {
        playerLines.removeAt(line);
        selectedLine = -1;
    }
    int SelectedPlayerLine() const override { return selectedLine; }
    QString ChooseFileToOpen(const QString& filter) override {
        // The filter is kept even when the queue is empty and the answer is an empty string, so a
        // test can count the dialogs asked for.
        dialogFilters << filter;
        return filesToOpen.isEmpty() ? QString() : filesToOpen.takeFirst();
    }
    bool AskYesNo(const QString& text, const QString& title) override {
        questions << title + u'|' + text;
        // The emptiness check comes first because takeFirst needs a list with something in it.
        // With answers {false}, the first question gets No and the second Yes.
        return answers.isEmpty() || answers.takeFirst();
    }
    void SetWindowCaption(const QString& text) override { caption = text; }
    QPoint WindowPlaceTwips() const override { return placeTwips; }
    void MoveWindowTwips(QPoint place) override { placeTwips = place; }
    void SetStayOnTop(bool on) override { onTop = on; }
    void ShowAbout(const QString& programFolder) override {
        ++aboutShown;
        aboutFolder = programFolder;
    }
    void OpenEditor(quorvel::Editor editor) override { editorsOpened << editor; }
    void RefreshAnswersBoard() override { ++boardRefreshes; }
    void SetBoardCommandsEnabled(bool on) override { boardCommandsEnabled = on; }
    void ShowMessage(const QString& text, const QString& title) override {
        messages.append({text, title});
    }
    void SetPointer(quorvel::Pointer pointer) override { pointers << pointer; }
    // As the windows show them, into the boxes and pointers above.
    quorvel::FileOutcome
    RunFileOperation(const std::function<quorvel::FileOutcome()>& operation) override {
        // The namespace is spelled out because the bare name would find this member and not the
        // free function.
        return quorvel::RunFileOperation(*this, operation);
    }
    void ShowFileFailure(const quorvel::FileOutcome& outcome) override {
        quorvel::ShowFileFailure(*this, outcome);
    }
};
