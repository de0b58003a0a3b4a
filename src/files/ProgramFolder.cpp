/*
 * Picks between the executable's folder and the user's data folder by looking at the file system:
 * RunningProgramFolderFacts gathers the candidates, ChooseProgramFolder decides, and
 * MakeProgramFolder can then create the chosen one.
 */
#include "ProgramFolder.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {
namespace {

// Canonical paths resolve links and "..", so two spellings of one folder match. A folder that does
// not exist has an empty canonical path; without the isEmpty test two missing folders would count
// as the same.
bool IsSameFolder(const QString& one, const QString& other) {
    const QString canonical = QFileInfo(one).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

bool IsPortable(const ProgramFolderFacts& facts) {
    return facts.isWritable(facts.executableFolder) &&
           QFileInfo(SettingsPath(facts.executableFolder)).isFile();
}

} // namespace

QString ChooseProgramFolder(const ProgramFolderFacts& facts) {
    if (IsSameFolder(facts.executableFolder, facts.buildFolder) || IsPortable(facts))
        return facts.executableFolder;
    return facts.dataFolder;
}

ProgramFolderFacts RunningProgramFolderFacts(const QString& buildFolder) {
    return {
        .executableFolder = QCoreApplication::applicationDirPath(),
        .buildFolder = buildFolder,
        .dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .isWritable = [](const QString& folder) { return QFileInfo(folder).isWritable(); },
    };
}

void MakeProgramFolder(const QString& folder) {
    QDir().mkpath(folder);
}

} // namespace quorvel
