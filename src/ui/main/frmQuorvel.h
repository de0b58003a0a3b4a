#pragma once

#include "MainPanel.h"
#include "StatusNotes.h"
#include "game/host/MainView.h"
#include "ui/shared/FileDialogs.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QLabel;

namespace quorvel {

class GameHost;
class MacroButtons;
enum class UnloadStage;
class frmAbout;
class frmAnswersBoard;

// The host's control panel: a tall, narrow window beside the chat client.
class frmQuorvel : public QMainWindow, public MainView {
    Q_OBJECT
public:
    explicit frmQuorvel(QWidget* parent = nullptr);
    ~frmQuorvel() override;

    // Connects the controls to the game's handlers.
    void Attach(GameHost& game);
    // Connects the 40 macro buttons to their handlers.
    void AttachMacros(MacroButtons& handlers);
    // A menu item that a part beside the game handles (File > Import Game
    // Logs..., File > Connect to IRC..., View > Standings, View > Players'
    // Page..., Options > League Server...): it runs
    // `run` while `context` lives.
    void OnMenuItem(Menu item, const QObject& context, std::function<void()> run);
    // The lines under the panel that those parts keep up to date.
    StatusNotes& Notes() { return notes; }

    // Tests answer the open-file dialog themselves.
    using FileChooser = std::function<QString(const QString& filter)>;
    void SetFileChooser(FileChooser chooser) { fileChooser = std::move(chooser); }
    // Where Load's, the editors' and Export CSV's file dialogs open.
    DialogFolders& Folders() { return dialogFolders; }

    // File > Exit shows the hourglass over the unload step; the caller ends
    // the program afterwards. False when the host would rather go on.
    bool ExitClick();
    // Ends the program after the unload step; tests see it instead.
    void SetProgramEnd(std::function<void()> end) { programEnd = std::move(end); }
    void EndProgram();
    // The unload step, its progress shown by the mouse pointer.
    void Unload();
    void Frame1MouseMove();
    // View > Answers Board: opens beside this window and leaves it in view.
    void ShowAnswersBoard();
    // What a text box or label shows.
    QString Text(TextBox box) const;

    void SetButtonEnabled(Button button, bool enabled) override;
    void SetButtonCaption(Button button, const QString& caption) override;
    void SetButtonToolTip(Button button, const QString& toolTip) override;
    void SetText(TextBox box, const QString& text) override;
    void SetMenuEnabled(Menu menu, bool enabled) override;
    void SetMenuChecked(Menu menu, bool checked) override;
    void SetMacroButtonsEnabled(bool enabled) override;
    void HoldGameButtons(bool hold) override;
    void FocusHolder() override;
    void ClearPlayerList() override;
    void AddPlayerLine(const QString& line) override;
    void RemovePlayerLine(int line) override;
    int SelectedPlayerLine() const override;
    QString ChooseFileToOpen(const QString& filter) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    void RestoreDesign() override;
    void SetWindowCaption(const QString& caption) override;
    QPoint WindowPlaceTwips() const override;
    void MoveWindowTwips(QPoint place) override;
    void SetStayOnTop(bool onTop) override;
    void ShowAbout(const QString& programFolder) override;
    void OpenEditor(Editor editor) override;
    void RefreshAnswersBoard() override;
    void SetBoardCommandsEnabled(bool enabled) override;
    void ShowMessage(const QString& text, const QString& title) override;
    void SetPointer(Pointer pointer) override;
    FileOutcome RunFileOperation(const std::function<FileOutcome()>& operation) override;
    void ShowFileFailure(const FileOutcome& outcome) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowUnloadStage(UnloadStage stage);

    GameHost* game = nullptr;
    MacroButtons* macros = nullptr;
    FileChooser fileChooser;
    std::function<void()> programEnd;
    DialogFolders dialogFolders;
    frmAbout* about = nullptr;
    frmAnswersBoard* answersBoard = nullptr;
    bool boardCommandsEnabled = true;
    MainPanel panel;
    std::map<Button, bool> heldButtons;
    StatusNotes notes{panel.statusLine};
};

} // namespace quorvel
