#pragma once

#include <QWidget>

namespace quorvel {

struct PrizeLists;
class EditorDialogs;
class PrizeListEditor;

// "Raffle Prize List": the raffle prizes and the master prize list. Changes
// reach the prize file when the window closes. It deletes itself on closing.
class frmRPrizes : public QWidget {
    Q_OBJECT
public:
    // Without dialogs the window shows the real boxes.
    explicit frmRPrizes(PrizeLists& lists, EditorDialogs* dialogs = nullptr);
    ~frmRPrizes() override;

signals:
    // Sent while the window closes, before it is hidden.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddNoFileNote();

    PrizeLists& lists;
    PrizeListEditor* editor = nullptr;
};

} // namespace quorvel
