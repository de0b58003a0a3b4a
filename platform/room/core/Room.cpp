#include "Room.h"

namespace room {
namespace {

// Each line is one line of the chat window, whatever a sender puts into it.
QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

Room::Room(QString host, QObject* parent)
    : QObject(parent), hostName(std::move(host)), avatars{this->hostName} {}

QString Room::FindAvatar(const QString& name) const {
    for (const QString& avatar : avatars) {
        if (avatar.compare(name, Qt::CaseInsensitive) == 0)
            return avatar;
    }
    return {};
}

void Room::Enter(const QString& name) {
    if (name.isEmpty() || !FindAvatar(name).isEmpty())
        return;
    avatars << name;
    emit avatarsChanged();
}

void Room::Say(const QString& speaker, const QString& text) {
    const QString line = OneLine(text);
    Show(speaker + QStringLiteral(": ") + line);
    emit said(speaker, line);
}

void Room::Esp(const QString& from, const QString& to, const QString& text) {
    const QString line = OneLine(text);
    if (IsHost(from))
        Show(QStringLiteral("ESP to ") + to + QStringLiteral(": ") + line);
    else if (IsHost(to))
        Show(QStringLiteral("ESP from ") + from + QStringLiteral(": ") + line);
    const QString found = FindAvatar(to);
    emit esped(from, found.isEmpty() ? to : found, line);
}

QString Room::ChatText() const {
    QString text;
    for (const QString& line : transcript)
        text += line + QStringLiteral("\r\n");
    return text;
}

bool Room::IsHost(const QString& name) const {
    return name.compare(hostName, Qt::CaseInsensitive) == 0;
}

// The client hands the chat text on as a C string: a NUL in what somebody
// sent would end it there.
void Room::Show(QString line) {
    line.replace(QChar(u'\0'), QLatin1Char(' '));
    transcript << line;
    emit shown(line);
}

} // namespace room
