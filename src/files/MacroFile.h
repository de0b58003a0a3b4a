#pragma once

#include "FileError.h"

#include <QString>

namespace quorvel {

struct GameState;
class FileUi;
class LineReader;
class LineWriter;

// The macro file at macroFilePath: the ten substitutions and the 40 macros.
// Failures are reported in a message box and returned; the program goes on.
FileError ReadMacroFile(GameState& state, FileUi& ui);
FileError WriteMacroFile(const GameState& state, FileUi& ui);

// The lines of a macro file: its [Substitutions] section and its runs of
// macro blocks; every other line is passed over.
FileError ReadMacroSections(LineReader& in, GameState& state);

// One [Substitutions] section, whose header has just been read.
FileError ReadSubstitutions(LineReader& in, GameState& state);

// A run of macro blocks; headerLine is the first block's header, just read.
FileError ReadMacroBlocks(LineReader& in, QString headerLine, GameState& state);

// [Substitutions], the 40 blocks and [End Macros].
void WriteMacroSections(LineWriter& out, const GameState& state);

} // namespace quorvel
