#pragma once

#include "FileError.h"
#include "StoredSettings.h"

#include <QPoint>

#include <functional>

namespace quorvel {

class LineReader;
class LineWriter;

// What the [Settings] section does when it meets "MacroFile=" or
// "PrizeFile=": read the named file at once, with its own failure message.
struct NamedFileReaders {
    std::function<void(MacroTable&)> readMacroFile;
    std::function<void(PrizeLists&)> readPrizeFile;
};

// The lines of a settings file: its [Settings] section and the macro and
// prize sections it may carry; every other line is passed over.
FileError ReadSettingsSections(LineReader& in, StoredSettings& state,
                               const NamedFileReaders& files);

// One [Settings] section, whose header has just been read; it ends at its
// first empty line. A key it does not hold is left at 0 or false.
FileError ReadSettingsSection(LineReader& in, StoredSettings& state, const NamedFileReaders& files);

// The whole settings file, with the macro and prize sections embedded where
// no file of their own is set. windowTwips is kept to the 16-bit range, so a
// window far off to the side cannot make the next start fail.
void WriteSettingsSections(LineWriter& out, const StoredSettings& state, QPoint windowTwips);

} // namespace quorvel
