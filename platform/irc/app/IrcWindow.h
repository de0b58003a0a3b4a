#pragma once

#include "ClientStatus.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace irc {

class IrcBridge;

// The channel as the host sees it beside Quorvel: the chat text as the
// plug-in library reads it, who is in the channel, a line to say to the
// channel or to one nick, and how the connection stands. Closing it while a
// plug-in is connected asks first.
class IrcWindow : public QMainWindow {
public:
    IrcWindow(IrcBridge& bridge, bool refusalBox, QWidget* parent = nullptr);

    bool ClosedByHost() const { return closedByHost; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildTalkRow();
    void ShowNicks();
    void SendTyped();
    void ShowStatus(const wadapi::ClientStatus& status);
    void TellRefusal(const QString& reason);

    IrcBridge& bridge;
    bool refusalBox;
    bool closedByHost = false;
    QPlainTextEdit* transcript = nullptr;
    QListWidget* nicks = nullptr;
    QComboBox* target = nullptr;
    QLineEdit* line = nullptr;
    QLabel* state = nullptr;
};

// Whether the window system can be reached: a display, or a platform named
// in QT_QPA_PLATFORM that needs none.
bool HasDisplay();

} // namespace irc
