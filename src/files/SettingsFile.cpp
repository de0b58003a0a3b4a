/*
 * Turns the lines of a settings file into a StoredSettings and back. SettingsReader is either
 * inside a [Settings] section, where ReadSettingsLine takes each line, or between sections, where
 * ReadSectionAt looks for a header and hands macro, prize and substitution sections to their own
 * readers. ReadOn pauses at a line that names a file, and the reader's members carry the place and
 * any failure over to the next call. Writing mirrors this: the choices first, then the sections
 * that have no file of their own.
 */
#include "SettingsFile.h"

#include "LineReader.h"
#include "LineWriter.h"
#include "MacroFile.h"
#include "PrizeFile.h"
#include "SectionFormat.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quorvel {
namespace {

// Ties a key to the setting it fills. The key is in lower case, as BeginsWith needs, and a new
// number setting also needs a line in ClearSettings and in WriteSettingsSections.
struct NumberKey {
    QStringView key;
    qint16 SettingsRecord::*field;
};

constexpr std::array<NumberKey, 4> kNumberKeys = {{
    {u"mode", &SettingsRecord::answerMode},
    {u"delay", &SettingsRecord::delayLevel},
    {u"left", &SettingsRecord::windowLeft},
    {u"top", &SettingsRecord::windowTop},
}};

// The value starts after the key and the one separator character.
QStringView ValueOf(QStringView line, QStringView key) {
    // For the line "Mode= 2 " and the key "mode" this gives " 2 ". A line that is the key alone
    // gives an empty view; the size test keeps sliced from starting behind the end.
    return line.size() > key.size() ? line.sliced(key.size() + 1) : QStringView();
}

// A key missing from a section leaves its setting at 0 or false.
void ClearSettings(SettingsRecord& settings) {
    settings.answerMode = 0;
    settings.delayLevel = 0;
    settings.windowLeft = 0;
    settings.windowTop = 0;
    settings.stayOnTop = false;
}

// A path line sets its path and names its file, unless the path is empty.
FileError ReadSettingsLine(QStringView line, StoredSettings& state, NamedFile& named) {
    // Reset for each line, since ReadOn stops as soon as this is anything but None.
    named = NamedFile::None;
    for (const NumberKey& number : kNumberKeys) {
        if (BeginsWith(line, number.key))
            return ReadNumber(ValueOf(line, number.key), state.*number.field);
    }
    if (BeginsWith(line, u"ontop"))
        return ReadTrueFalse(ValueOf(line, u"ontop"), state.stayOnTop);
    if (BeginsWith(line, u"macrofile")) {
        state.macroFilePath = ValueOf(line, u"macrofile").toString();
        if (!state.macroFilePath.isEmpty())
            named = NamedFile::MacroFile;
    } else if (BeginsWith(line, u"prizefile")) {
        state.prizeFilePath = ValueOf(line, u"prizefile").toString();
        if (!state.prizeFilePath.isEmpty())
            named = NamedFile::PrizeFile;
    }
    return {};
}

void WriteSetting(LineWriter& out, QStringView key, const QString& value) {
    const QString line = key + u'=' + value;
    out.WriteLine(line);
}

// Limits instead of cutting off bits: 40000 becomes 32767, where a plain cast would give -25536.
qint16 ClampToInt16(int value) {
    return qint16(std::clamp<int>(value, std::numeric_limits<qint16>::min(),
                                  std::numeric_limits<qint16>::max()));
}

} // namespace

NamedFile SettingsReader::ReadOn(StoredSettings& state) {
    QString line;
    NamedFile named = NamedFile::None;
    // Inside a [Settings] section the loop reads on even at the end of the input, so a section
    // without its closing empty line ends with whatever ReadLine reports there. Once error is set,
    // a further call returns None at once.
    while (named == NamedFile::None && !error.IsError() && (inSettingsSection || !in.AtEnd())) {
        error = in.ReadLine(line);
        if (error.IsError())
            break;
        if (inSettingsSection) {
            // The empty line that ends the section still goes through ReadSettingsLine, where it
            // matches no key and changes nothing.
            inSettingsSection = !line.isEmpty();
            error = ReadSettingsLine(line, state, named);
        } else {
            error = ReadSectionAt(line, state);
        }
    }
    return named;
}

FileError SettingsReader::ReadSectionAt(const QString& line, StoredSettings& state) {
    if (BeginsWith(line, u"[settings]")) {
        // A second [Settings] section starts afresh instead of adding to the first. The two file
        // paths are not cleared and keep their values until a path line replaces them.
        ClearSettings(state);
        inSettingsSection = true;
        return {};
    }
    if (BeginsWith(line, u"[macro"))
        return ReadMacroBlocks(in, line, state);
    if (const std::optional<PrizeList> list = PrizeListBegunBy(line)) {
        ReadPrizeList(in, state, *list);
        return {};
    }
    if (BeginsWith(line, u"[substitutions]"))
        return ReadSubstitutions(in, state);
    return {};
}

FileError ReadSettingsSections(LineReader& in, StoredSettings& state) {
    SettingsReader reader(in);
    // The body is empty on purpose: ReadOn has already set the path, and the next call goes on
    // behind that line.
    while (reader.ReadOn(state) != NamedFile::None) {
    }
    return reader.Error();
}

void WriteSettingsSections(LineWriter& out, const StoredSettings& state, QPoint windowTwips) {
    out.WriteLine(u"[Settings]");
    WriteSetting(out, u"Mode", NumberText(state.answerMode));
    WriteSetting(out, u"Delay", NumberText(state.delayLevel));
    // The position comes from windowTwips, not from state, whose windowLeft and windowTop hold
    // what was last read.
    WriteSetting(out, u"Left", NumberText(ClampToInt16(windowTwips.x())));
    WriteSetting(out, u"Top", NumberText(ClampToInt16(windowTwips.y())));
    WriteSetting(out, u"OnTop", TrueFalseText(state.stayOnTop));
    if (!state.macroFilePath.isEmpty())
        WriteSetting(out, u"MacroFile", state.macroFilePath);
    if (!state.prizeFilePath.isEmpty())
        WriteSetting(out, u"PrizeFile", state.prizeFilePath);
    // This empty line is what ends the section for SettingsReader; without it the headers that
    // follow would be read as settings lines and passed over.
    out.WriteLine(u"");
    // An empty path means that the macros have no file of their own, so they would be lost unless
    // they are embedded here. The same holds for the prizes below.
    if (state.macroFilePath.isEmpty())
        WriteMacroSections(out, state);
    if (state.prizeFilePath.isEmpty())
        WritePrizeSections(out, state);
}

} // namespace quorvel
