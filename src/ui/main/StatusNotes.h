#pragma once

#include <QString>

#include <map>

class QLabel;
class QWidget;

namespace quorvel {

// One line under the panel that a part of the program beside the game keeps
// up to date: how the chat connection stands, why the players' page is not
// served, how the league stands.
struct StatusNote {
    QString name; // the line's object name
    QString accessibleName;
    QString description;
    int lines = 1; // the most it wraps to on the narrow panel
    // Empty, the line is hidden and takes no room.
    bool hiddenWhileEmpty = true;
};

// The notes of the status line, each made once and in the order made.
class StatusNotes {
public:
    // The status line is made after the notes, so they hold where it will be.
    explicit StatusNotes(QWidget*& line) : statusLine(line) {}

    // Makes the note's line, shown as its text stands (empty at first).
    void Add(const StatusNote& note);
    // The note's text; a note not made yet is made only for a text, so a
    // note never told anything leaves the status line as it was.
    void Show(const StatusNote& note, const QString& text);

private:
    QWidget*& statusLine;
    std::map<QString, QLabel*> lines;
};

} // namespace quorvel
