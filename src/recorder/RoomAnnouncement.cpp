#include "RoomAnnouncement.h"

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/MainControls.h"

#include <QList>
#include <QPair>

namespace quorvel {

bool AnnounceInRoom(GameHost& host, MainView& view, const QStringList& lines) {
    if (host.StepRunning())
        return false;
    host.BeginBusy();
    QList<QPair<Button, bool>> held;
    for (const ButtonDesign& button : kMainButtons) {
        if (button.id == Button::Command2)
            continue;
        held << qMakePair(button.id, view.IsButtonEnabled(button.id));
        view.SetButtonEnabled(button.id, false);
    }
    for (qsizetype line = 0; line < lines.size(); ++line) {
        host.Post(lines[line]);
        if (line + 1 < lines.size())
            host.Pause(host.State().delayLevel);
    }
    for (const auto& [button, enabled] : held)
        view.SetButtonEnabled(button, enabled);
    host.EndBusy();
    return true;
}

} // namespace quorvel
