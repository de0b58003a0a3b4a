/*
 * Helpers for editor windows: they place labels, colour widgets through their palettes, and carry
 * text between boxes and stored text. Multi-line text leaves a box with CR LF between its lines,
 * one-line text with no line break at all.
 */
#include "EditorBoxes.h"

#include "ui/shared/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QLabel* AddCentredLabel(const QString& caption, QRect twips, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(Px(twips));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void PaintWindow(QWidget* window, const QColor& background) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void Paint(QWidget* control, const QColor& background, const QColor& text) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, background);
    // Entry boxes fill with Base and write in Text, labels use Window and WindowText; setting both
    // pairs suits either kind.
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// The raw text keeps a no-break space, which the plain text turns into a space.
QString BoxText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    // Raw text marks line ends with Unicode separators: two paragraphs "a" and "b" come out as
    // "a\r\nb".
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

// Setting the same text again would raise a change.
void SetBoxText(QPlainTextEdit* box, const QString& text) {
    // The comparison is with CR LF text, so only text in that form is recognised as unchanged.
    if (BoxText(box) != text)
        box->setPlainText(text);
}

QString BoxText(const QLineEdit* box) {
    // CR LF is tried first, so the pair becomes one space and not two.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    return QString(box->text()).replace(lineBreak, u" "_s);
}

} // namespace quorvel
