#include "Settings.h"

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "MacroFile.h"
#include "PrizeFile.h"
#include "SettingsFile.h"

#include <QDir>

namespace quorvel {
namespace {

constexpr QStringView kSettingsFileName = u"quorvel.ini";

FileError ReadSettingsBytes(const QByteArray& bytes, StoredSettings& state, FileUi& ui) {
    const NamedFileReaders files{
        [&ui](MacroTable& macros) { ReadMacroFile(macros, ui); },
        [&ui](PrizeLists& prizes) { ReadPrizeFile(prizes, ui); },
    };
    LineReader in(bytes);
    return ReadSettingsSections(in, state, files);
}

} // namespace

QString SettingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(kSettingsFileName.toString());
}

// A missing file is a first start, not a failure.
bool ReadSettings(StoredSettings& state, const QString& programFolder, FileUi& ui) {
    const auto read = [&] {
        QByteArray bytes;
        const FileError error = ReadFileBytes(SettingsPath(programFolder), bytes);
        if (error == FileError::FileNotFound())
            return FileError{};
        return error.IsError() ? error : ReadSettingsBytes(bytes, state, ui);
    };
    return !RunFileOperation(ui, FileTask::ReadSettings, kSettingsFileName.toString(), read,
                             Hourglass::Keep)
                .IsError();
}

// A settings file that cannot be saved is reported like any other failed save,
// so the host knows the next start will not find today's choices.
void WriteSettings(const StoredSettings& state, const QString& programFolder, QPoint windowTwips,
                   FileUi& ui) {
    SaveLines(
        ui, SettingsPath(programFolder), kSettingsFileName.toString(),
        [&](LineWriter& out) { WriteSettingsSections(out, state, windowTwips); }, Hourglass::Keep);
}

} // namespace quorvel
