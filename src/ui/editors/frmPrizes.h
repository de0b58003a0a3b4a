#pragma once

#include "PrizeListWindow.h"

namespace quorvel {

// "Quorvel Prize Lists": the master prize list, the prizes by place and the
// prize file.
class frmPrizes : public PrizeListWindow {
    Q_OBJECT
public:
    frmPrizes(PrizeLists& edited, FileDialogFolder& dialogFolder, QWidget* owner,
              EditorDialogs* dialogs = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void Unload() override;

private:
    void BuildMenu();
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    // Offers to save the changes; false when the host cancels or the save did not happen.
    bool OfferToSave(const QString& title);
};

} // namespace quorvel
