#include "WrappedLine.h"

#include <QResizeEvent>

#include <algorithm>

namespace quorvel {

WrappedLine::WrappedLine(int lines, QWidget* parent) : QLabel(parent), leastLines(lines) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSize WrappedLine::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    const int least =
        fontMetrics().lineSpacing() * leastLines + margins.top() + margins.bottom() + 2 * margin();
    // Until a layout has given it its width, its width says nothing.
    if (!testAttribute(Qt::WA_Resized))
        return QSize(0, least);
    return QSize(0, std::max(least, heightForWidth(width())));
}

QSize WrappedLine::sizeHint() const {
    return minimumSizeHint();
}

// A new width wraps the text anew, and the height follows.
void WrappedLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != width())
        updateGeometry();
}

} // namespace quorvel
