#include "RunMacro.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void RunMacro(const QString& text, MacroRun& run) {
    run.BeginBusy();
    // The run keeps its own lines: an edit during a pause does not change them.
    const QStringList lines = text.split(u"\r\n"_s);
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        const ExpandedLine expanded = ExpandMacroLine(line, run.Values());
        if (expanded.announcesPrizes) {
            run.AnnouncePrizes();
        } else if (!expanded.text.isEmpty()) {
            run.PostLine(expanded.text);
            run.PauseAfterLine();
        }
    }
    run.EndBusy();
}

} // namespace quorvel
