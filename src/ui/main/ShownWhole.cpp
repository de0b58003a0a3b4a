/*
 * Measures whether text fits where it is shown: the width a menu bar or a window title needs, and
 * whether a line edit or a text box shows its text uncut. The figures come from each widget's
 * current style, font and size, so they must be taken again when one of these changes.
 */
#include "ShownWhole.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

#include <algorithm>

namespace quorvel {
namespace {

// The room a line edit keeps between its frame and its text on each side.
constexpr int kLineEditTextMargin = 2;

// Fills the style option by hand, because a line edit's own initStyleOption is protected. Contents
// 100 pixels wide without text margins leave 100 - 2 * 2 = 96 for the text.
int LineEditTextWidth(const QLineEdit& line) {
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.rect = line.rect();
    option.lineWidth = line.hasFrame()
                           ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        line.style()->subElementRect(QStyle::SE_LineEditContents, &option, &line);
    const QMargins margins = line.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

} // namespace

int MenuBarWholeWidth(const QMenuBar& bar) {
    const QStyle* style = bar.style();
    int right = 0;
    // QRect::right() is the last pixel inside, hence the 1: an item at 0 that is 40 wide has
    // right() 39 and needs 40. Hidden entries take no room.
    for (QAction* action : bar.actions())
        if (action->isVisible())
            right = std::max(right, bar.actionGeometry(action).right() + 1);
    return right + style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar) +
           style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar);
}

int TitleWholeWidth(const QWidget& window, const QString& title) {
    // Qt keeps the platform's title bar font, where it knows it, under this name.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int cell = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // Four squares of the title bar's height are added to the text as room beside it: a text 100.2
    // wide and a bar 20 high give 101 + 80 = 181.
    return qCeil(QFontMetricsF(font).horizontalAdvance(title)) + 4 * cell;
}

bool ShowsWhole(const QLineEdit& line, const QString& text) {
    return QFontMetricsF(line.font()).horizontalAdvance(text) <= LineEditTextWidth(line);
}

bool ShowsWhole(const QPlainTextEdit& box) {
    const int margin = qCeil(box.document()->documentMargin());
    const QRect room = box.contentsRect().adjusted(margin, margin, -margin, -margin);
    // The height is left practically open so that the wrapped text can show how far down it goes.
    // The width is compared as well, because a single word longer than the line does not wrap and
    // sticks out sideways.
    const QRect needed = box.fontMetrics().boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                        Qt::TextWordWrap, box.toPlainText());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

} // namespace quorvel
