#pragma once

#include "PrizeListWindow.h"

namespace quorvel {

// "Raffle Prize List": the raffle prizes and the master prize list. Changes
// reach the prize file when the window closes.
class frmRPrizes : public PrizeListWindow {
    Q_OBJECT
public:
    frmRPrizes(PrizeLists& edited, FileDialogFolder& dialogFolder,
               EditorDialogs* dialogs = nullptr);

protected:
    void Unload() override;

private:
    void AddNoFileNote();
};

} // namespace quorvel
