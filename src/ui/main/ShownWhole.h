#pragma once

class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QString;
class QWidget;

// Whether a text stands whole where it is shown, and the smallest widths at
// which the main window's menus and title do.

namespace quorvel {

// Every top-level menu on the bar, none behind its overflow arrow, with the
// bar's spacing after the last as before the first.
int MenuBarWholeWidth(const QMenuBar& bar);

// The window manager draws the title, so its font and buttons are not known
// here: the title bar font, bold, and room for an icon and three buttons, as
// some window managers draw them whatever the window asks for.
int TitleWholeWidth(const QWidget& window, const QString& title);

// The one line shows text without cutting it.
bool ShowsWhole(const QLineEdit& line, const QString& text);

// The box shows its text whole, wrapped at its width, without scrolling.
bool ShowsWhole(const QPlainTextEdit& box);

} // namespace quorvel
