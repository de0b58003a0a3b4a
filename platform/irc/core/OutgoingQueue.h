#pragma once

#include "TokenBucket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <vector>

namespace irc {

// One piece of what the host posted, to the channel or to one nick. How it
// reads on the wire and in the chat window is made when it goes, under the
// nick the host has then.
struct OutgoingLine {
    QString target;
    QByteArray text;
    bool esp = false;
};

// Lines wait here until the token bucket lets them go, in order. While the
// host is out of the channel the queue is held: nothing goes, and up to
// maxHeldLines wait for the host to be back.
class OutgoingQueue : public QObject {
    Q_OBJECT

public:
    OutgoingQueue(int maxLines, int maxHeldLines, TokenBucket pacing, QObject* parent = nullptr);

    // False when there is no room for all of them.
    bool Push(std::vector<OutgoingLine> lines);
    void Hold();
    void Go();
    bool Held() const { return held; }
    // The lines that had not gone yet are given up; returns how many.
    int Clear();
    int Waiting() const { return int(lines.size()); }
    int Room() const { return (held ? heldCapacity : capacity) - Waiting(); }

signals:
    void due(const OutgoingLine& line);

private:
    void Release();

    int capacity;
    int heldCapacity;
    bool held = false;
    TokenBucket bucket;
    std::deque<OutgoingLine> lines;
    QTimer wake;
};

} // namespace irc
