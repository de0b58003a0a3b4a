// The main window's controls connected to the game's handlers.
#include "frmQuorvel.h"

#include "game/GameHost.h"
#include "game/MainControls.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace quorvel {

// To be called once, after the constructor has built the controls; a second call would run each
// handler twice per click. The handlers keep a reference to the host, so it must live as long as
// clicks can arrive.
void frmQuorvel::Attach(GameHost& host) {
    game = &host;
    ConnectMenus(host);
    ConnectButtons(host);
}

void frmQuorvel::ConnectMenus(GameHost& host) {
    // The check marks are the game's to set, not Qt's toggling.
    auto connectItem = [this](Menu item, auto handler) {
        connect(menus[item], &QAction::triggered, this, handler);
    };
    // Delay levels count from 0: the first item sends 0.
    for (int level = 0; level < int(kDelayItems.size()); ++level)
        connectItem(kDelayItems[level], [&host, level] { host.DelayItemClick(qint16(level)); });
    // Modes count from 1, so the item at index 0 sends 1 and the index is one less than the mode.
    for (int mode = 1; mode <= int(kModeItems.size()); ++mode)
        connectItem(kModeItems[mode - 1], [&host, mode] { host.ModeItemClick(qint16(mode)); });
    // Qt has already toggled the mark; the handler decides from the mark before the click.
    auto connectMarked = [this, &connectItem](Menu item, auto handler) {
        connectItem(item, [this, item, handler] {
            // With the mark off, a click has Qt turn it on; this turns it off again, and the
            // handler sees it off as the host did. setChecked emits no triggered, so the click is
            // not repeated.
            menus[item]->setChecked(!menus[item]->isChecked());
            handler();
        });
    };
    connectMarked(Menu::StayOnTop, [&host] { host.StayOnTopClick(); });
    connectMarked(Menu::LookAlike, [&host] { host.mnuLookAlikeClick(); });
    // Handled by the window itself; the host is not called.
    connectItem(Menu::AnswersBoard, [this] { ShowAnswersBoard(); });
    connectItem(Menu::About, [&host] { host.AboutClick(); });
    connectItem(Menu::Load, [&host] { host.mnuLoadClick(); });
    connectItem(Menu::Recover, [&host] { host.mnuRecoverItemClick(); });
    connectItem(Menu::MacroItem, [&host] { host.mnuMacroItemClick(); });
    connectItem(Menu::Subs, [&host] { host.mnuSubsClick(); });
    connectItem(Menu::PrizeItem, [&host] { host.mnuPrizeItemClick(); });
    connectItem(Menu::RPrize, [&host] { host.mnuRPrizeClick(); });
    connectItem(Menu::DeleteItem, [&host] { host.mnuDeleteItemClick(); });
    // The handler runs first, because exit() then ends the event loop. No close event is sent on
    // this way out.
    connectItem(Menu::Exit, [&host] {
        host.ExitClick();
        QApplication::exit(0);
    });
}

void frmQuorvel::ConnectButtons(GameHost& host) {
    // Command2 has no entry, as it only holds the focus.
    const std::pair<Button, void (GameHost::*)()> handlers[] = {
        {Button::Start, &GameHost::cmdStartClick},
        {Button::Ask, &GameHost::cmdAskBtnClick},
        {Button::Next, &GameHost::cmdNextBtnClick},
        {Button::Prev, &GameHost::cmdPrevBtnClick},
        {Button::GetAnswers, &GameHost::cmdGetAnswersClick},
        {Button::CountDown, &GameHost::cmdCountDownClick},
        {Button::Add, &GameHost::cmdAddBtnClick},
        {Button::Remove, &GameHost::cmdRemoveBtnClick},
        {Button::Scores, &GameHost::cmdScoresBtnClick},
        {Button::Finish, &GameHost::cmdFinishClick},
        {Button::Raffle, &GameHost::cmdRaffleBtnClick},
    };
    // The member pointer is copied into each lambda, because the table is a local array and is
    // gone by the time a button is clicked.
    for (const auto& wire : handlers)
        connect(buttons[wire.first], &QPushButton::clicked, this,
                [&host, handler = wire.second] { (host.*handler)(); });
}

} // namespace quorvel
