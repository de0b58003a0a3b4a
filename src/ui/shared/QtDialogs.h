#pragma once

#include "ui/editors/EditorDialogs.h"

class QWidget;

namespace quorvel {

class FileDialogFolder;

// The screen's modal boxes, file dialogs and mouse pointer, shared by the
// windows.
void ShowOkBox(QWidget* parent, const QString& text, const QString& title);
// True for Yes; the default answer is the one a stray Enter gives.
bool AskYesNoBox(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer);
void SetScreenPointer(Pointer pointer);

class QtEditorDialogs : public EditorDialogs {
public:
    // The file dialogs open in the folder that all the program's file dialogs share.
    QtEditorDialogs(QWidget* window, FileDialogFolder& shared) : owner(window), folder(shared) {}

    void ShowMessage(const QString& text, const QString& title) override;
    void SetPointer(Pointer pointer) override;
    Answer AskYesNoCancel(const QString& text, const QString& title) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    QString ChooseFileToOpen(const QString& filter) override;
    QString ChooseFileToSave(const QString& fileName, const QString& filter) override;

private:
    QWidget* owner;
    FileDialogFolder& folder;
};

} // namespace quorvel
