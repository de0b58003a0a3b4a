/*
 * Locates the starter kit's files, tells whether they are all there, and loads its macros and
 * prizes into the settings on a first start.
 */
#include "StarterKit.h"

#include "MacroFile.h"
#include "PrizeFile.h"
#include "Settings.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString StarterKit::QuestionFolder() const {
    return QDir(folder).filePath(u"questions"_s);
}

QString StarterKit::MacroFile() const {
    return QDir(folder).filePath(u"Evening Macros.txt"_s);
}

QString StarterKit::PrizeFile() const {
    return QDir(folder).filePath(u"Evening Prizes.txt"_s);
}

bool StarterKit::IsThere() const {
    return QFileInfo(MacroFile()).isFile() && QFileInfo(PrizeFile()).isFile() &&
           QFileInfo(QuestionFolder()).isDir();
}

StarterKit InstalledStarterKit(const QString& executableFolder) {
    // cleanPath works on the text alone and folds the "..": with /usr/bin the kit is
    // /usr/share/quorvel/starter-kit. It does not check that the folder exists, which is left to
    // IsThere.
    return {QDir::cleanPath(executableFolder + u"/../share/quorvel/starter-kit"_s)};
}

bool IsFirstStart(const QString& programFolder) {
    return !QFileInfo::exists(SettingsPath(programFolder));
}

void UseStarterKit(StoredSettings& state, const StarterKit& kit,
                   const std::function<void(const FileOutcome&)>& show) {
    // ReadMacroFile takes its file from the path in state, so the path is set just for the read.
    // It must be cleared again, as WriteSettingsSections embeds the macros only while it is empty;
    // the prizes follow the same steps.
    state.macroFilePath = kit.MacroFile();
    show(ReadMacroFile(state));
    state.macroFilePath.clear();
    state.prizeFilePath = kit.PrizeFile();
    show(ReadPrizeFile(state));
    state.prizeFilePath.clear();
}

} // namespace quorvel
