#pragma once

#include "platform/RoomProcess.h"
#include "support/LiveProgram.h"
#include "support/TestFiles.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

// The real program in a folder of its own against a room without bots,
// where the test speaks for the players.
class QuietRoomGame : public LiveProgram {
public:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<RoomProcess> room;

    QString QuestionFile() const { return folder->filePath(QStringLiteral("questions.txt")); }

    // A fresh folder that holds the questions and any other files by name,
    // the room, and the program started in that folder.
    void OpenGame(const QByteArray& questions, const QMap<QString, QByteArray>& files = {}) {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        WriteFile(QuestionFile(), questions);
        for (auto file = files.begin(); file != files.end(); ++file)
            WriteFile(folder->filePath(file.key()), file.value());
        room = std::make_unique<RoomProcess>();
        QVERIFY(room->Start({QStringLiteral("--bots"), QStringLiteral("0")}));
        qputenv("WADAPI_SOCKET", room->SocketPath().toUtf8());
        qputenv("WADAPI_TIMEOUT_MS", "2000");
        OpenProgram();
    }

    // The program anew in the same folder, as the host starts it again.
    void OpenProgram() {
        BuildProgram(folder->path());
        window->SetFileChooser([this](const QString&) { return QuestionFile(); });
        StartProgram();
    }

    void CloseGame() {
        CloseProgram();
        room.reset();
        folder.reset();
    }
};
