/*
 * Opens the file dialog in a remembered folder and converts the program's filter text to Qt's
 * form. Each choice goes back into the FileDialogFolder, which sets where the next dialog starts.
 */
#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {
namespace {

// "Questions (*.TXT) | *.txt" as the Qt dialog wants it.
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    QString description = parts[0].trimmed();
    // The pattern in the description is cut off because Qt reads the brackets as the filter
    // itself. The example becomes "Questions (*.txt *.TXT)", both cases being listed for file
    // systems that tell them apart.
    description.truncate(description.indexOf(u'(') >= 0 ? description.indexOf(u'(')
                                                        : description.size());
    const QString pattern = parts[1].trimmed();
    return description.trimmed() + QStringLiteral(" (") + pattern + u' ' + pattern.toUpper() + u')';
}

} // namespace

FileDialogFolder::FileDialogFolder(QString documents) : documentsFolder(std::move(documents)) {}

QString FileDialogFolder::StartFolder() const {
    return lastFolder.isEmpty() ? documentsFolder : lastFolder;
}

void FileDialogFolder::Chosen(const QString& filePath) {
    if (!filePath.isEmpty())
        lastFolder = QFileInfo(filePath).absolutePath();
}

QString FileDialogFolder::DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that doesn't exist, hence the test.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString OpenFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& filter) {
    const QString chosen =
        QFileDialog::getOpenFileName(parent, QString(), folder.StartFolder(), QtFilter(filter));
    folder.Chosen(chosen);
    return chosen;
}

} // namespace quorvel
