#pragma once

#include "FileError.h"
#include "PrizeLists.h"

namespace quorvel {

class FileUi;
class LineReader;
class LineWriter;

enum class PrizeList { Master, Game, Raffle };

// The prize file at prizeFilePath: the master list, the prizes by place and
// the raffle prizes. Failures are reported in a message box and returned; the
// program goes on.
FileError ReadPrizeFile(PrizeLists& lists, FileUi& ui);
FileError WritePrizeFile(const PrizeLists& lists, FileUi& ui);

// The lines of a prize file: its three sections; every other line is passed
// over.
void ReadPrizeSections(LineReader& in, PrizeLists& lists);

// One list's section, whose header has just been read. It ends at the end of
// the file, at the list's capacity, or after an entry with an empty prize.
void ReadPrizeList(LineReader& in, PrizeLists& lists, PrizeList list);

// Hands the file to the prize list that header begins; false when it begins
// none of them.
bool ReadPrizeSectionAt(const QString& header, LineReader& in, PrizeLists& lists);

// [Prizes], [Game Prizes] and [Raffle Prizes].
void WritePrizeSections(LineWriter& out, const PrizeLists& lists);

} // namespace quorvel
