// The main window's menus, as designed.
#include "frmQuorvel.h"

#include "game/MainControls.h"

#include <QAction>
#include <QMenuBar>

namespace quorvel {

QMenu* frmQuorvel::AddMenu(Menu id) {
    const MenuDesign& design = DesignOf(id);
    QMenu* menu = menuBar()->addMenu(design.text.toString());
    menu->setObjectName(design.name.toString());
    // Storing the menu's own action lets SetMenuEnabled switch a whole menu by id, just as it does
    // a single item.
    menus[id] = menu->menuAction();
    return menu;
}

QAction* frmQuorvel::AddItem(Menu id, QMenu* menu) {
    const MenuDesign& design = DesignOf(id);
    QAction* action = menu->addAction(design.text.toString());
    action->setObjectName(design.name.toString());
    action->setShortcut(QKeySequence(design.shortcut.toString()));
    action->setCheckable(design.checkable);
    action->setChecked(design.checked);
    action->setEnabled(design.enabled);
    // ConnectMenus and the menu setters look the action up here, so each item they use must have
    // been added first.
    menus[id] = action;
    return action;
}

// Runs from the constructor, before the window takes its fixed size and before Attach connects the
// actions. The order of the calls is the order the host sees.
void frmQuorvel::BuildMenus() {
    QMenu* file = AddMenu(Menu::File);
    AddItem(Menu::Load, file);
    file->addSeparator();
    AddItem(Menu::Recover, file);
    file->addSeparator();
    AddItem(Menu::Exit, file);

    QMenu* edit = AddMenu(Menu::Edit);
    for (Menu item : {Menu::MacroItem, Menu::Subs, Menu::PrizeItem, Menu::RPrize})
        AddItem(item, edit);
    edit->addSeparator();
    AddItem(Menu::DeleteItem, edit);

    QMenu* view = AddMenu(Menu::View);
    AddItem(Menu::AnswersBoard, view);

    QMenu* options = AddMenu(Menu::Options);
    // The Delay and Mode submenus are made directly and not through AddMenu, so they have no id in
    // menus; only their items can be set by the game.
    QMenu* delay = options->addMenu(QStringLiteral("&Delay"));
    delay->setObjectName(QStringLiteral("mnuDelayItem"));
    // The list gives the order on screen, and ConnectMenus takes each item's number from the same
    // list. Reordering it changes both.
    for (Menu item : kDelayItems)
        AddItem(item, delay);
    QMenu* mode = options->addMenu(QStringLiteral("&Mode"));
    mode->setObjectName(QStringLiteral("mnuModeItem"));
    for (Menu item : kModeItems)
        AddItem(item, mode);
    options->addSeparator();
    AddItem(Menu::StayOnTop, options);
    AddItem(Menu::LookAlike, options);

    QMenu* help = AddMenu(Menu::Help);
    AddItem(Menu::About, help);
}

} // namespace quorvel
