// The main window's controls connected to the game's handlers.
#include "frmQuorvel.h"

#include "MainControls.h"
#include "WindowSize.h"
#include "game/host/GameHost.h"
#include "game/model/GameState.h"

#include <QAction>
#include <QPushButton>

namespace quorvel {
namespace {

void ConnectMenus(frmQuorvel& window, MainPanel& panel, GameHost& host) {
    // The check marks are the game's to set, not Qt's toggling.
    auto connectItem = [&window, &panel](Menu item, auto handler) {
        // The window is the context object, so the connections end with it. The handlers hold the
        // host by reference, so the host must live as long as a click can come.
        QObject::connect(panel.menus[item], &QAction::triggered, &window, handler);
    };
    // Delay levels count from 0, the same as their place in kDelayItems.
    for (int level = 0; level < int(kDelayItems.size()); ++level)
        connectItem(kDelayItems[level], [&host, level] { host.DelayItemClick(qint16(level)); });
    // Modes count from 1 while kModeItems counts from 0: mode 1 belongs to kModeItems[0], and the
    // last mode equals the size of the list.
    for (int mode = 1; mode <= int(kModeItems.size()); ++mode)
        connectItem(kModeItems[mode - 1],
                    [&host, mode] { host.ModeItemClick(AnswerMode(qint16(mode))); });
    connectItem(Menu::StayOnTop, [&host] { host.StayOnTopClick(); });
    connectItem(Menu::LookAlike, [&host] { host.mnuLookAlikeClick(); });
    connectItem(Menu::AnswersBoard, [&window] { window.ShowAnswersBoard(); });
    connectItem(Menu::About, [&host] { host.AboutClick(); });
    connectItem(Menu::NewGame, [&host] { host.mnuNewGameClick(); });
    connectItem(Menu::Load, [&host] { host.mnuLoadClick(); });
    connectItem(Menu::Recover, [&host] { host.mnuRecoverItemClick(); });
    connectItem(Menu::MacroItem, [&host] { host.mnuMacroItemClick(); });
    connectItem(Menu::Subs, [&host] { host.mnuSubsClick(); });
    connectItem(Menu::PrizeItem, [&host] { host.mnuPrizeItemClick(); });
    connectItem(Menu::RPrize, [&host] { host.mnuRPrizeClick(); });
    connectItem(Menu::DeleteItem, [&host] { host.mnuDeleteItemClick(); });
    // ExitClick can refuse, and then the program goes on; EndProgram follows only when it gives
    // true.
    connectItem(Menu::Exit, [&window] {
        if (window.ExitClick())
            window.EndProgram();
    });
}

void ConnectButtons(frmQuorvel& window, MainPanel& panel, GameHost& host) {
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
    // The handler's pointer is copied into the lambda, because wire refers into a local table that
    // is gone when the first click comes.
    for (const auto& wire : handlers)
        QObject::connect(panel.buttons[wire.first], &QPushButton::clicked, &window,
                         [&host, handler = wire.second] { (host.*handler)(); });
}

} // namespace

// To be called once for a window: a second call would connect every item and button again, and
// each click would run its handler twice. The window keeps a pointer to the host, which must
// outlive its use.
void frmQuorvel::Attach(GameHost& host) {
    game = &host;
    ConnectMenus(*this, panel, host);
    ConnectButtons(*this, panel, host);
    ApplyKeptSize(*this, host.ProgramFolder());
}

// For items that other parts of the program handle, such as Menu::PlayersPage. The connection ends
// when context is destroyed, so context should not outlive what run captures.
void frmQuorvel::OnMenuItem(Menu item, const QObject& context, std::function<void()> run) {
    connect(panel.menus.at(item), &QAction::triggered, &context, std::move(run));
}

} // namespace quorvel
