/*
 * Keeps the look-alike option in step between the answer board, the menu mark and the program
 * folder, with the board's own value as the one a click flips.
 */
#include "GameHost.h"

#include "GameState.h"
#include "MainView.h"
#include "files/LookAlikeOption.h"

namespace quorvel {

void GameHost::LoadLookAlikeOption() {
    const bool on = ReadLookAlikeOption(environment.programFolder);
    state.answerBoard.SetCountLookAlikeAsOne(on);
    view.SetMenuChecked(Menu::LookAlike, on);
}

void GameHost::mnuLookAlikeClick() {
    const bool on = !state.answerBoard.CountsLookAlikeAsOne();
    state.answerBoard.SetCountLookAlikeAsOne(on);
    view.SetMenuChecked(Menu::LookAlike, on);
    WriteLookAlikeOption(on, environment.programFolder, view);
    // Applies the new rule to the answers already collected.
    UpdateAnswersBoard();
}

void GameHost::UpdateAnswersBoard() {
    state.answerBoard.Update(state);
    view.RefreshAnswersBoard();
}

} // namespace quorvel
