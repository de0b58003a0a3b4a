// The end of a run: the unload step, with the mouse pointer turning through
// its stages.
#include "frmQuorvel.h"

#include "WindowSize.h"
#include "game/host/GameHost.h"

#include <QApplication>

namespace quorvel {

bool frmQuorvel::ExitClick() {
    if (game && !game->ExitAllowed())
        return false;
    SetPointer(Pointer::Hourglass);
    Unload();
    SetPointer(Pointer::Default);
    return true;
}

void frmQuorvel::EndProgram() {
    if (programEnd)
        programEnd();
    else
        QApplication::exit(0);
}

void frmQuorvel::Unload() {
    if (game)
        game->Unload([this](UnloadStage stage) { ShowUnloadStage(stage); });
}

// Closing the window leaves the last pointer standing as the program ends.
void frmQuorvel::ShowUnloadStage(UnloadStage stage) {
    switch (stage) {
    case UnloadStage::ClosingLink:
        SetPointer(Pointer::SizeNESW);
        SetPointer(Pointer::SizeNS);
        break;
    case UnloadStage::WritingSettings:
        SetPointer(Pointer::SizeNWSE);
        break;
    case UnloadStage::Done:
        ShowFileFailure(KeepWindowSize(*this, game->ProgramFolder()));
        SetPointer(Pointer::SizeWE);
        break;
    }
}

} // namespace quorvel
