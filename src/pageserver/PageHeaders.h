#pragma once

#include <QByteArray>
#include <QHttpServerResponder>

#include <utility>
#include <vector>

namespace quorvel {

using PageStatus = QHttpServerResponder::StatusCode;

// What every response carries: the page may run only its own script and
// reach only its own origin, and every connection serves one request.
const std::vector<std::pair<QByteArray, QByteArray>>& PageHeaders();

// A whole refusal as the gate writes it on a connection it then closes.
QByteArray RefusalBytes(PageStatus status);

} // namespace quorvel
