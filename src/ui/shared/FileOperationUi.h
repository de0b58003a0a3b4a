#pragma once

#include "files/FileOutcome.h"

#include <functional>

class QWidget;

namespace quorvel {

class ScreenUi;

// A file operation as the windows show it: the hourglass while it works,
// then, when it failed, its box. Gives what the operation gave.
FileOutcome RunFileOperation(ScreenUi& screen, const std::function<FileOutcome()>& operation);

// The box of an operation that failed, for a step that sets the pointer
// itself; nothing for one that worked.
void ShowFileFailure(ScreenUi& screen, const FileOutcome& outcome);
// The same box over a window of its own.
void ShowFileFailure(QWidget* parent, const FileOutcome& outcome);

} // namespace quorvel
