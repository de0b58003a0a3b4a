#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>

// A player as a plain IRC client: logs in, joins, says things and keeps
// every message it hears.
class IrcBot : public QObject {
public:
    struct Heard {
        QString from;
        QString target;
        QByteArray text;
        qint64 atMs;
    };

    explicit IrcBot(QString botNick, QObject* parent = nullptr);

    // True once the server has welcomed the bot.
    bool LogIn(quint16 port, const QString& password = {});
    // True once the server has confirmed the join.
    bool Join(const QString& channel, const QByteArray& key = {});
    // True once the server has made the bot an IRC operator.
    bool BecomeOperator(const QByteArray& name, const QByteArray& password);
    void Say(const QString& target, const QByteArray& text);
    void SendRaw(const QByteArray& line);
    void Quit();

    const QString& Nick() const { return nick; }
    const QList<Heard>& HeardMessages() const { return heard; }
    // The texts the bot heard from one sender to one target, in order.
    QList<QByteArray> TextsFrom(const QString& from, const QString& target) const;
    // Every line from the server, as it came.
    const QList<QByteArray>& Lines() const { return lines; }
    // Milliseconds since the bot was made.
    qint64 Now() const { return clock.elapsed(); }

private:
    void Read();
    bool WaitForLine(const QByteArray& part);

    QString nick;
    QTcpSocket socket;
    QByteArray buffer;
    QList<QByteArray> lines;
    QList<Heard> heard;
    QElapsedTimer clock;
};
