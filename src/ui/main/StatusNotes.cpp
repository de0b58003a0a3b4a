/*
 * Keeps one WrappedLine for each note name, appended to the status line's layout on first use and
 * reused after that. The status line and its layout must exist before the first Add, which reads
 * both.
 */
#include "StatusNotes.h"

#include "WrappedLine.h"

#include <QLayout>

namespace quorvel {

void StatusNotes::Add(const StatusNote& note) {
    if (lines.contains(note.name))
        return;
    auto* line = new WrappedLine(note.lines, statusLine);
    line->setObjectName(note.name);
    line->setAccessibleName(note.accessibleName);
    line->setAccessibleDescription(note.description);
    line->setVisible(!note.hiddenWhileEmpty);
    statusLine->layout()->addWidget(line);
    lines.emplace(note.name, line);
}

void StatusNotes::Show(const StatusNote& note, const QString& text) {
    // Once made, a line also takes an empty text, which clears it.
    if (!lines.contains(note.name) && text.isEmpty())
        return;
    Add(note);
    QLabel* line = lines.at(note.name);
    line->setText(text);
    line->setToolTip(text);
    line->setVisible(!note.hiddenWhileEmpty || !text.isEmpty());
}

} // namespace quorvel
