#pragma once

#include "TokenBucket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <vector>

namespace irc {

// One line for the server and what the host's chat window shows once it went.
struct OutgoingLine {
    QByteArray wire;
    QString shown;
};

// Lines wait here until the token bucket lets them go, in order.
class OutgoingQueue : public QObject {
    Q_OBJECT

public:
    OutgoingQueue(int maxLines, TokenBucket pacing, QObject* parent = nullptr);

    // False when the queue is full.
    bool Push(std::vector<OutgoingLine> lines);
    // The lines that had not gone yet are given up; returns how many.
    int Clear();
    int Waiting() const { return int(lines.size()); }
    int Room() const { return capacity - Waiting(); }

signals:
    void due(const OutgoingLine& line);

private:
    void Release();

    int capacity;
    TokenBucket bucket;
    std::deque<OutgoingLine> lines;
    QTimer wake;
};

} // namespace irc
