/*
 * Declares the host's main window, which carries out the game's MainView calls on Qt controls and
 * passes clicks back to a GameHost. The constructor builds the controls and files buttons and menu
 * actions under their ids; Attach then connects them to the game. Later calls find a control by
 * its id in those shared maps, so building has to come before both connecting and setting. Qt's
 * parent widgets own the controls, and the pointers kept here only refer to them.
 */
#pragma once

#include "FileDialogs.h"
#include "game/MainView.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quorvel {

class GameHost;
class MacroButtons;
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

    // Tests answer the open-file dialog themselves.
    using FileChooser = std::function<QString(const QString& filter)>;
    // While no chooser is set, ChooseFileToOpen shows the real dialog.
    void SetFileChooser(FileChooser chooser) { fileChooser = std::move(chooser); }
    // Shared by the file dialogs of this window and of the windows it opens.
    FileDialogFolder& DialogFolder() { return dialogFolder; }

    void SetButtonEnabled(Button button, bool enabled) override;
    bool IsButtonEnabled(Button button) const override;
    void SetButtonCaption(Button button, const QString& caption) override;
    QString ButtonCaption(Button button) const override;
    void SetButtonToolTip(Button button, const QString& toolTip) override;
    void SetText(TextBox box, const QString& text) override;
    QString Text(TextBox box) const override;
    void SetMenuEnabled(Menu menu, bool enabled) override;
    void SetMenuChecked(Menu menu, bool checked) override;
    bool IsMenuChecked(Menu menu) const override;
    void SetMacroButtonsEnabled(bool enabled) override;
    void FocusHolder() override;
    void ClearPlayerList() override;
    void AddPlayerLine(const QString& line) override;
    void RemovePlayerLine(int line) override;
    // Gives -1 when no line is selected.
    int SelectedPlayerLine() const override;
    QString ChooseFileToOpen(const QString& filter) override;
    void SetWindowCaption(const QString& caption) override;
    QPoint WindowPlaceTwips() const override;
    void MoveWindowTwips(QPoint place) override;
    void SetStayOnTop(bool onTop) override;
    void ShowAbout(const QString& programFolder) override;
    void OpenEditor(Editor editor) override;
    void RefreshAnswersBoard() override;
    void ShowMessage(const QString& text, const QString& title) override;
    void SetPointer(Pointer pointer) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QWidget* form);
    void BuildMacroFrame(QWidget* form);
    void BuildScoreFrames(QWidget* form);
    void BuildMenus();
    QPushButton* AddButton(Button id, QWidget* parent);
    QMenu* AddMenu(Menu id);
    QAction* AddItem(Menu id, QMenu* menu);
    void ConnectMenus(GameHost& game);
    void ConnectButtons(GameHost& game);
    // Opens beside this window and leaves it in view.
    void ShowAnswersBoard();

    // Null until Attach, and not owned. The close handler and the event filter both work without
    // it.
    GameHost* game = nullptr;
    MacroButtons* macros = nullptr;
    FileChooser fileChooser;
    FileDialogFolder dialogFolder;
    // Null until the first ShowAbout, then reused. It is a child of this window.
    frmAbout* about = nullptr;
    frmAnswersBoard* answersBoard = nullptr;
    // Filled by AddButton. The setters look ids up with at(), which throws for a button that was
    // never built.
    std::map<Button, QPushButton*> buttons;
    // Holds the single items and also the top-level menus, the latter through their menuAction(),
    // so both can be enabled by id.
    std::map<Menu, QAction*> menus;
    QLineEdit* text3 = nullptr;
    QPlainTextEdit* text1 = nullptr;
    QLabel* lblSeconds = nullptr;
    QLineEdit* txtMacroGuide = nullptr;
    QLabel* lblPlayers = nullptr;
    QLabel* lblAnswers = nullptr;
    // Watched by eventFilter for mouse moves.
    QFrame* frame1 = nullptr;
    QListWidget* list1 = nullptr;
    // In the order of their numbers, counted from 0: button 1 is entry 0 and button 40 is entry
    // 39.
    QList<QPushButton*> macroButtons;
};

} // namespace quorvel
