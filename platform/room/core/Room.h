#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace room {

// The chat room as the host's chat window shows it: who is present, and the
// lines the host sees, one after another.
class Room : public QObject {
    Q_OBJECT

public:
    explicit Room(QString hostName, QObject* parent = nullptr);

    const QString& HostName() const { return hostName; }
    // The host first, then everybody else in the order of arrival.
    const QStringList& Avatars() const { return avatars; }
    // The name as the room knows it, found without regard to case; empty when absent.
    QString FindAvatar(const QString& name) const;
    void Enter(const QString& name);

    // A line said in the room, seen by everybody.
    void Say(const QString& speaker, const QString& text);
    // A private message; the host sees those sent to him and by him.
    void Esp(const QString& from, const QString& to, const QString& text);

    const QStringList& Transcript() const { return transcript; }
    // The whole chat text as the client delivers it: every line ended by CR LF.
    QString ChatText() const;

signals:
    void shown(const QString& line);
    void said(const QString& speaker, const QString& text);
    void esped(const QString& from, const QString& to, const QString& text);
    void avatarsChanged();

private:
    bool IsHost(const QString& name) const;
    void Show(QString line);

    QString hostName;
    QStringList avatars;
    QStringList transcript;
};

} // namespace room
