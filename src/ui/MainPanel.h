#pragma once

#include "game/host/MainView.h"

#include <QList>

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
};

// The controls on form, placed as designed; frameWatcher sees the mouse move
// over the macro frame.
void BuildPanelControls(MainPanel& panel, QWidget* form, QObject* frameWatcher);
// The menus on bar, as designed.
void BuildPanelMenus(MainPanel& panel, QMenuBar* bar);

} // namespace quorvel
