#pragma once

#include <QString>

namespace quorvel {

// "=o=o=o=o=", the line that closes every list posted to the room: the
// scores, the winners by place, the prizes and the raffle winners.
inline QString ListEndLine() {
    return QStringLiteral("=o=o=o=o=");
}

} // namespace quorvel
