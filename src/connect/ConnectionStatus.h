#pragma once

#include "wadapi/ClientStatus.h"

#include <QString>

namespace quorvel {

// What the host reads of the IRC bridge's connection, from the status lines
// it reports. A refusal stays in view until the channel is joined, so that
// the reconnects after it do not hide why the host is not in.
class ConnectionStatus {
public:
    void Take(const wadapi::ClientStatus& status);
    QString Text() const;

private:
    wadapi::ClientStatus current;
    QString refusal;
};

using wadapi::MaskSecret;

} // namespace quorvel
