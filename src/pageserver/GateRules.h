#pragma once

#include "PageHeaders.h"
#include "RequestHead.h"

#include <QByteArray>
#include <QList>

namespace quorvel {

// What the gate knows when it judges one request.
struct GateRules {
    QList<QByteArray> hosts; // the Host values served, lower case: "127.0.0.1:8177"
    bool roomForPage = true;
};

// Ok: a file to serve; SwitchingProtocols: a page to open; else the refusal.
// The Host is checked first, so a page of another site that reaches this
// port by a name of its own (DNS rebinding) learns nothing.
PageStatus JudgeRequest(const RequestHead& head, const GateRules& rules);

} // namespace quorvel
