#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quorvel {

// Where a kind of file dialog opens: in the folder of the file chosen last
// in it, and until then in its first folder (the user's documents folder
// unless told otherwise). A save dialog never opens where the host cannot
// write: there it opens in the first folder.
class FileDialogFolder {
public:
    using IsWritable = std::function<bool(const QString& folder)>;
    explicit FileDialogFolder(QString first = DocumentsFolder(),
                              IsWritable isWritable = WritableFolder);

    // Empty while nothing was chosen and no first folder was given.
    QString StartFolder() const;
    QString SaveStartFolder() const;
    // An empty name, as from a cancelled dialog, changes nothing.
    void Chosen(const QString& filePath);

    // The user's documents folder, or the home folder when there is none.
    static QString DocumentsFolder();
    static bool WritableFolder(const QString& folder);

private:
    QString firstFolder;
    IsWritable isWritable;
    QString lastFolder;
};

// The folders that the main window's dialogs and those of the windows it
// opens start in.
struct DialogFolders {
    // The editors' open and save dialogs, which share one folder.
    FileDialogFolder editors;
    // Load: the folder of the last question file chosen; until then the
    // starter kit's questions on a first start, or where the editors' open.
    FileDialogFolder questions{QString()};
    // Export CSV of the standings.
    FileDialogFolder exports;

    QString QuestionStartFolder() const;
};

// The file dialogs take a filter as "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*"
// and give an empty name when the host cancels.
QString OpenFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& filter);
// Load's dialog, in the folder DialogFolders gives it; the choice is noted
// for the editors' dialogs too.
QString OpenQuestionFileDialog(QWidget* parent, DialogFolders& folders, const QString& filter);
// Any number of files, in a dialog that opens in startFolder; none when the
// host cancels.
QStringList OpenFilesDialog(QWidget* parent, const QString& startFolder, const QString& filter);
// The preset file name, given alone or with a path, stands in the start folder.
QString SaveFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& presetName,
                       const QString& filter);

} // namespace quorvel
