/*
 * Copies the chat log to a file or standard output: Open writes the lines already held, then Write
 * follows the log's shown signal.
 */
#include "ChatTranscript.h"

#include "ChatLog.h"

#include <cstdio>

namespace irc {

ChatTranscript::ChatTranscript(ChatLog& chatLog, QObject* parent)
    : QObject(parent), chat(chatLog) {}

bool ChatTranscript::Open(const QString& path, QString* error) {
    const bool opened = path.isEmpty() ? file.open(stdout, QIODevice::WriteOnly)
                                       : (file.setFileName(path),
                                          file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened) {
        *error = file.errorString();
        return false;
    }
    // Done before connecting, so the earlier lines come first and none is written twice.
    for (const QString& line : chat.Lines())
        Write(line);
    connect(&chat, &ChatLog::shown, this, &ChatTranscript::Write);
    return true;
}

void ChatTranscript::Write(const QString& line) {
    file.write((line + QStringLiteral("\r\n")).toUtf8());
    file.flush();
}

} // namespace irc
