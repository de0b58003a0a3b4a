#pragma once

#include "FileError.h"
#include "MacroTable.h"

#include <QString>

namespace quorvel {

class FileUi;
class LineReader;
class LineWriter;

// The macro file at macroFilePath: the ten substitutions and the 40 macros.
// Failures are reported in a message box and returned; the program goes on.
FileError ReadMacroFile(MacroTable& table, FileUi& ui);
FileError WriteMacroFile(const MacroTable& table, FileUi& ui);

// The lines of a macro file: its [Substitutions] section and its runs of
// macro blocks; every other line is passed over.
FileError ReadMacroSections(LineReader& in, MacroTable& table);

// One [Substitutions] section, whose header has just been read.
FileError ReadSubstitutions(LineReader& in, MacroTable& table);

// A run of macro blocks; headerLine is the first block's header, just read.
FileError ReadMacroBlocks(LineReader& in, QString headerLine, MacroTable& table);

// [Substitutions], the 40 blocks and [End Macros].
void WriteMacroSections(LineWriter& out, const MacroTable& table);

} // namespace quorvel
