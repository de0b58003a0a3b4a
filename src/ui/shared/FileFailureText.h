#pragma once

#include "files/FileOutcome.h"

#include <QString>

namespace quorvel {

struct FailureMessage {
    QString text;
    QString title;
};

// The message box of a failed operation on the file named fileName; every
// error box of the program's files is built here. The question file's box
// does not name its file.
FailureMessage FailureMessageFor(FileTask task, const FileError& error, const QString& fileName);

} // namespace quorvel
