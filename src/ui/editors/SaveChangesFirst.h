#pragma once

#include "EditorDialogs.h"

namespace quorvel {

// Before New or Open of an editor: with changes pending, asks whether to save
// them. False when the host cancels, or chose Yes and the save did not happen,
// so that the command stops instead of dropping the changes.
template <class Save>
bool SaveChangesFirst(EditorDialogs& dialogs, const bool& changed, const QString& question,
                      const QString& title, Save save) {
    if (!changed)
        return true;
    switch (dialogs.AskYesNoCancel(question, title)) {
    case Answer::Yes:
        save();
        return !changed;
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

} // namespace quorvel
