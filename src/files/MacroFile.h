#pragma once

#include "FileOutcome.h"
#include "MacroTable.h"

#include <QString>

namespace quorvel {

class LineReader;
class LineWriter;

// The macro file at macroFilePath: the ten substitutions and the 40 macros.
// With no macro file set the read reads nothing. A failed read keeps what
// was read before the failure; the program goes on.
FileOutcome ReadMacroFile(MacroTable& table);
FileOutcome WriteMacroFile(const MacroTable& table);

// Where the substitution editor saves when no macro file is set: the
// program's folder, so that the next start finds it wherever it was started.
QString UntitledMacroFilePath(const QString& programFolder);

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
