#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace quorvel {

// A window of fixed size with a close box and no minimise or maximise button.
constexpr Qt::WindowFlags kFixedWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A label with its text centred, placed in twips.
QLabel* AddCentredLabel(const QString& caption, QRect twips, QWidget* parent);

// A window's own background; its boxes keep theirs.
void PaintWindow(QWidget* window, const QColor& background);
void Paint(QWidget* control, const QColor& background, const QColor& text);

// A multi-line box as the table keeps its text: lines joined by CR LF, since
// the macro file's reader ends a line at a lone LF.
QString BoxText(const QPlainTextEdit* box);
void SetBoxText(QPlainTextEdit* box, const QString& text);

// A one-line box: a line break pasted into it becomes a space, since a name
// or a substitution is one line of the macro file.
QString BoxText(const QLineEdit* box);

} // namespace quorvel
