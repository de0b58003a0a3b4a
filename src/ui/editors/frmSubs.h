#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace quorvel {

struct MacroTable;
class EditorDialogs;
class FileDialogFolder;

// The substitution editor: every keystroke goes straight into the table; the
// macro file is written when the window closes after a change, with no macro
// file set to the untitled one in the program's folder. The window deletes
// itself on closing.
class frmSubs : public QWidget {
    Q_OBJECT
public:
    // Without dialogs the window shows the real message boxes.
    frmSubs(MacroTable& macroTable, const QString& programFolder, FileDialogFolder& dialogFolder,
            QWidget* owner = nullptr, EditorDialogs* editorDialogs = nullptr);
    ~frmSubs() override;

signals:
    // Sent while the window closes, before it is hidden.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MacroTable& table;
    QString programFolder;
    std::unique_ptr<EditorDialogs> ownDialogs;
    EditorDialogs& dialogs;
    bool subsChanged = false;
    std::array<QLineEdit*, 10> txtSub{};
};

} // namespace quorvel
