#pragma once

#include <QObject>
#include <QString>

#include <deque>

namespace irc {

// The host's chat window: every line shown, the oldest dropped first once the
// text outgrows its limit.
class ChatLog : public QObject {
    Q_OBJECT

public:
    explicit ChatLog(qint64 limitBytes, QObject* parent = nullptr);

    void Show(const QString& line);

    const std::deque<QString>& Lines() const { return lines; }
    // Every line ended by CR LF.
    QString ChatText() const;
    // In UTF-8, line ends included.
    qint64 Bytes() const { return bytes; }

signals:
    void shown(const QString& line);

private:
    static qint64 SizeOf(const QString& line);

    qint64 maxBytes;
    qint64 bytes = 0;
    std::deque<QString> lines;
};

} // namespace irc
