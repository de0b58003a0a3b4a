/*
 * Lists the machine's IPv4 addresses and picks from such a list the one to hand out. The choice
 * works only on the list it is given and reads no interface itself.
 */
#include "NetworkAddress.h"

#include <QNetworkInterface>

#include <algorithm>

namespace quorvel {

namespace {

bool IsUsable(const QHostAddress& address) {
    return address.protocol() == QHostAddress::IPv4Protocol && !address.isLoopback() &&
           !address.isLinkLocal() && address != QHostAddress(QHostAddress::AnyIPv4);
}

bool IsPrivate(const QHostAddress& address) {
    static const QList<QPair<QHostAddress, int>> ranges = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
    };
    return std::any_of(ranges.begin(), ranges.end(),
                       [&address](const auto& range) { return address.isInSubnet(range); });
}

} // namespace

QList<QHostAddress> MachineAddresses() {
    QList<QHostAddress> addresses;
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        // Both flags are required, hence the comparison with the pair: a nonzero test would pass
        // an interface with just one.
        if ((face.flags() & up) != up || face.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries())
            if (entry.ip().protocol() == QHostAddress::IPv4Protocol)
                addresses.append(entry.ip());
    }
    return addresses;
}

QHostAddress ShareAddress(const QList<QHostAddress>& addresses) {
    const auto usablePrivate = [](const QHostAddress& a) { return IsUsable(a) && IsPrivate(a); };
    // Two passes, so a public address listed before a private one still loses to it.
    auto found = std::find_if(addresses.begin(), addresses.end(), usablePrivate);
    if (found == addresses.end())
        found = std::find_if(addresses.begin(), addresses.end(), IsUsable);
    return found == addresses.end() ? QHostAddress() : *found;
}

} // namespace quorvel
