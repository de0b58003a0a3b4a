#pragma once

#include "game/host/MainView.h"

#include <QList>
#include <QSize>

#include <map>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QWidget;

namespace quorvel {

// The main window's controls as its design builds them, found by what the
// game calls them.
struct MainPanel {
    std::map<Button, QPushButton*> buttons;
    std::map<Menu, QAction*> menus;
    QLineEdit* text3 = nullptr;
    QPlainTextEdit* text1 = nullptr;
    QLabel* lblSeconds = nullptr;
    QLineEdit* txtMacroGuide = nullptr;
    QLabel* lblPlayers = nullptr;
    QLabel* lblAnswers = nullptr;
    QFrame* frame1 = nullptr;
    QListWidget* list1 = nullptr;
    QList<QPushButton*> macroButtons;
    // The lines under the panel; the first shows what the banner cannot show
    // whole.
    QWidget* statusLine = nullptr;
    QLabel* lblWarning = nullptr;
};

// The controls on form, placed as designed; frameWatcher sees the mouse move
// over the macro frame.
void BuildPanelControls(MainPanel& panel, QWidget* form, QObject* frameWatcher);
// The menus on bar, as designed.
void BuildPanelMenus(MainPanel& panel, QMenuBar* bar);
// The status line on bar, empty until something is to be shown.
void BuildStatusLine(MainPanel& panel, QStatusBar* bar);
// Room beyond the designed size goes in width to the banner and the question,
// in height to the player list, under which the bottom row moves down; every
// other control keeps its designed place, and what is then cut is told whole.
void FitPanelControls(MainPanel& panel, QSize formSize);
// What the banner or the question box cannot show whole stands in its
// tooltip, and the banner's in the status line too.
void ShowBannerWhole(MainPanel& panel);
void ShowQuestionWhole(MainPanel& panel);

} // namespace quorvel
