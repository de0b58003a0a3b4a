#pragma once

#include "platform/RoomProcess.h"
#include "support/LiveProgram.h"
#include "support/TestFiles.h"

#include "game/model/GameState.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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

    // Every message box the program opens is closed at once, as No.
    void RejectMessageBoxes() {
        boxWatch.setInterval(5);
        QObject::connect(&boxWatch, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->reject();
        });
        boxWatch.start();
    }

    void Click(const char* name) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // File > Recover in the program as it now runs.
    void RecoverGame() {
        auto* recover = window->findChild<QAction*>(QStringLiteral("mnuRecoverItem"));
        QVERIFY(recover && recover->isEnabled());
        recover->trigger();
        QCOMPARE(state.gamePhase, quorvel::GamePhase::GameRunning);
    }

    void CloseGame() {
        CloseProgram();
        room.reset();
        folder.reset();
    }

private:
    QTimer boxWatch;
};
