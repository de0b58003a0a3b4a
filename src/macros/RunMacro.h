#pragma once

#include "MacroExpansion.h"

#include <QString>

namespace quorvel {

// What a macro run needs of the program. The main window's game host serves
// it; tests record it.
class MacroRun {
public:
    virtual ~MacroRun() = default;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Read before each line, so a line posted after a pause sees the values
    // of that moment.
    virtual MacroValues Values() const = 0;
    virtual void PostLine(const QString& line) = 0;
    // The pause after a posted line, at the host's pacing.
    virtual void PauseAfterLine() = 0;
    virtual void AnnouncePrizes() = 0;
};

// Posts a macro text line by line, its codes expanded; the run ends at the
// first empty line of the text.
void RunMacro(const QString& text, MacroRun& run);

} // namespace quorvel
