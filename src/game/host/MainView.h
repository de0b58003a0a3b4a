#pragma once

#include "FileOperationView.h"
#include "ScreenUi.h"

#include <QPoint>
#include <QString>

#include <array>

namespace quorvel {

enum class Button {
    Start,
    Raffle,
    Finish,
    Command2,
    Prev,
    Ask,
    Next,
    CountDown,
    GetAnswers,
    Remove,
    Add,
    Scores,
};

enum class TextBox {
    Text3,
    Text1,
    Seconds,
    MacroGuide,
    Players,
    Answers,
};

enum class Menu {
    File,
    Edit,
    View,
    Options,
    Help,
    NewGame,
    Load,
    Recover,
    ImportLogs,
    Exit,
    MacroItem,
    Subs,
    PrizeItem,
    RPrize,
    DeleteItem,
    Standings,
    Zero,
    One,
    Two,
    Three,
    First,
    Last,
    Flagged,
    StayOnTop,
    About,
    AnswersBoard,
    LookAlike,
    ConnectIrc,
    PlayersPage,
    LeagueServer,
};

// Indexed by delay level.
inline constexpr std::array kDelayItems = {Menu::Zero, Menu::One, Menu::Two, Menu::Three};
// Indexed by answer mode - 1.
inline constexpr std::array kModeItems = {Menu::First, Menu::Last, Menu::Flagged};

// The windows that the Edit menu opens in place of the main window.
enum class Editor { Macros, Substitutions, Prizes, RafflePrizes };

// The main window's controls as the game logic sets them. The game decides
// from its state and never reads a control back; what it reads is the host's
// own doing: the selected player and where the window stands. The Qt window
// implements it; tests record it.
class MainView : public ScreenUi, public FileOperationView {
public:
    virtual void SetButtonEnabled(Button button, bool enabled) = 0;
    virtual void SetButtonCaption(Button button, const QString& caption) = 0;
    virtual void SetButtonToolTip(Button button, const QString& toolTip) = 0;

    virtual void SetText(TextBox box, const QString& text) = 0;

    virtual void SetMenuEnabled(Menu menu, bool enabled) = 0;
    virtual void SetMenuChecked(Menu menu, bool checked) = 0;

    virtual void SetMacroButtonsEnabled(bool enabled) = 0;
    // Every game button off while held, each given back its own state when
    // let go: a step outside the game's handlers keeps them from running.
    virtual void HoldGameButtons(bool hold) = 0;
    virtual void FocusHolder() = 0;

    // The player list List1: line k shows player k + 1; -1 when none is selected.
    virtual void ClearPlayerList() = 0;
    virtual void AddPlayerLine(const QString& line) = 0;
    virtual void RemovePlayerLine(int line) = 0;
    virtual int SelectedPlayerLine() const = 0;

    // The open-file dialog; an empty name when the host cancels.
    virtual QString ChooseFileToOpen(const QString& filter) = 0;
    // A question to the host in a box with Yes and No; true for Yes. Yes
    // ends something, so No is what a stray Enter answers.
    virtual bool AskYesNo(const QString& text, const QString& title) = 0;
    // The buttons and text boxes as designed, as they stand before the load
    // step: captions, tooltips, texts and which buttons are enabled.
    virtual void RestoreDesign() = 0;

    virtual void SetWindowCaption(const QString& caption) = 0;
    virtual QPoint WindowPlaceTwips() const = 0;
    virtual void MoveWindowTwips(QPoint place) = 0;
    virtual void SetStayOnTop(bool onTop) = 0;
    // The About window names the folder that holds the settings file and the
    // game log.
    virtual void ShowAbout(const QString& programFolder) = 0;
    // Shows the editor and hides the main window until the editor closes.
    virtual void OpenEditor(Editor editor) = 0;
    // The answers board shows the game state's board anew, if it is open.
    virtual void RefreshAnswersBoard() = 0;
    // The board's Same Answer, Split and Keep This Text, as the host takes
    // or refuses them.
    virtual void SetBoardCommandsEnabled(bool enabled) = 0;
};

} // namespace quorvel
