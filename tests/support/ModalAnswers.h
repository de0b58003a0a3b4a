#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers the next modal window of a kind whenever it opens: the code under
// test may work a while, letting events through, before it opens one.
template <class Window>
void AnswerModal(QObject* context, std::function<void(Window*)> answer, int pollsLeft = 4000) {
    auto* poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, pollsLeft]() mutable {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window && --pollsLeft > 0)
            return;
        poll->stop();
        poll->deleteLater();
        if (window)
            answer(window);
    });
    poll->start();
}

// Closes the next message box and keeps its title and text.
inline void AnswerNextBox(QObject* context, QString* shown) {
    AnswerModal<QMessageBox>(context, [shown](QMessageBox* box) {
        *shown = box->windowTitle() + u'|' + box->text();
        box->accept();
    });
}

// Answers the next question box by the given press and keeps its title and text.
inline void AnswerNextQuestion(QObject* context, std::function<void(QMessageBox*)> press,
                               QString* shown) {
    AnswerModal<QMessageBox>(context, [press, shown](QMessageBox* box) {
        *shown = box->windowTitle() + u'|' + box->text();
        press(box);
    });
}

// With one of its buttons.
inline void AnswerNextQuestion(QObject* context, QMessageBox::StandardButton answer,
                               QString* shown) {
    AnswerNextQuestion(
        context, [answer](QMessageBox* box) { box->button(answer)->click(); }, shown);
}

// Notes the folder in which the next file dialog opens, and the file it
// offers, then picks the file there, or cancels when none is given. The
// dialog is to open before the event loop runs again.
inline void AnswerNextFileDialog(QObject* context, QString* openedIn, const QString& pick = {},
                                 QString* offered = nullptr) {
    QTimer::singleShot(0, context, [openedIn, pick, offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *openedIn = dialog->directory().absolutePath();
        if (offered)
            *offered = dialog->selectedFiles().value(0);
        if (pick.isEmpty())
            return dialog->reject();
        dialog->selectFile(pick);
        // The dialog's own accept, which checks the file, is reached through QDialog.
        static_cast<QDialog*>(dialog)->accept();
    });
}
