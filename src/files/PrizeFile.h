#pragma once

#include "FileOutcome.h"
#include "PrizeLists.h"

#include <QStringView>

#include <optional>

namespace quorvel {

class LineReader;
class LineWriter;

enum class PrizeList { Master, Game, Raffle };

// The prize file at prizeFilePath: the master list, the prizes by place and
// the raffle prizes. With no prize file set the read reads nothing. A failed
// read keeps what was read before the failure; the program goes on.
FileOutcome ReadPrizeFile(PrizeLists& lists);
FileOutcome WritePrizeFile(const PrizeLists& lists);

// The lines of a prize file: its three sections; every other line is passed
// over.
void ReadPrizeSections(LineReader& in, PrizeLists& lists);

// One list's section, whose header has just been read. It ends at the end of
// the file, at the list's capacity, or after an entry with an empty prize.
void ReadPrizeList(LineReader& in, PrizeLists& lists, PrizeList list);

// The prize list whose section the line begins; none for any other line.
std::optional<PrizeList> PrizeListBegunBy(QStringView line);

// [Prizes], [Game Prizes] and [Raffle Prizes].
void WritePrizeSections(LineWriter& out, const PrizeLists& lists);

} // namespace quorvel
