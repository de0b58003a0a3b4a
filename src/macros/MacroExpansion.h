#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace quorvel {

// What the codes of a macro line stand for at the moment the line is posted.
struct MacroValues {
    QString hostName;
    qint16 answerMode = 0;
    qint16 questionCount = 0;
    qint16 placeCount = 0;
    std::array<QString, 10> substitutions{};
};

struct ExpandedLine {
    QString text;
    // The line held %prizes%: the prize announcement stands for the whole line.
    bool announcesPrizes = false;
};

// Replaces %host%, %mode%, %questions%, %places% and %sub0%..%sub9% (any
// letter case), searching again from the start after each replacement so that
// codes inside inserted values expand too. Any other text between "%" signs is
// left as it stands.
ExpandedLine ExpandMacroLine(QString line, const MacroValues& values);

} // namespace quorvel
