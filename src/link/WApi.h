#pragma once

#include "PluginLibrary.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace quorvel {

enum ChatMode : qint16 {
    ChatRoom = 0,
    ChatEsp = 2,
};

// The program's only way to the chat room: posting lines, fetching the chat
// text, and the retry rule on the client's status replies.
class WApi : public PluginCallbacks {
public:
    // A client that keeps answering "busy" must not freeze the program: each
    // request is tried at most this many times, registering again included.
    static constexpr int kMaxTries = 25;
    static constexpr std::chrono::milliseconds kDefaultCaptureTimeout{10000};

    using NameSource = std::function<QString()>;
    using Notice = std::function<void(const QString&)>;

    explicit WApi(PluginLibrary& library, NameSource executableName = {});

    bool Open();
    void Close();
    void Register();

    // False when the line was not posted; the notice has told the host. The
    // line and the target reach the client on one line each, whatever they hold.
    bool SendChat(qint16 mode, const QString& target, const QString& line);
    bool RequestAllText();
    // The whole chat text; none when it did not come within the capture timeout.
    std::optional<QString> CaptureChatText();

    void SetCaptureTimeout(std::chrono::milliseconds timeout) { captureTimeout = timeout; }
    // Tells the host, without a modal box, that a request failed.
    void SetNotice(Notice notice) { failureNotice = std::move(notice); }
    // Tells the host that the client closed the link without being asked.
    void SetClosedNotice(Notice notice) { closedNotice = std::move(notice); }

    void StatusCallback(const QByteArray& status) override;
    void NotifyCallback(const QByteArray& text1, qint16 number, const QByteArray& text2) override;
    void TextCallback(const QByteArray& text) override;
    void LinkClosed(const QByteArray& why) override;

    static QByteArrayView TrimChatText(QByteArrayView text);
    static QString CurrentExecutableName();

private:
    bool Retry(const std::function<void()>& request);
    void Tell(const QString& message) const;
    QByteArray Plugin() const;

    PluginLibrary& library;
    NameSource executableName;
    Notice failureNotice;
    Notice closedNotice;
    std::chrono::milliseconds captureTimeout = kDefaultCaptureTimeout;
    // The client's reply to the last request, and the text it last delivered.
    QString lastStatus;
    QString chatText;
};

} // namespace quorvel
