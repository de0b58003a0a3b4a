/*
 * On a first start with the starter kit present, applies the kit and makes the file dialogs open
 * in its question folder.
 */
#include "FirstEvening.h"

#include "frmQuorvel.h"

#include "files/StarterKit.h"
#include "game/GameState.h"

namespace quorvel {

void UseStarterKitOnFirstStart(bool firstStart, const StarterKit& kit, GameState& state,
                               frmQuorvel& window) {
    if (!firstStart || !kit.IsThere())
        return;
    UseStarterKit(state, kit, window);
    window.DialogFolder() = FileDialogFolder(kit.QuestionFolder());
}

} // namespace quorvel
