#pragma once

#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace room {

class RoomRuntime;

// The chat client as the host sees it: the transcript, who is present, a line
// to type as anybody, and the faults to switch on.
class RoomWindow : public QMainWindow {
public:
    explicit RoomWindow(RoomRuntime& runtime, QWidget* parent = nullptr);

private:
    QWidget* BuildTalkRow();
    void BuildFaultMenu();
    void ShowAvatars();
    void ShowTargets();
    void SendTyped();
    void ShowRequest(const QString& op, const QString& status);
    void ShowConnections();

    RoomRuntime& runtime;
    QPlainTextEdit* transcript = nullptr;
    QListWidget* avatars = nullptr;
    QComboBox* speaker = nullptr;
    QComboBox* target = nullptr;
    QLineEdit* line = nullptr;
    QLabel* connections = nullptr;
};

} // namespace room
