/*
 * Puts the program's questions, messages and mouse pointer on the screen through Qt. The free
 * functions do the work for any parent window, and QtEditorDialogs hands its calls on to them with
 * its own window as the parent. The boxes are modal, so a caller goes on only after the user has
 * answered. The pointer is the application's override cursor, one state that all the windows
 * share.
 */
#include "QtDialogs.h"

#include "FileDialogs.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The texts carry CR LF line breaks; the box wants LF.
QString BoxText(const QString& text) {
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

// Gives the button that ended the box. Yes is the default for a caller that names none, as
// AskYesNoCancel does.
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::Yes) {
    QMessageBox box(QMessageBox::NoIcon, title, BoxText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

Qt::CursorShape Shape(Pointer pointer) {
    switch (pointer) {
    case Pointer::Hourglass:
        return Qt::WaitCursor;
    case Pointer::SizeNESW:
        // Qt tells the diagonals apart by slash: BDiag leans like /, from lower left to upper
        // right, and FDiag like \.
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

} // namespace

void ShowOkBox(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, BoxText(text), QMessageBox::Ok, parent);
    box.exec();
}

// Esc gives No whichever answer is the default, since No is the one button that can stand for a
// refusal.
bool AskYesNoBox(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer) {
    return Ask(parent, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

void SetScreenPointer(Pointer pointer) {
    if (pointer == Pointer::Default) {
        // Qt stacks override cursors, so one restore could leave another in force. The loop
        // empties the stack and takes off cursors set elsewhere too.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    // An override cursor already there is changed in place, so that repeated calls do not pile up
    // on the stack.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Shape(pointer)));
    else
        QApplication::setOverrideCursor(QCursor(Shape(pointer)));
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
    // Whatever is neither Yes nor No counts as Cancel, also a box closed by Esc.
    default:
        return Answer::Cancel;
    }
}

bool QtEditorDialogs::AskYesNo(const QString& text, const QString& title) {
    return AskYesNoBox(owner, text, title, Answer::Yes);
}

QString QtEditorDialogs::ChooseFileToOpen(const QString& filter) {
    return OpenFileDialog(owner, folder, filter);
}

QString QtEditorDialogs::ChooseFileToSave(const QString& fileName, const QString& filter) {
    return SaveFileDialog(owner, folder, fileName, filter);
}

} // namespace quorvel
