#pragma once

#include "game/host/ScreenUi.h"

#include <QString>

namespace quorvel {

enum class Answer { Yes, No, Cancel };

// The modal boxes and file dialogs of the editor windows. QtEditorDialogs
// shows the real ones; tests answer them.
class EditorDialogs : public ScreenUi {
public:
    virtual Answer AskYesNoCancel(const QString& text, const QString& title) = 0;
    virtual bool AskYesNo(const QString& text, const QString& title) = 0;
    // The dialogs give an empty name when the host cancels. The filter reads
    // "Description (*.TXT)|*.txt|All Files (*.*)|*.*".
    virtual QString ChooseFileToOpen(const QString& filter) = 0;
    virtual QString ChooseFileToSave(const QString& fileName, const QString& filter) = 0;
};

} // namespace quorvel
