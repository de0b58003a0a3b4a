#pragma once

#include "files/FileOutcome.h"
#include "prizes/PrizeTable.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;

namespace quorvel {

struct PrizeLists;
class EditorDialogs;
class FileDialogFolder;

// The names and places of the upper half, which differ between the prize
// list window and the raffle prize window.
struct StackHalfDesign {
    const char* frameName;
    QString frameTitle;
    QRect frameTwips;
    const char* placeLabelName; // the labels are named placeLabelName_1 .. _10
    const char* setButtonName;
    const char* removeButtonName;
    QRect removeButtonTwips;
    PrizeTable (*stackOf)(PrizeLists&);
};

// What both prize windows share: a stack of up to ten prizes (by place or by
// raffle) above, the master prize list with its Add and Remove below. The
// window deletes itself on closing.
class PrizeListWindow : public QMainWindow {
    Q_OBJECT
public:
    ~PrizeListWindow() override;

signals:
    // Sent while the window closes, before it is hidden.
    void closed();

protected:
    // Without dialogs the window shows the real boxes, and file dialogs that
    // open in the shared folder.
    PrizeListWindow(PrizeLists& edited, FileDialogFolder& dialogFolder, QWidget* owner,
                    Qt::WindowType kind, EditorDialogs* dialogs, const StackHalfDesign& design,
                    QSize formTwips);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's own step when it closes, before the main window comes back.
    virtual void Unload() = 0;

    EditorDialogs& Dialogs() const { return dialogs; }
    // The lists written to the prize file, as the windows show a save.
    FileOutcome SavePrizeFile();
    QWidget* Form() const { return form; }

    // What the window shows when it opens, and after the lists were read.
    void ShowLists();
    // Every place shows its bare prefix with a "not set" tooltip.
    void ShowClearedLists();
    void ClearEntryBoxes();
    void FocusPrize();

    PrizeLists& lists;
    bool prizesChanged = false;

private:
    void BuildStackHalf(const StackHalfDesign& design);
    void BuildMasterHalf();
    void AddClick();
    void RemoveClick();
    void SetClick();
    void RemoveLastClick();
    void ShowPlace(int place);
    void ShowSetCaption();
    QListWidgetItem* SelectedItem() const;
    PrizeTable Stack() const;

    QWidget* form = nullptr;
    std::unique_ptr<EditorDialogs> ownDialogs;
    EditorDialogs& dialogs;
    PrizeTable (*stackOf)(PrizeLists&);
    std::array<QLabel*, 11> placeLabels{}; // 1..10
    QPushButton* setButton = nullptr;
    QListWidget* lstMaster = nullptr;
    QLineEdit* txtPrize = nullptr;
    QLineEdit* txtDonor = nullptr;
};

} // namespace quorvel
