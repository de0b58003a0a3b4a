#include "Settings.h"

#include "FileBytes.h"
#include "FileFailureText.h"
#include "FileUi.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "MacroFile.h"
#include "PrizeFile.h"
#include "SettingsFile.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QStringView kSettingsFileName = u"quorvel.ini";

QString SettingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(kSettingsFileName.toString());
}

FileError ReadSettingsBytes(const QByteArray& bytes, StoredSettings& state, FileUi& ui) {
    const NamedFileReaders files{
        [&ui](MacroTable& macros) { ReadMacroFile(macros, ui); },
        [&ui](PrizeLists& prizes) { ReadPrizeFile(prizes, ui); },
    };
    LineReader in(bytes);
    return ReadSettingsSections(in, state, files);
}

} // namespace

bool ReadSettings(StoredSettings& state, const QString& programFolder, FileUi& ui) {
    QByteArray bytes;
    FileError error = ReadFileBytes(SettingsPath(programFolder), bytes);
    if (error == FileError::FileNotFound())
        return true;
    if (!error.IsError())
        error = ReadSettingsBytes(bytes, state, ui);
    if (!error.IsError())
        return true;
    ui.ShowMessage(error.description + u"\r\n"_s + QString::number(error.number) +
                       u"\r\nError with file "_s + kSettingsFileName.toString(),
                   u"Program Exiting"_s);
    return false;
}

// A settings file that cannot be saved is reported like any other failed save,
// so the host knows the next start will not find today's choices.
void WriteSettings(const StoredSettings& state, const QString& programFolder, QPoint windowTwips,
                   FileUi& ui) {
    LineWriter out;
    WriteSettingsSections(out, state, windowTwips);
    const FileError error = WriteFileBytes(SettingsPath(programFolder), out.Bytes());
    if (error.IsError())
        ui.ShowMessage(WriteFailureText(error, kSettingsFileName.toString()), u"Program Error"_s);
}

} // namespace quorvel
