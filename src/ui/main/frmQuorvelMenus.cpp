// The main window's menus, as designed.
#include "MainPanel.h"

#include "MainControls.h"

#include <QAction>
#include <QMenuBar>

namespace quorvel {
namespace {

// Keeps the menu's own action in panel.menus, so top-level menus and their items are found in one
// map by their id.
QMenu* AddMenu(MainPanel& panel, QMenuBar* bar, Menu id) {
    const MenuDesign& design = DesignOf(id);
    QMenu* menu = bar->addMenu(design.text.toString());
    menu->setObjectName(design.name.toString());
    panel.menus[id] = menu->menuAction();
    return menu;
}

QAction* AddItem(MainPanel& panel, Menu id, QMenu* menu) {
    const MenuDesign& design = DesignOf(id);
    QAction* action = menu->addAction(design.text.toString());
    action->setObjectName(design.name.toString());
    // An item whose design has no shortcut gets an empty key sequence, which Qt treats as none.
    action->setShortcut(QKeySequence(design.shortcut.toString()));
    action->setCheckable(design.checkable);
    action->setChecked(design.checked);
    action->setEnabled(design.enabled);
    // The Attach methods look items up here with at() to connect their handlers, so an item must
    // be added before its part is attached.
    panel.menus[id] = action;
    return action;
}

} // namespace

// Menus and items appear in the order of these calls.
void BuildPanelMenus(MainPanel& panel, QMenuBar* bar) {
    QMenu* file = AddMenu(panel, bar, Menu::File);
    AddItem(panel, Menu::NewGame, file);
    AddItem(panel, Menu::Load, file);
    file->addSeparator();
    AddItem(panel, Menu::Recover, file);
    file->addSeparator();
    AddItem(panel, Menu::ImportLogs, file);
    file->addSeparator();
    AddItem(panel, Menu::ConnectIrc, file);
    file->addSeparator();
    AddItem(panel, Menu::Exit, file);

    QMenu* edit = AddMenu(panel, bar, Menu::Edit);
    for (Menu item : {Menu::MacroItem, Menu::Subs, Menu::PrizeItem, Menu::RPrize})
        AddItem(panel, item, edit);
    edit->addSeparator();
    AddItem(panel, Menu::DeleteItem, edit);

    QMenu* view = AddMenu(panel, bar, Menu::View);
    AddItem(panel, Menu::AnswersBoard, view);
    AddItem(panel, Menu::Standings, view);
    AddItem(panel, Menu::PlayersPage, view);

    QMenu* options = AddMenu(panel, bar, Menu::Options);
    // Delay and Mode have no Menu id and are not kept in panel.menus; only the items inside them
    // can be reached there.
    QMenu* delay = options->addMenu(QStringLiteral("&Delay"));
    delay->setObjectName(QStringLiteral("mnuDelayItem"));
    // No QActionGroup joins these items, nor the mode items below, so checking one does not make
    // Qt uncheck the others.
    for (Menu item : kDelayItems)
        AddItem(panel, item, delay);
    QMenu* mode = options->addMenu(QStringLiteral("&Mode"));
    mode->setObjectName(QStringLiteral("mnuModeItem"));
    for (Menu item : kModeItems)
        AddItem(panel, item, mode);
    options->addSeparator();
    AddItem(panel, Menu::StayOnTop, options);
    AddItem(panel, Menu::LookAlike, options);
    options->addSeparator();
    AddItem(panel, Menu::LeagueServer, options);

    QMenu* help = AddMenu(panel, bar, Menu::Help);
    AddItem(panel, Menu::About, help);
}

} // namespace quorvel
