#include "MacroExpansion.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A value that brings back its own code would expand for ever. Past either
// bound the line is finished in one pass that leaves inserted values as they
// are, so every code that is still in the line gets its value once.
constexpr int kMaxRescans = 200;
constexpr qsizetype kMaxRescanLength = 4000;

QString ModeRule(qint16 answerMode) {
    switch (answerMode) {
    case 2:
        return u"LAST answer"_s;
    case 3:
        return u"LAST answer starting with an EQUAL SIGN (=)"_s;
    default:
        return u"FIRST answer"_s;
    }
}

// The value of a code word already turned to lower case; none for a word
// that is not a code, and for "prizes", which has no value of its own.
std::optional<QString> CodeValue(const QString& word, const MacroValues& values) {
    if (word == u"host")
        return values.hostName;
    if (word == u"mode")
        return ModeRule(values.answerMode);
    if (word == u"questions")
        return QString::number(values.questionCount);
    if (word == u"places")
        return QString::number(values.placeCount);
    if (word.size() == 4 && word.startsWith(u"sub") && word[3] >= u'0' && word[3] <= u'9')
        return values.substitutions[word[3].unicode() - u'0'];
    return std::nullopt;
}

} // namespace

ExpandedLine ExpandMacroLine(QString line, const MacroValues& values) {
    int rescans = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = line.indexOf(u'%', from);
        const qsizetype close = open < 0 ? -1 : line.indexOf(u'%', open + 1);
        if (close < 0)
            return {line, false};
        const QString word = line.sliced(open + 1, close - open - 1).toLower();
        if (word == u"prizes")
            return {QString(), true};
        const std::optional<QString> value = CodeValue(word, values);
        if (!value) {
            // The closing "%" may open the next code: "100% sure, %host%".
            from = close;
            continue;
        }
        line.replace(open, close - open + 1, *value);
        const bool rescan = ++rescans <= kMaxRescans && line.size() <= kMaxRescanLength;
        from = rescan ? 0 : open + value->size();
    }
}

} // namespace quorvel
