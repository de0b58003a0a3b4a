/*
 * On a first start with the starter kit in place, applies the kit to the game state, passes file
 * outcomes to the window and sets its questions folder to the kit's; otherwise does nothing.
 */
#include "FirstEvening.h"

#include "ui/main/frmQuorvel.h"

#include "files/StarterKit.h"
#include "game/model/GameState.h"

namespace quorvel {

void UseStarterKitOnFirstStart(bool firstStart, const StarterKit& kit, GameState& state,
                               frmQuorvel& window) {
    if (!firstStart || !kit.IsThere())
        return;
    UseStarterKit(state, kit,
                  [&window](const FileOutcome& outcome) { window.ShowFileFailure(outcome); });
    window.Folders().questions = FileDialogFolder(kit.QuestionFolder());
}

} // namespace quorvel
