#include "EspLine.h"

#include "Utf16Search.h"
#include "files/TextRules.h"

namespace quorvel {
namespace {

constexpr qsizetype kSenderStart = 9; // behind "ESP from" and its separator

} // namespace

std::optional<EspView> ParseEspView(QStringView line) {
    return ParseEspView(line, IndexOfUnit(line, 0, u':'));
}

std::optional<EspView> ParseEspView(QStringView line, qsizetype firstColon) {
    if (firstColon < 0 || !StartsWithUnits(line, u"ESP from"))
        return std::nullopt;
    const QStringView sent = line.sliced(qMin(kSenderStart, line.size()));
    // A colon in front of the sender, as its separator, is not the one behind it.
    const qsizetype colon =
        firstColon >= kSenderStart ? firstColon - kSenderStart : IndexOfUnit(sent, 0, u':');
    if (colon < 0)
        return std::nullopt;
    // The character behind the colon is the client's separator, whatever it is.
    const QStringView answer = sent.sliced(qMin(colon + 2, sent.size()));
    return EspView{TrimSpaces(sent.first(colon)), TrimSpaces(answer)};
}

std::optional<EspAnswer> ParseEspLine(QStringView line) {
    const std::optional<EspView> esp = ParseEspView(line);
    if (!esp)
        return std::nullopt;
    return EspAnswer{esp->name.toString(), esp->answer.toString()};
}

} // namespace quorvel
