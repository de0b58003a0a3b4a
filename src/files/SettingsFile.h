#pragma once

#include "FileError.h"

#include <QPoint>

#include <functional>

namespace quorvel {

struct GameState;
class LineReader;
class LineWriter;

// What the [Settings] section does when it meets "MacroFile=" or
// "PrizeFile=": read the named file at once, with its own failure message.
struct NamedFileReaders {
    std::function<void(GameState&)> readMacroFile;
    std::function<void(GameState&)> readPrizeFile;
};

// The lines of a settings file: its [Settings] section and the macro and
// prize sections it may carry; every other line is passed over.
FileError ReadSettingsSections(LineReader& in, GameState& state, const NamedFileReaders& files);

// One [Settings] section, whose header has just been read; it ends at its
// first empty line. A key it does not hold is left at 0 or false.
FileError ReadSettingsSection(LineReader& in, GameState& state, const NamedFileReaders& files);

// The whole settings file, with the macro and prize sections embedded where
// no file of their own is set. windowTwips is kept to the 16-bit range, so a
// window far off to the side cannot make the next start fail.
void WriteSettingsSections(LineWriter& out, const GameState& state, QPoint windowTwips);

} // namespace quorvel
