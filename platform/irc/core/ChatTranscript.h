#pragma once

#include <QFile>
#include <QObject>
#include <QString>

namespace irc {

class ChatLog;

// The chat text written as it grows, one CR LF line at a time and flushed,
// so that a reader sees every line as soon as it is shown.
class ChatTranscript : public QObject {
public:
    explicit ChatTranscript(ChatLog& chatLog, QObject* parent = nullptr);

    // An empty path writes to standard output.
    bool Open(const QString& path, QString* error);

private:
    void Write(const QString& line);

    ChatLog& chat;
    QFile file;
};

} // namespace irc
