#pragma once

#include <QString>

#include <array>

namespace quorvel {

constexpr int kMacroCount = 40;
constexpr int kSubstitutionCount = 10;

struct MacroEntry {
    QString name;
    QString text;
};

// The 40 macros (from index 1) and the ten substitutions (0 to 9), as the
// macro file and the settings file store them.
struct MacroTable {
    std::array<MacroEntry, kMacroCount + 1> macros{};
    std::array<QString, kSubstitutionCount + 1> substitutions{};
    QString macroFilePath;
};

} // namespace quorvel
