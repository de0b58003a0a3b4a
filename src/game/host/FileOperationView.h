#pragma once

#include "files/FileOutcome.h"

#include <functional>

namespace quorvel {

// How the windows show a file operation to the host: the hourglass while it
// works, and the box of its failure. The game hands its own operations to
// the window through it; tests record them.
class FileOperationView {
public:
    virtual ~FileOperationView() = default;
    // Gives what the operation gave.
    virtual FileOutcome RunFileOperation(const std::function<FileOutcome()>& operation) = 0;
    // For an operation inside a step that sets the pointer itself: the box
    // if it failed, nothing if it worked.
    virtual void ShowFileFailure(const FileOutcome& outcome) = 0;
};

} // namespace quorvel
