/*
 * Opens the file dialogs and remembers where they were last used. Each dialog takes its start
 * folder from a FileDialogFolder, has its filter rewritten by QtFilter, and gives the chosen path
 * back to Chosen, which moves the next start there.
 */
#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// "Prize File (*.TXT)" with "*.txt" becomes "Prize File (*.txt *.TXT)". The description's own
// bracket is cut off, since Qt reads the patterns from the brackets. A pattern without letters,
// such as "*.*", is given once.
QString FilterEntry(const QString& description, const QString& pattern) {
    QString name = description.trimmed();
    if (const qsizetype bracket = name.indexOf(u'('); bracket >= 0)
        name.truncate(bracket);
    const QString lower = pattern.trimmed().toLower();
    const QString upper = lower.toUpper();
    const QString patterns = lower == upper ? lower : lower + u' ' + upper;
    return name.trimmed() + u" ("_s + patterns + u')';
}

// "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*" as the Qt dialog wants it,
// each pattern in both letter cases.
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    // Without a bar there are no pairs to convert, so the filter passes as it is, taken to be in
    // Qt's form or empty.
    if (parts.size() < 2)
        return filter;
    QStringList entries;
    // Parts are taken two at a time: four parts make two entries, and a last part without a
    // partner is dropped.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2)
        entries << FilterEntry(parts[at], parts[at + 1]);
    return entries.join(u";;"_s);
}

} // namespace

FileDialogFolder::FileDialogFolder(QString first, IsWritable writable)
    : firstFolder(std::move(first)), isWritable(std::move(writable)) {}

QString FileDialogFolder::StartFolder() const {
    return lastFolder.isEmpty() ? firstFolder : lastFolder;
}

QString FileDialogFolder::SaveStartFolder() const {
    const QString start = StartFolder();
    // Only the start folder is tested; the first folder is the last resort and is given without a
    // test.
    return isWritable(start) ? start : firstFolder;
}

void FileDialogFolder::Chosen(const QString& filePath) {
    if (!filePath.isEmpty())
        lastFolder = QFileInfo(filePath).absolutePath();
}

QString FileDialogFolder::DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Some systems name a documents folder that does not exist, so it is checked before use.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool FileDialogFolder::WritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// The editors' folder stands in while the questions have neither a first folder nor a chosen file.
QString DialogFolders::QuestionStartFolder() const {
    const QString start = questions.StartFolder();
    return start.isEmpty() ? editors.StartFolder() : start;
}

QString OpenFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& filter) {
    const QString chosen =
        QFileDialog::getOpenFileName(parent, QString(), folder.StartFolder(), QtFilter(filter));
    folder.Chosen(chosen);
    return chosen;
}

QString OpenQuestionFileDialog(QWidget* parent, DialogFolders& folders, const QString& filter) {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QString(), folders.QuestionStartFolder(), QtFilter(filter));
    // One choice moves both folders; a cancelled dialog gives an empty name and moves neither.
    folders.questions.Chosen(chosen);
    folders.editors.Chosen(chosen);
    return chosen;
}

QStringList OpenFilesDialog(QWidget* parent, const QString& startFolder, const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, QString(), startFolder, QtFilter(filter));
}

QString SaveFileDialog(QWidget* parent, FileDialogFolder& folder, const QString& presetName,
                       const QString& filter) {
    // Any path in the preset is dropped: "old/scores.csv" is offered as "scores.csv" in the start
    // folder.
    const QString start = QDir(folder.SaveStartFolder()).filePath(QFileInfo(presetName).fileName());
    const QString chosen = QFileDialog::getSaveFileName(parent, QString(), start, QtFilter(filter));
    folder.Chosen(chosen);
    return chosen;
}

} // namespace quorvel
