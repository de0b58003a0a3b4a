#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quorvel {

struct EspAnswer {
    QString name;
    QString answer;
};

// The parts of an ESP line, as views into it.
struct EspView {
    QStringView name;
    QStringView answer;
};

// An answer line as the chat client shows an ESP: "ESP from", one
// separating character, the sender, ":", one separating character, the
// text. Spaces around name and answer are dropped. None for any other line,
// and for an ESP line without ":", which has no sender to tell.
std::optional<EspView> ParseEspView(QStringView line);
// The same for a line whose first colon is known to stand at firstColon
// (-1: it holds none).
std::optional<EspView> ParseEspView(QStringView line, qsizetype firstColon);
std::optional<EspAnswer> ParseEspLine(QStringView line);

} // namespace quorvel
