#pragma once

#include <QHostAddress>
#include <QList>

namespace quorvel {

// The IPv4 addresses of the machine's interfaces that are up, loopback aside.
QList<QHostAddress> MachineAddresses();

// The address to give phones on the local network: the first private one
// (10/8, 172.16/12, 192.168/16), else the first other that is neither
// loopback nor link-local; null when there is none.
QHostAddress ShareAddress(const QList<QHostAddress>& addresses);

} // namespace quorvel
