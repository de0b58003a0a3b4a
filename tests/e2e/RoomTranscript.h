#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One ESP that reached the host.
struct Esp {
    QString sender;
    QString text;
};

// The chat room's transcript as the room wrote it: the host's lines in the
// room and the ESPs that reached him while each question was open.
class RoomTranscript {
public:
    RoomTranscript(const QString& text, const QString& hostName);

    // The host's own lines in the room, without the name in front.
    QStringList HostLines() const;
    // The ESPs from the question's header on, up to its countdown when it has one.
    QList<Esp> EspsOfQuestion(int number) const;
    int EspCount() const;

private:
    qsizetype IndexOfHostLine(const QString& line, qsizetype from = 0) const;

    QStringList lines;
    QString hostPrefix;
};
