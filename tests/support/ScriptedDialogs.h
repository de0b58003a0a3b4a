#pragma once

#include "ui/editors/EditorDialogs.h"

#include <QList>
#include <QStringList>

// The boxes and file dialogs of an editor window, answered from queues. Every
// box and question is kept as "title|text"; a question left without a
// scripted answer is kept as "unanswered" and answered No.
class ScriptedDialogs : public quorvel::EditorDialogs {
public:
    QList<quorvel::Answer> answers;
    QStringList filesToOpen;
    QStringList filesToSave;
    QStringList boxes;
    QStringList saveNamePresets;

    void ShowMessage(const QString& text, const QString& title) override {
        boxes << title + u'|' + text;
    }
    void SetPointer(quorvel::Pointer) override {}
    quorvel::Answer AskYesNoCancel(const QString& text, const QString& title) override {
        return NextAnswer(text, title);
    }
    bool AskYesNo(const QString& text, const QString& title) override {
        return NextAnswer(text, title) == quorvel::Answer::Yes;
    }
    QString ChooseFileToOpen(const QString& filter) override {
        boxes << QStringLiteral("open|") + filter;
        return filesToOpen.isEmpty() ? QString() : filesToOpen.takeFirst();
    }
    QString ChooseFileToSave(const QString& fileName, const QString& filter) override {
        boxes << QStringLiteral("save|") + filter;
        saveNamePresets << fileName;
        return filesToSave.isEmpty() ? QString() : filesToSave.takeFirst();
    }

private:
    quorvel::Answer NextAnswer(const QString& text, const QString& title) {
        boxes << title + u'|' + text;
        if (answers.isEmpty()) {
            boxes << QStringLiteral("unanswered");
            return quorvel::Answer::No;
        }
        return answers.takeFirst();
    }
};
