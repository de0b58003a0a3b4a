// The main window's controls, placed as designed.
#include "MainPanel.h"

#include "MainControls.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/Placed.h"
#include "ui/shared/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <type_traits>

namespace quorvel {
namespace {

// Used both to place the list and to stretch it in FitPanelControls, so the two start from the
// same rectangle.
constexpr QRect kList1Twips(0, 4800, 2655, 1980);
// The buttons under the list, which move down as the list grows taller.
constexpr Button kBottomRow[] = {Button::Remove, Button::Add, Button::Scores};

// Makes a text widget from its design entry. Widget must be the type that the panel's field for
// this id holds.
template <typename Widget> Widget* AddText(TextBox id, QWidget* parent) {
    const TextDesign& design = DesignOf(id);
    auto* widget = new Widget(parent);
    widget->setObjectName(design.name.toString());
    widget->setGeometry(Px(design.twips));
    widget->setFont(FontOf(design.font));
    // QPlainTextEdit has no setText, so the choice is made at compile time and the unused branch
    // is never built for it.
    if constexpr (std::is_same_v<Widget, QPlainTextEdit>)
        widget->setPlainText(design.text.toString());
    else
        widget->setText(design.text.toString());
    return widget;
}

QLabel* AddLabel(const char* name, const QString& caption, QRect twips, QWidget* parent) {
    return Placed(new QLabel(caption, parent), name, twips);
}

QFrame* AddFrame(const char* name, QRect twips, QWidget* parent) {
    auto* frame = Placed(new QFrame(parent), name, twips);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The background is the same dark blue for each caller; only the text colour differs.
void Colour(QWidget* widget, const char* foreground) {
    widget->setStyleSheet(
        QStringLiteral("color: %1; background-color: #000080;").arg(QLatin1String(foreground)));
}

QPushButton* AddButton(MainPanel& panel, Button id, QWidget* parent) {
    const ButtonDesign& design = DesignOf(id);
    auto* button = new QPushButton(ShownCaption(design), parent);
    button->setObjectName(design.name.toString());
    button->setGeometry(Px(design.twips));
    button->setFont(FontOf(design.font));
    button->setToolTip(design.toolTip.toString());
    // A glyph caption tells a screen reader nothing.
    if (!design.plainCaption.isEmpty())
        button->setAccessibleName(design.toolTip.toString());
    button->setEnabled(design.enabled);
    // FitPanelControls finds the bottom buttons here with at(), which throws for an id that was
    // never added.
    panel.buttons[id] = button;
    return button;
}

void BuildMacroFrame(MainPanel& panel, QWidget* form, QObject* frameWatcher) {
    panel.frame1 = AddFrame("Frame1", {0, 2880, 2655, 1575}, form);
    // Without tracking, Qt reports moves only while a mouse button is held, and the guide would
    // not clear as the mouse passes over the frame.
    panel.frame1->setMouseTracking(true);
    panel.frame1->installEventFilter(frameWatcher);

    panel.txtMacroGuide = AddText<QLineEdit>(TextBox::MacroGuide, panel.frame1);
    panel.txtMacroGuide->setReadOnly(true);
    panel.txtMacroGuide->setAlignment(Qt::AlignCenter);
    Colour(panel.txtMacroGuide, "#ffff80");

    for (int index = 1; index <= 40; ++index) {
        // Four rows of ten. Button 23 is in row 2, column 2, counted from 0, so it stands at 600,
        // 960 twips. The step of 240 is less than the size of 300 by 270, so neighbours overlap by
        // 60 twips across and 30 down.
        const int row = (index - 1) / 10;
        const int column = (index - 1) % 10;
        auto* button = new QPushButton(QString::number(index), panel.frame1);
        button->setObjectName(QStringLiteral("Command1_") + QString::number(index));
        button->setGeometry(Px(QRect(120 + 240 * column, 480 + 240 * row, 300, 270)));
        button->setFont(ArialFont(8.25));
        // Appended in number order, because AttachMacros and eventFilter take a button's number
        // from its place in this list plus one.
        panel.macroButtons.append(button);
    }
}

void BuildScoreFrames(MainPanel& panel, QWidget* form) {
    QFrame* frame2 = AddFrame("Frame2", {0, 4440, 615, 375}, form);
    AddLabel("Label1", QStringLiteral("Score"), {120, 120, 495, 200}, frame2);
    QFrame* frame3 = AddFrame("Frame3", {600, 4440, 2055, 375}, form);
    AddLabel("Label2", QStringLiteral("Player"), {120, 120, 495, 200}, frame3);
    panel.lblPlayers = AddText<QLabel>(TextBox::Players, frame3);
    panel.lblAnswers = AddText<QLabel>(TextBox::Answers, frame3);
}

} // namespace

// The order of creation matters: Qt takes the tab order from it, and puts later siblings above
// earlier ones where they overlap.
void BuildPanelControls(MainPanel& panel, QWidget* form, QObject* frameWatcher) {
    for (Button id : {Button::Start, Button::Raffle, Button::Finish})
        AddButton(panel, id, form);

    panel.text3 = AddText<QLineEdit>(TextBox::Text3, form);
    panel.text3->setAlignment(Qt::AlignCenter);
    Colour(panel.text3, "#ffff00");

    // A question wraps at the box's width, so it reads whole where it fits.
    panel.text1 = AddText<QPlainTextEdit>(TextBox::Text1, form);
    panel.text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Sent beneath its siblings, so where they overlap, the other controls are drawn over it and
    // get the clicks.
    AddButton(panel, Button::Command2, form)->lower();
    for (Button id :
         {Button::Prev, Button::Ask, Button::Next, Button::CountDown, Button::GetAnswers})
        AddButton(panel, id, form);

    panel.lblSeconds = AddText<QLabel>(TextBox::Seconds, form);
    panel.lblSeconds->setAlignment(Qt::AlignCenter);

    BuildMacroFrame(panel, form, frameWatcher);
    BuildScoreFrames(panel, form);

    panel.list1 = new QListWidget(form);
    panel.list1->setObjectName(QStringLiteral("List1"));
    panel.list1->setGeometry(Px(kList1Twips));
    panel.list1->setFont(WorldsAwayFont(9.75));

    for (Button id : kBottomRow)
        AddButton(panel, id, form);
}

// Gives the room beyond the designed size to the controls that can use it. With a form 40 pixels
// wider and 100 taller than designed, both text boxes grow 40 wider, the list grows 100 taller and
// the bottom row moves down 100.
void FitPanelControls(MainPanel& panel, QSize formSize) {
    // Held at zero or more in each direction, so a smaller form leaves the controls at their
    // designed places and sizes.
    const QSize extra = (formSize - Px(kMainFormTwips)).expandedTo(QSize(0, 0));
    // Each place is worked out from the design and not from the present geometry, so repeated
    // resizes do not add up.
    panel.text3->setGeometry(Px(DesignOf(TextBox::Text3).twips).adjusted(0, 0, extra.width(), 0));
    panel.text1->setGeometry(Px(DesignOf(TextBox::Text1).twips).adjusted(0, 0, extra.width(), 0));
    panel.list1->setGeometry(Px(kList1Twips).adjusted(0, 0, 0, extra.height()));
    for (Button id : kBottomRow)
        panel.buttons.at(id)->setGeometry(Px(DesignOf(id).twips).translated(0, extra.height()));
    // Both measure the text against the box's width, so they come after the new geometry is set.
    ShowBannerWhole(panel);
    ShowQuestionWhole(panel);
}

} // namespace quorvel
