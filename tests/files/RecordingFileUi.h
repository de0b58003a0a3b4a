#pragma once

#include "files/FileUi.h"

#include <QList>
#include <QString>
#include <QStringList>

// Keeps the message boxes and pointer changes that file operations ask for,
// in order, as "pointer Hourglass", "pointer Default" and "message <title>".
class RecordingFileUi : public quorvel::FileUi {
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
};
