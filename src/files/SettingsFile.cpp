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
    return line.size() > key.size() ? line.sliced(key.size() + 1) : QStringView();
}

FileError ReadSettingsLine(QStringView line, StoredSettings& state, const NamedFileReaders& files) {
    for (const NumberKey& number : kNumberKeys) {
        if (BeginsWith(line, number.key))
            return ReadNumber(ValueOf(line, number.key), state.*number.field);
    }
    if (BeginsWith(line, u"ontop"))
        return ReadTrueFalse(ValueOf(line, u"ontop"), state.stayOnTop);
    if (BeginsWith(line, u"macrofile")) {
        state.macroFilePath = ValueOf(line, u"macrofile").toString();
        files.readMacroFile(state);
    } else if (BeginsWith(line, u"prizefile")) {
        state.prizeFilePath = ValueOf(line, u"prizefile").toString();
        files.readPrizeFile(state);
    }
    return {};
}

FileError ReadSectionAt(const QString& line, LineReader& in, StoredSettings& state,
                        const NamedFileReaders& files) {
    if (BeginsWith(line, u"[settings]"))
        return ReadSettingsSection(in, state, files);
    if (BeginsWith(line, u"[macro"))
        return ReadMacroBlocks(in, line, state);
    if (!ReadPrizeSectionAt(line, in, state) && BeginsWith(line, u"[substitutions]"))
        return ReadSubstitutions(in, state);
    return {};
}

void WriteSetting(LineWriter& out, QStringView key, const QString& value) {
    const QString line = key + u'=' + value;
    out.WriteLine(line);
}

qint16 ClampToInt16(int value) {
    return qint16(std::clamp<int>(value, std::numeric_limits<qint16>::min(),
                                  std::numeric_limits<qint16>::max()));
}

} // namespace

FileError ReadSettingsSections(LineReader& in, StoredSettings& state,
                               const NamedFileReaders& files) {
    QString line;
    while (!in.AtEnd()) {
        FileError error = in.ReadLine(line);
        if (!error.IsError())
            error = ReadSectionAt(line, in, state, files);
        if (error.IsError())
            return error;
    }
    return {};
}

FileError ReadSettingsSection(LineReader& in, StoredSettings& state,
                              const NamedFileReaders& files) {
    state.answerMode = 0;
    state.delayLevel = 0;
    state.windowLeft = 0;
    state.windowTop = 0;
    state.stayOnTop = false;
    QString line;
    do {
        FileError error = in.ReadLine(line);
        if (!error.IsError())
            error = ReadSettingsLine(line, state, files);
        if (error.IsError())
            return error;
    } while (!line.isEmpty());
    return {};
}

void WriteSettingsSections(LineWriter& out, const StoredSettings& state, QPoint windowTwips) {
    out.WriteLine(u"[Settings]");
    WriteSetting(out, u"Mode", NumberText(state.answerMode));
    WriteSetting(out, u"Delay", NumberText(state.delayLevel));
    WriteSetting(out, u"Left", NumberText(ClampToInt16(windowTwips.x())));
    WriteSetting(out, u"Top", NumberText(ClampToInt16(windowTwips.y())));
    WriteSetting(out, u"OnTop", TrueFalseText(state.stayOnTop));
    if (!state.macroFilePath.isEmpty())
        WriteSetting(out, u"MacroFile", state.macroFilePath);
    if (!state.prizeFilePath.isEmpty())
        WriteSetting(out, u"PrizeFile", state.prizeFilePath);
    out.WriteLine(u"");
    if (state.macroFilePath.isEmpty())
        WriteMacroSections(out, state);
    if (state.prizeFilePath.isEmpty())
        WritePrizeSections(out, state);
}

} // namespace quorvel
