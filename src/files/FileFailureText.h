#pragma once

#include "FileError.h"

#include <QString>

namespace quorvel {

// The file operations whose failures the host is told about.
enum class FileTask { ReadMacroFile, ReadPrizeFile, ReadSettings, Write };

struct FailureMessage {
    QString text;
    QString title;
};

// The message box of a failed operation on the file named fileName; every
// failure text of the files is built here.
FailureMessage FailureMessageFor(FileTask task, const FileError& error, const QString& fileName);

} // namespace quorvel
