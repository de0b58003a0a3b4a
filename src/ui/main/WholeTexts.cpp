// The status line under the panel, and what the banner and the question box
// cannot show whole: told in their tooltips, the banner's text in the status
// line too, so a warning is never cut.
#include "MainPanel.h"

#include "ShownWhole.h"
#include "WrappedLine.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void BuildStatusLine(MainPanel& panel, QStatusBar* bar) {
    panel.statusLine = new QWidget(bar);
    panel.statusLine->setObjectName(u"statusLine"_s);
    auto* lines = new QVBoxLayout(panel.statusLine);
    lines->setContentsMargins(QMargins());
    panel.lblWarning = new WrappedLine(1, panel.statusLine);
    panel.lblWarning->setObjectName(u"lblWarning"_s);
    panel.lblWarning->setAccessibleName(u"Warning"_s);
    panel.lblWarning->hide();
    lines->addWidget(panel.lblWarning);
    bar->setSizeGripEnabled(false);
    bar->addWidget(panel.statusLine, 1);
}

void ShowBannerWhole(MainPanel& panel) {
    const QString text = panel.text3->text();
    const bool whole = ShowsWhole(*panel.text3, text);
    panel.text3->setToolTip(whole ? QString() : text);
    panel.lblWarning->setText(whole ? QString() : text);
    panel.lblWarning->setVisible(!whole);
}

void ShowQuestionWhole(MainPanel& panel) {
    panel.text1->setToolTip(ShowsWhole(*panel.text1) ? QString() : panel.text1->toPlainText());
}

} // namespace quorvel
