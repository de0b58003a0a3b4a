#pragma once

#include <QString>

#include <functional>

namespace quorvel {

// What decides where the settings file and the game log live. Tests hand in
// folders of their own and say which of them can be written.
struct ProgramFolderFacts {
    // The folder that holds the running executable.
    QString executableFolder;
    // Where this build puts its programs; empty when there is none to know.
    QString buildFolder;
    // The user's own data folder for the program.
    QString dataFolder;
    std::function<bool(const QString& folder)> isWritable;
};

// The executable's folder for a portable install (it can be written and holds
// quorvel.ini already) and for a program started from its build folder;
// otherwise, as for an installed program, the user's data folder.
QString ChooseProgramFolder(const ProgramFolderFacts& facts);

// The facts of the running program: its executable's folder, the user's
// AppDataLocation, and the file system's write rights.
ProgramFolderFacts RunningProgramFolderFacts(const QString& buildFolder);

// Creates the folder on the first start. Should that fail, the settings file
// and the game log report it when they are written.
void MakeProgramFolder(const QString& folder);

} // namespace quorvel
