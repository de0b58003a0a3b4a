#pragma once

#include "prizes/PrizeTable.h"

#include <QObject>
#include <QRect>

#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvel {

struct PrizeLists;
class EditorDialogs;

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

// The two halves that both prize windows share: a stack of up to ten prizes
// (by place or by raffle) above, the master prize list with its Add and
// Remove below. It keeps the window's prizesChanged flag.
class PrizeListEditor : public QObject {
    Q_OBJECT
public:
    // Without dialogs the editor shows the real boxes and file dialogs.
    PrizeListEditor(PrizeLists& lists, EditorDialogs* dialogs, const StackHalfDesign& design,
                    QWidget* form);
    ~PrizeListEditor() override;

    EditorDialogs& Dialogs() const { return dialogs; }

    bool prizesChanged = false;

    // What the window shows when it opens, and after the lists were read.
    void ShowLists();
    // Every place shows its bare prefix with a "not set" tooltip.
    void ShowClearedLists();
    void ClearEntryBoxes();
    void FocusPrize();

private:
    void BuildStackHalf(const StackHalfDesign& design, QWidget* form);
    void BuildMasterHalf(QWidget* form);
    void AddClick();
    void RemoveClick();
    void SetClick();
    void RemoveLastClick();
    void ShowPlace(int place);
    void ShowSetCaption();
    QListWidgetItem* SelectedItem() const;
    PrizeTable Stack() const;

    PrizeLists& lists;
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
