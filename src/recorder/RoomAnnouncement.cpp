/*
 * Posts a list of lines as one busy step, releasing the buttons and the busy state in the reverse
 * order of taking them.
 */
#include "RoomAnnouncement.h"

#include "game/host/GameHost.h"
#include "game/host/MainView.h"
#include "game/model/GameState.h"

namespace quorvel {

bool AnnounceInRoom(GameHost& host, MainView& view, const QStringList& lines) {
    if (host.StepRunning())
        return false;
    host.BeginBusy();
    view.HoldGameButtons(true);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        host.Post(lines[line]);
        // Three lines make two pauses, and the delay level is read anew for each.
        if (line + 1 < lines.size())
            host.Pause(host.State().delayLevel);
    }
    view.HoldGameButtons(false);
    host.EndBusy();
    return true;
}

} // namespace quorvel
