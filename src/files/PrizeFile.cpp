/*
 * Reads and writes three prize lists, each a section of lines holding a prize and its donor.
 * ReadPrizeSections looks for headers and lets ReadPrizeList take the lines that follow, until the
 * list ends and the search goes on from there. SlotsOf gives that function one view of whichever
 * list is meant, so the same code fills all three. An entry with an empty prize marks a list's
 * end, and the writer therefore leaves such entries out and adds one behind the list.
 */
#include "PrizeFile.h"

#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"
#include "TextRules.h"

#include <span>

namespace quorvel {
namespace {

// Slot 0 is never used: a list of capacity n has n + 1 entries.
struct PrizeSlots {
    std::span<PrizeEntry> entries;
    // Refers to the counter inside PrizeLists, so a change here changes the lists themselves,
    // which must outlive this struct.
    qint16& count;
};

PrizeSlots SlotsOf(PrizeLists& lists, PrizeList list) {
    switch (list) {
    case PrizeList::Master:
        return {lists.masterPrizes, lists.masterPrizeCount};
    case PrizeList::Game:
        return {lists.gamePrizes, lists.gamePrizeCount};
    case PrizeList::Raffle:
        break;
    }
    return {lists.rafflePrizes, lists.rafflePrizeCount};
}

qsizetype SkipSpaces(QStringView line, qsizetype from) {
    while (from < line.size() && line[from] == u' ')
        ++from;
    return from;
}

qsizetype AfterComma(QStringView line, qsizetype from) {
    const qsizetype comma = line.indexOf(u',', from);
    return comma < 0 ? line.size() : comma + 1;
}

// A quoted field runs to the next quote; anything up to the comma behind it
// is dropped. A field without quotes runs to the comma, trimmed. from moves
// past the field's comma.
QString ReadField(QStringView line, qsizetype& from) {
    from = SkipSpaces(line, from);
    if (from < line.size() && line[from] == u'"') {
        const qsizetype close = line.indexOf(u'"', from + 1);
        const qsizetype end = close < 0 ? line.size() : close;
        const QString field = line.sliced(from + 1, end - from - 1).toString();
        // Searches from the closing quote on, so that a comma inside the quotes is not taken for
        // the separator.
        from = AfterComma(line, end);
        return field;
    }
    const qsizetype comma = line.indexOf(u',', from);
    const qsizetype end = comma < 0 ? line.size() : comma;
    const QString field = TrimSpaces(line.sliced(from, end - from)).toString();
    from = comma < 0 ? line.size() : comma + 1;
    return field;
}

PrizeEntry ReadEntry(QStringView line) {
    qsizetype from = 0;
    PrizeEntry entry;
    entry.prize = ReadField(line, from);
    // On a line with no comma outside quotes, from already stands at the end, and the donor comes
    // out empty.
    entry.donor = ReadField(line, from);
    return entry;
}

// The line has no escape for a quote inside a text, so such a quote becomes
// an apostrophe and the file still reads back.
QString QuotedField(QString text) {
    return u'"' + text.replace(u'"', u'\'') + u'"';
}

void WriteEntries(LineWriter& out, std::span<const PrizeEntry> entries) {
    // Skips the unused slot 0. Entries behind one that is left out move up a place when the file
    // is read back.
    for (const PrizeEntry& entry : entries.subspan(1)) {
        if (!SortsAfterSpace(entry.prize))
            continue;
        const QString line = QuotedField(entry.prize) + u',' + QuotedField(entry.donor);
        out.WriteLine(line);
    }
}

constexpr QStringView kEmptyEntry = u"\"\",\"\"";

} // namespace

void ReadPrizeList(LineReader& in, PrizeLists& lists, PrizeList list) {
    const PrizeSlots target = SlotsOf(lists, list);
    // One less than the size because of slot 0: 11 entries hold 10 prizes.
    const auto capacity = qint16(target.entries.size() - 1);
    target.count = 0;
    while (!in.AtEnd() && target.count < capacity) {
        QString line;
        // The AtEnd check in the loop condition means a line is there, so the result needs no
        // test.
        in.ReadLine(line);
        // The entry is stored before it is known to be a prize; an empty one is taken off the
        // count again. Slots behind it keep their former contents, so only count tells which are
        // valid.
        PrizeEntry& slot = target.entries[++target.count];
        slot = ReadEntry(line);
        if (slot.prize.isEmpty()) {
            --target.count;
            if (list == PrizeList::Raffle && target.count >= 1)
                lists.currentRaffle = 1;
            return;
        }
    }
}

std::optional<PrizeList> PrizeListBegunBy(QStringView line) {
    if (BeginsWith(line, u"[prizes]"))
        return PrizeList::Master;
    if (BeginsWith(line, u"[game prizes]"))
        return PrizeList::Game;
    if (BeginsWith(line, u"[raffle prizes]"))
        return PrizeList::Raffle;
    return std::nullopt;
}

void ReadPrizeSections(LineReader& in, PrizeLists& lists) {
    QString line;
    while (!in.AtEnd()) {
        in.ReadLine(line);
        if (const std::optional<PrizeList> list = PrizeListBegunBy(line))
            ReadPrizeList(in, lists, *list);
    }
}

void WritePrizeSections(LineWriter& out, const PrizeLists& lists) {
    out.WriteLine(u"[Prizes]");
    WriteEntries(out, lists.masterPrizes);
    // Reads back as an empty prize and ends the list. A list read to its capacity stops ahead of
    // this line, which ReadPrizeSections then passes over.
    out.WriteLine(kEmptyEntry);
    out.WriteLine(u"");
    out.WriteLine(u"[Game Prizes]");
    WriteEntries(out, lists.gamePrizes);
    out.WriteLine(kEmptyEntry);
    out.WriteLine(u"");
    out.WriteLine(u"[Raffle Prizes]");
    WriteEntries(out, lists.rafflePrizes);
    // An empty line also reads as an empty prize, so it ends the raffle list without a quoted
    // entry.
    out.WriteLine(u"");
}

FileOutcome ReadPrizeFile(PrizeLists& lists) {
    if (lists.prizeFilePath.isEmpty())
        return {FileTask::ReadPrizeFile, QString(), {}};
    // Parsing reports no errors, so only loading the file can fail, and that happens before any
    // list is changed.
    return LoadLines(FileTask::ReadPrizeFile, lists.prizeFilePath, [&lists](LineReader& in) {
        ReadPrizeSections(in, lists);
        return FileError{};
    });
}

FileOutcome WritePrizeFile(const PrizeLists& lists) {
    return SaveLines(lists.prizeFilePath, lists.prizeFilePath,
                     [&lists](LineWriter& out) { WritePrizeSections(out, lists); });
}

} // namespace quorvel
