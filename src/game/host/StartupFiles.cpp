/*
 * Loads the settings into the state and, on the way, the macro and prize files that the settings
 * name. The reader stops at each such line, the named file is read through the view, and the
 * reader then resumes.
 */
#include "StartupFiles.h"

#include "FileOperationView.h"
#include "files/LineReader.h"
#include "files/MacroFile.h"
#include "files/PrizeFile.h"
#include "files/Settings.h"
#include "files/SettingsFile.h"

namespace quorvel {
namespace {

FileOutcome ReadNamedFile(NamedFile named, StoredSettings& state) {
    return named == NamedFile::MacroFile ? ReadMacroFile(state) : ReadPrizeFile(state);
}

// A failure of a named file is its own and never ends the program.
FileError ReadSettingsLines(const QByteArray& bytes, StoredSettings& state,
                            FileOperationView& view) {
    LineReader in(bytes);
    SettingsReader reader(in);
    // ReadOn continues from where it last stopped and returns None at the end or on an error, so
    // the error is asked for after the loop. Results of the named files stay with RunFileOperation
    // and do not reach the return value.
    for (NamedFile named; (named = reader.ReadOn(state)) != NamedFile::None;)
        view.RunFileOperation([&] { return ReadNamedFile(named, state); });
    return reader.Error();
}

} // namespace

bool ReadStartupFiles(StoredSettings& state, const QString& programFolder,
                      FileOperationView& view) {
    QByteArray bytes;
    FileError error = ReadSettingsBytes(programFolder, bytes);
    if (!error.IsError())
        error = ReadSettingsLines(bytes, state, view);
    view.ShowFileFailure(SettingsOutcome(FileTask::ReadSettings, error));
    return !error.IsError();
}

} // namespace quorvel
