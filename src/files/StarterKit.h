#pragma once

#include <QString>

#include <functional>

namespace quorvel {

struct StoredSettings;
struct FileOutcome;

// The files that show a first evening: question files, a macro file with
// the lines of every evening, and a prize file. They are installed beside
// the program, in share/quorvel/starter-kit of its prefix.
struct StarterKit {
    QString folder;

    QString QuestionFolder() const;
    QString MacroFile() const;
    QString PrizeFile() const;
    bool IsThere() const;
};

// The kit of the program in executableFolder (the prefix's bin folder, or
// the build's).
StarterKit InstalledStarterKit(const QString& executableFolder);

// No settings file yet: the host has never closed Quorvel here.
bool IsFirstStart(const QString& programFolder);

// The kit's macros and prizes become the host's own: read by the file
// readers, they name no file, so the settings file keeps them from the
// first exit on and the kit is never read again. Each read's outcome goes to
// show, which tells the host of a failure.
void UseStarterKit(StoredSettings& state, const StarterKit& kit,
                   const std::function<void(const FileOutcome&)>& show);

} // namespace quorvel
