#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel {

// Where the program's file dialogs open: in the folder of the file chosen
// last in any of them, and until then in the user's documents folder.
class FileDialogFolder {
public:
    explicit FileDialogFolder(QString documents = DocumentsFolder());

    QString StartFolder() const;
    // An empty name, as from a cancelled dialog, changes nothing.
    void Chosen(const QString& filePath);

    // The user's documents folder, or the home folder when there is none.
    static QString DocumentsFolder();

private:
    QString documentsFolder;
    QString lastFolder;
};

// The file dialogs take a filter as "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*"
// and give an empty name when the host cancels.
QString OpenFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& filter);
// Any number of files, in a dialog that opens in startFolder; none when the
// host cancels.
QStringList OpenFilesDialog(QWidget* parent, const QString& startFolder, const QString& filter);
// The preset file name, given alone or with a path, stands in the start folder.
QString SaveFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& presetName,
                       const QString& filter);

} // namespace quorvel
