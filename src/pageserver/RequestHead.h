#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quorvel {

// One HTTP request's head, read strictly: what the gate judges must be what
// the HTTP server after it parses, so anything a lenient parser might read
// another way (bare line feeds, folded or repeated headers, a chunked body)
// counts as malformed.
struct RequestHead {
    QByteArray method;
    QByteArray target; // as sent
    QByteArray host;   // header values below in lower case, empty when absent
    QByteArray origin;
    QByteArray upgrade;
    QByteArray connection;
    qint64 contentLength = 0;
    qsizetype size = 0; // through the blank line that ends the head

    QByteArrayView Path() const;
    bool AsksUpgrade() const { return !upgrade.isEmpty(); }
    bool AsksWebSocket() const;
};

struct HeadReading {
    enum class State { Incomplete, Malformed, Complete };
    State state = State::Incomplete;
    RequestHead head;
};

// The head at the start of the bytes received so far.
HeadReading ReadRequestHead(QByteArrayView received);

} // namespace quorvel
