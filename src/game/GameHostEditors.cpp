#include "GameHost.h"

#include "GameState.h"
#include "MainView.h"

namespace quorvel {

void GameHost::mnuMacroItemClick() {
    view.OpenEditor(Editor::Macros);
}

void GameHost::mnuSubsClick() {
    view.OpenEditor(Editor::Substitutions);
}

void GameHost::mnuPrizeItemClick() {
    view.OpenEditor(Editor::Prizes);
}

// The raffles start again from the first prize of the edited list.
void GameHost::mnuRPrizeClick() {
    view.OpenEditor(Editor::RafflePrizes);
    if (state.rafflePrizeCount > 0)
        state.currentRaffle = 1;
}

} // namespace quorvel
