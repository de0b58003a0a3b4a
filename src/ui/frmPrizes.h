#pragma once

#include <QMainWindow>

namespace quorvel {

struct PrizeLists;
class EditorDialogs;
class PrizeListEditor;

// "Quorvel Prize Lists": the master prize list, the prizes by place and the
// prize file. It deletes itself on closing.
class frmPrizes : public QMainWindow {
    Q_OBJECT
public:
    // Without dialogs the window shows the real boxes and file dialogs.
    frmPrizes(PrizeLists& lists, QWidget* owner, EditorDialogs* dialogs = nullptr);
    ~frmPrizes() override;

signals:
    // Sent while the window closes, before it is hidden.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    // Offers to save the changes; false when the host cancels or the save did not happen.
    bool SaveChangesFirst(const QString& title);

    PrizeLists& lists;
    PrizeListEditor* editor = nullptr;
};

} // namespace quorvel
