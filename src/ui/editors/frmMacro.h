#pragma once

#include "files/FileOutcome.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

struct MacroTable;
class EditorDialogs;
class FileDialogFolder;

// The macro editor: the two edit boxes are a working copy of the shown
// macro, stored into the table when another macro is chosen, before a save
// and on closing. The window deletes itself on closing.
class frmMacro : public QMainWindow {
    Q_OBJECT
public:
    // Without dialogs the window shows the real boxes, and file dialogs that
    // open in the shared folder.
    frmMacro(MacroTable& macroTable, FileDialogFolder& dialogFolder, QWidget* owner = nullptr,
             EditorDialogs* editorDialogs = nullptr);
    ~frmMacro() override;

signals:
    // Sent while the window closes, before it is hidden.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QWidget* form);
    void BuildSelectorFrame(QWidget* form);
    void BuildMenu();

    void ShowMacro(int number);
    void StoreBoxes();
    void txtButtonClick(int number);
    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    // The macros written to the macro file, as the windows show a save.
    FileOutcome SaveMacroFile();
    // False when the host cancels or the save did not happen.
    bool OfferToSave(const QString& title);

    MacroTable& table;
    std::unique_ptr<EditorDialogs> ownDialogs;
    EditorDialogs& dialogs;
    int currentMacro = 0;
    bool macrosChanged = false;
    QLabel* label1 = nullptr;
    QPlainTextEdit* txtMacroText = nullptr;
    QLineEdit* txtMacroName = nullptr;
    QLineEdit* txtMacroGuide = nullptr;
    std::array<QLineEdit*, 41> txtButton{};
};

} // namespace quorvel
