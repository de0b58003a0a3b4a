/*
 * Runs file operations and shows their failures, on the game's screen or over a given window.
 */
#include "FileOperationUi.h"

#include "FileFailureText.h"
#include "QtDialogs.h"
#include "game/host/ScreenUi.h"

namespace quorvel {

FileOutcome RunFileOperation(ScreenUi& screen, const std::function<FileOutcome()>& operation) {
    screen.SetPointer(Pointer::Hourglass);
    const FileOutcome outcome = operation();
    // The pointer is set back before the failure is shown, so the host does not answer the message
    // under an hourglass.
    screen.SetPointer(Pointer::Default);
    ShowFileFailure(screen, outcome);
    return outcome;
}

void ShowFileFailure(ScreenUi& screen, const FileOutcome& outcome) {
    // A success shows nothing, so callers can pass any outcome without testing it first.
    if (!outcome.IsError())
        return;
    const FailureMessage message = FailureMessageFor(outcome.task, outcome.error, outcome.fileName);
    screen.ShowMessage(message.text, message.title);
}

void ShowFileFailure(QWidget* parent, const FileOutcome& outcome) {
    if (!outcome.IsError())
        return;
    const FailureMessage message = FailureMessageFor(outcome.task, outcome.error, outcome.fileName);
    ShowOkBox(parent, message.text, message.title);
}

} // namespace quorvel
