/*
 * Reads and writes the substitutions and numbered macros as sections of text lines.
 * ReadMacroSections looks for headers and hands the reader to the function for that section, which
 * takes lines until its own end and gives control back. All of them share one LineReader, so each
 * must leave it just behind what it used. Entries go straight into the caller's MacroTable, and
 * the first error stops the read. The writer puts out the same layout, with empty lines where the
 * reader expects an end.
 */
#include "MacroFile.h"

#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr qsizetype kSubstitutionCodeLength = 6; // "%sub0%"

// "%sub0%" to "%sub9%" in any case; -1 for any other line.
int SubstitutionSlot(QStringView line) {
    // The length check comes first because line[4] and line[5] are read below.
    if (!BeginsWith(line, u"%sub") || line.size() < kSubstitutionCodeLength)
        return -1;
    const QChar digit = line[4];
    if (digit < u'0' || digit > u'9' || line[5] != u'%')
        return -1;
    return digit.unicode() - u'0';
}

// The number between "[macro" and the first "]" of the header.
FileError ReadBlockNumber(QStringView header, qint16& number) {
    const qsizetype close = header.indexOf(u']');
    if (close < 0)
        return FileError::InvalidCall();
    // The caller has matched "[macro", so close is at least 6. In "[Macro 12]" close is 9, and the
    // three characters from 6 on are " 12".
    return ReadNumber(header.sliced(6, close - 6), number);
}

// The text runs up to its first empty line, which is consumed.
FileError ReadMacroText(LineReader& in, QString& text) {
    QString line;
    for (;;) {
        if (FileError error = in.ReadLine(line); error.IsError())
            return error;
        if (line.isEmpty())
            return {};
        text += line + u"\r\n"_s;
    }
}

// One block, from the line after its header to the empty line that ends it.
FileError ReadMacroBlock(LineReader& in, qint16 number, MacroEntry& macro) {
    QString name;
    if (FileError error = in.ReadLine(name); error.IsError())
        return error;
    QString text;
    // An empty name line is already the end of the block, so no text may be read after it; block 7
    // is then named "Macro 7" and has no text.
    if (name.isEmpty()) {
        name = u"Macro "_s + QString::number(number);
    } else if (FileError error = ReadMacroText(in, text); error.IsError()) {
        return error;
    }
    // Assigned only once the whole block is read, so a failure inside it leaves the former macro
    // in place.
    macro = {name, text};
    return {};
}

void WriteMacroBlock(LineWriter& out, int number, const MacroEntry& macro) {
    const QString header = u"[Macro "_s + NumberText(qint16(number)) + u']';
    out.WriteLine(header);
    if (SortsAfterSpace(macro.text)) {
        // An empty name line would make the reader drop the text.
        const QString name =
            macro.name.isEmpty() ? u"Macro "_s + QString::number(number) : macro.name;
        out.WriteLine(name);
        // Text that came from the reader already ends in CR LF, so this call writes the empty line
        // that ends the block. The one below is then a second, which ReadMacroBlocks passes over.
        out.WriteLine(macro.text);
    }
    out.WriteLine(u"");
}

} // namespace

// The empty line is the only regular end: if the file stops before it, ReadLine's error is
// returned, and the slots stored so far stay.
FileError ReadSubstitutions(LineReader& in, MacroTable& table) {
    QString line;
    do {
        if (FileError error = in.ReadLine(line); error.IsError())
            return error;
        if (const int slot = SubstitutionSlot(line); slot >= 0)
            table.substitutions[slot] = line.mid(kSubstitutionCodeLength + 1);
    } while (!line.isEmpty());
    return {};
}

// After block 40, or at an end line, one more line is read and dropped.
FileError ReadMacroBlocks(LineReader& in, QString line, MacroTable& table) {
    qint16 number = 0;
    // Blocks may come in any order, since each header names its own slot; block 40 ends the run.
    while (number < kMacroCount) {
        if (BeginsWith(line, u"[macro")) {
            if (FileError error = ReadBlockNumber(line, number); error.IsError())
                return error;
            // A number past 40 ends the run without an error, and ReadMacroSections goes on with
            // the line behind that header.
            if (number > kMacroCount)
                return {};
            // Has to come before number is used as an index into macros.
            if (number < 0)
                return FileError::SubscriptOutOfRange();
            if (FileError error = ReadMacroBlock(in, number, table.macros[number]); error.IsError())
                return error;
        } else if (BeginsWith(line, u"[end")) {
            return in.ReadLine(line);
        }
        if (FileError error = in.ReadLine(line); error.IsError())
            return error;
    }
    return {};
}

FileError ReadMacroSections(LineReader& in, MacroTable& table) {
    QString line;
    // The end of the file is a normal end here, between sections, while inside a section it is an
    // error.
    while (!in.AtEnd()) {
        FileError error = in.ReadLine(line);
        if (BeginsWith(line, u"[substitutions]"))
            error = ReadSubstitutions(in, table);
        else if (BeginsWith(line, u"[macro"))
            error = ReadMacroBlocks(in, line, table);
        if (error.IsError())
            return error;
    }
    return {};
}

void WriteMacroSections(LineWriter& out, const MacroTable& table) {
    out.WriteLine(u"[Substitutions]");
    for (int slot = 0; slot < kSubstitutionCount; ++slot) {
        const QString line =
            u"%sub"_s + QString::number(slot) + u"%="_s + table.substitutions[slot];
        out.WriteLine(line);
    }
    out.WriteLine(u"");
    for (int number = 1; number <= kMacroCount; ++number)
        WriteMacroBlock(out, number, table.macros[number]);
    // The reader takes one more line after block 40. When macro 40 is empty, this is that line,
    // and it keeps the read from running past the end of the file.
    out.WriteLine(u"[End Macros]");
    out.WriteLine(u"");
}

FileOutcome ReadMacroFile(MacroTable& table) {
    if (table.macroFilePath.isEmpty())
        return {FileTask::ReadMacroFile, QString(), {}};
    return LoadLines(FileTask::ReadMacroFile, table.macroFilePath,
                     [&table](LineReader& in) { return ReadMacroSections(in, table); });
}

FileOutcome WriteMacroFile(const MacroTable& table) {
    return SaveLines(table.macroFilePath, table.macroFilePath,
                     [&table](LineWriter& out) { WriteMacroSections(out, table); });
}

QString UntitledMacroFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"untitled Macro.txt"_s);
}

} // namespace quorvel
