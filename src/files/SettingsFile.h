#pragma once

#include "FileError.h"
#include "StoredSettings.h"

#include <QPoint>

namespace quorvel {

class LineReader;
class LineWriter;

enum class NamedFile { None, MacroFile, PrizeFile };

// The lines of a settings file: its [Settings] sections and the macro and
// prize sections it may carry; every other line is passed over. The reading
// stops at each "MacroFile=" or "PrizeFile=" line that names a file, with the
// path set, so that the caller opens that file before the lines behind it
// are read: what the settings file carries after the line then overwrites
// what the named file held, as the host wrote it.
class SettingsReader {
public:
    explicit SettingsReader(LineReader& lines) : in(lines) {}

    // Reads on to the next line that names a file, and gives that file; None
    // at the end of the file or at a failure.
    NamedFile ReadOn(StoredSettings& state);
    // The failure that ended the reading; none while it goes well.
    const FileError& Error() const { return error; }

private:
    FileError ReadSectionAt(const QString& line, StoredSettings& state);

    LineReader& in;
    // A [Settings] section runs to its first empty line, which it consumes.
    bool inSettingsSection = false;
    FileError error;
};

// The whole settings file in one go: the files it names are set in the
// paths but not opened.
FileError ReadSettingsSections(LineReader& in, StoredSettings& state);

// The whole settings file, with the macro and prize sections embedded where
// no file of their own is set. windowTwips is kept to the 16-bit range, so a
// window far off to the side cannot make the next start fail.
void WriteSettingsSections(LineWriter& out, const StoredSettings& state, QPoint windowTwips);

} // namespace quorvel
