#pragma once

#include <QString>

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

// The open-file dialog with a filter as "Questions (*.TXT) | *.txt"; an empty
// name when the host cancels.
QString OpenFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& filter);

} // namespace quorvel
