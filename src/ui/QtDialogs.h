#pragma once

#include "EditorDialogs.h"

class QWidget;

namespace quorvel {

// The screen's modal boxes, file dialogs and mouse pointer, shared by the
// windows.
void ShowOkBox(QWidget* parent, const QString& text, const QString& title);
void SetScreenPointer(Pointer pointer);

// "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*" as the Qt file dialog wants
// it, each pattern in both letter cases.
QString QtDialogFilter(const QString& filter);

class QtEditorDialogs : public EditorDialogs {
public:
    explicit QtEditorDialogs(QWidget* window) : owner(window) {}

    void ShowMessage(const QString& text, const QString& title) override;
    void SetPointer(Pointer pointer) override;
    Answer AskYesNoCancel(const QString& text, const QString& title) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    QString ChooseFileToOpen(const QString& filter) override;
    QString ChooseFileToSave(const QString& fileName, const QString& filter) override;

private:
    QWidget* owner;
};

} // namespace quorvel
