#pragma once

#include "FileError.h"

#include <QString>

namespace quorvel {

// The file operations whose failures the host is told about.
enum class FileTask {
    ReadMacroFile,
    ReadPrizeFile,
    ReadQuestionFile,
    ReadSettings,
    Write,
};

// What a file operation gives back: which operation it was, the file that
// its failure names, and how it failed (no error when it worked). The
// operations show nothing; the windows show the failure.
struct FileOutcome {
    FileTask task = FileTask::Write;
    QString fileName;
    FileError error;

    bool IsError() const { return error.IsError(); }
};

} // namespace quorvel
