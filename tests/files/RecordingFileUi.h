#pragma once

#include "game/host/FileOperationView.h"
#include "game/host/ScreenUi.h"
#include "ui/shared/FileOperationUi.h"

#include <QList>
#include <QString>
#include <QStringList>

// Keeps the message boxes and pointer changes of file operations shown as
// the windows show them, in order, as "pointer Hourglass", "pointer Default"
// and "message <title>".
class RecordingFileUi : public quorvel::ScreenUi, public quorvel::FileOperationView {
public:
    struct Message {
        QString text;
        QString title;
    };

    QList<Message> messages;
    QStringList events;

    void ShowMessage(const QString& text, const QString& title) override {
        messages.append({text, title});
        events << QStringLiteral("message ") + title;
    }

    void SetPointer(quorvel::Pointer pointer) override {
        events << (pointer == quorvel::Pointer::Hourglass ? QStringLiteral("pointer Hourglass")
                   : pointer == quorvel::Pointer::Default ? QStringLiteral("pointer Default")
                                                          : QStringLiteral("pointer other"));
    }

    quorvel::FileOutcome
    RunFileOperation(const std::function<quorvel::FileOutcome()>& operation) override {
        return quorvel::RunFileOperation(*this, operation);
    }

    void ShowFileFailure(const quorvel::FileOutcome& outcome) override {
        quorvel::ShowFileFailure(*this, outcome);
    }
};
