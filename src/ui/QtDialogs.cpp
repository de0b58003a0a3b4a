/*
 * Shows the program's message boxes, file dialogs and mouse pointer through Qt. QtEditorDialogs
 * adds its owner window as the parent and leaves the work to the free functions and to Qt's own
 * dialogs. The pointer belongs to the whole application, not to one window.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The texts carry CR LF line breaks; the box wants LF.
QString BoxText(const QString& text) {
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, BoxText(text), buttons, parent);
    // Enter answers Yes. Escape gives Cancel where that button is offered, otherwise No.
    box.setDefaultButton(QMessageBox::Yes);
    return QMessageBox::StandardButton(box.exec());
}

Qt::CursorShape Shape(Pointer pointer) {
    // Qt names the diagonals by their slant: BDiag runs like a slash, from bottom left to top
    // right, and FDiag like a backslash.
    switch (pointer) {
    case Pointer::Hourglass:
        return Qt::WaitCursor;
    case Pointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case Pointer::SizeNS:
        return Qt::SizeVerCursor;
    case Pointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case Pointer::SizeWE:
        return Qt::SizeHorCursor;
    case Pointer::Default:
        break;
    }
    return Qt::ArrowCursor;
}

QString FilterEntry(const QString& description, const QString& pattern) {
    QString name = description.trimmed();
    if (const qsizetype bracket = name.indexOf(u'('); bracket >= 0)
        name.truncate(bracket);
    const QString lower = pattern.trimmed().toLower();
    const QString upper = lower.toUpper();
    // A pattern without letters is the same in both cases and is listed once: "*.*" stays "(*.*)",
    // while "*.txt" becomes "(*.txt *.TXT)".
    const QString patterns = lower == upper ? lower : lower + u' ' + upper;
    return name.trimmed() + u" ("_s + patterns + u')';
}

} // namespace

void ShowOkBox(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, BoxText(text), QMessageBox::Ok, parent);
    box.exec();
}

void SetScreenPointer(Pointer pointer) {
    if (pointer == Pointer::Default) {
        // Qt stacks override cursors and each restore takes off one, so the loop runs until the
        // normal pointer is back.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    // Changing the top cursor instead of pushing another keeps the stack from growing when one
    // pointer follows another.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Shape(pointer)));
    else
        QApplication::setOverrideCursor(QCursor(Shape(pointer)));
}

QString QtDialogFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    QStringList entries;
    // Descriptions and patterns alternate, so the step is two; a last description without a
    // pattern is left out.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2)
        entries << FilterEntry(parts[at], parts[at + 1]);
    return entries.join(u";;"_s);
}

void QtEditorDialogs::ShowMessage(const QString& text, const QString& title) {
    ShowOkBox(owner, text, title);
}

void QtEditorDialogs::SetPointer(Pointer pointer) {
    SetScreenPointer(pointer);
}

Answer QtEditorDialogs::AskYesNoCancel(const QString& text, const QString& title) {
    switch (Ask(owner, text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Anything other than Yes or No counts as Cancel, including a box that was closed unanswered.
    default:
        return Answer::Cancel;
    }
}

bool QtEditorDialogs::AskYesNo(const QString& text, const QString& title) {
    return Ask(owner, text, title, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtEditorDialogs::ChooseFileToOpen(const QString& filter) {
    return QFileDialog::getOpenFileName(owner, QString(), QString(), QtDialogFilter(filter));
}

// The file name goes in as Qt's starting path, which preselects it in the dialog.
QString QtEditorDialogs::ChooseFileToSave(const QString& fileName, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, QString(), fileName, QtDialogFilter(filter));
}

} // namespace quorvel
