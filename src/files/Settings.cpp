#include "Settings.h"

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineWriter.h"
#include "SettingsFile.h"

#include <QDir>

namespace quorvel {
namespace {

constexpr QStringView kSettingsFileName = u"quorvel.ini";

} // namespace

QString SettingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(kSettingsFileName.toString());
}

FileError ReadSettingsBytes(const QString& programFolder, QByteArray& bytes) {
    const FileError error = ReadFileBytes(SettingsPath(programFolder), bytes);
    return error == FileError::FileNotFound() ? FileError{} : error;
}

FileOutcome SettingsOutcome(FileTask task, const FileError& error) {
    return {task, kSettingsFileName.toString(), error};
}

// A settings file that cannot be saved is reported like any other failed save,
// so the host knows the next start will not find today's choices.
FileOutcome WriteSettings(const StoredSettings& state, const QString& programFolder,
                          QPoint windowTwips) {
    return SaveLines(SettingsPath(programFolder), kSettingsFileName.toString(),
                     [&](LineWriter& out) { WriteSettingsSections(out, state, windowTwips); });
}

} // namespace quorvel
