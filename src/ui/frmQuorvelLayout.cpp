// The main window's controls, placed as designed.
#include "frmQuorvel.h"

#include "Fonts.h"
#include "MainControls.h"
#include "Placed.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <type_traits>

namespace quorvel {
namespace {

// Makes a line edit, a plain text edit or a label from the same kind of design entry.
template <typename Widget> Widget* AddText(TextBox id, QWidget* parent) {
    const TextDesign& design = DesignOf(id);
    auto* widget = new Widget(parent);
    widget->setObjectName(design.name.toString());
    widget->setGeometry(Px(design.twips));
    widget->setFont(FontOf(design.font));
    // Chosen at compile time, because QPlainTextEdit has no setText and the other widgets have no
    // setPlainText. An ordinary if would not compile.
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

// The declarations name no selector, so they would also reach children of the widget. "#ffff00"
// gives "color: #ffff00; background-color: #000080;".
void Colour(QWidget* widget, const char* foreground) {
    widget->setStyleSheet(
        QStringLiteral("color: %1; background-color: #000080;").arg(QLatin1String(foreground)));
}

} // namespace

QPushButton* frmQuorvel::AddButton(Button id, QWidget* parent) {
    const ButtonDesign& design = DesignOf(id);
    // The plain caption is used only when the design has one and the Worlds Away font is missing;
    // otherwise the normal caption stands.
    const bool plain = !design.plainCaption.isEmpty() && !HasWorldsAwayFont();
    auto* button =
        new QPushButton((plain ? design.plainCaption : design.caption).toString(), parent);
    button->setObjectName(design.name.toString());
    button->setGeometry(Px(design.twips));
    button->setFont(FontOf(design.font));
    button->setToolTip(design.toolTip.toString());
    // A glyph caption tells a screen reader nothing.
    if (!design.plainCaption.isEmpty())
        button->setAccessibleName(design.toolTip.toString());
    button->setEnabled(design.enabled);
    // ConnectButtons and the view's setters find the button through this entry, so it must be made
    // before they run.
    buttons[id] = button;
    return button;
}

// Qt's tab order and stacking follow the order of creation, so moving a block here changes both.
void frmQuorvel::BuildControls(QWidget* form) {
    for (Button id : {Button::Start, Button::Raffle, Button::Finish})
        AddButton(id, form);

    text3 = AddText<QLineEdit>(TextBox::Text3, form);
    text3->setAlignment(Qt::AlignCenter);
    Colour(text3, "#ffff00");

    text1 = AddText<QPlainTextEdit>(TextBox::Text1, form);
    // Long lines scroll sideways instead of wrapping. With the bar permanently shown, the text
    // area keeps its height whatever the text.
    text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Put beneath its siblings, yet neither hidden nor disabled here, since FocusHolder gives it
    // the focus.
    AddButton(Button::Command2, form)->lower();
    for (Button id :
         {Button::Prev, Button::Ask, Button::Next, Button::CountDown, Button::GetAnswers})
        AddButton(id, form);

    lblSeconds = AddText<QLabel>(TextBox::Seconds, form);
    lblSeconds->setAlignment(Qt::AlignCenter);

    BuildMacroFrame(form);
    BuildScoreFrames(form);

    list1 = new QListWidget(form);
    list1->setObjectName(QStringLiteral("List1"));
    // As wide as the form and ending at twip 6780, which leaves 375 twips below it.
    list1->setGeometry(Px(QRect(0, 4800, 2655, 1980)));
    list1->setFont(WorldsAwayFont(9.75));

    for (Button id : {Button::Remove, Button::Add, Button::Scores})
        AddButton(id, form);
}

void frmQuorvel::BuildMacroFrame(QWidget* form) {
    frame1 = AddFrame("Frame1", {0, 2880, 2655, 1575}, form);
    // Without tracking, Qt reports moves only while a mouse button is held, and eventFilter would
    // miss plain hovering.
    frame1->setMouseTracking(true);
    frame1->installEventFilter(this);

    txtMacroGuide = AddText<QLineEdit>(TextBox::MacroGuide, frame1);
    // The host cannot type here; the text still changes through SetText.
    txtMacroGuide->setReadOnly(true);
    txtMacroGuide->setAlignment(Qt::AlignCenter);
    Colour(txtMacroGuide, "#ffff80");

    for (int index = 1; index <= 40; ++index) {
        // Ten buttons to a row. Button 23 gets row 2 and column 2, so it sits at 120 + 480 = 600
        // across and 480 + 480 = 960 down inside the frame.
        const int row = (index - 1) / 10;
        const int column = (index - 1) % 10;
        auto* button = new QPushButton(QString::number(index), frame1);
        button->setObjectName(QStringLiteral("Command1_") + QString::number(index));
        // The buttons are larger than the 240 twip pitch, so neighbours overlap by 60 twips across
        // and 30 down.
        button->setGeometry(Px(QRect(120 + 240 * column, 480 + 240 * row, 300, 270)));
        button->setFont(ArialFont(8.25));
        macroButtons.append(button);
    }
}

void frmQuorvel::BuildScoreFrames(QWidget* form) {
    QFrame* frame2 = AddFrame("Frame2", {0, 4440, 615, 375}, form);
    AddLabel("Label1", QStringLiteral("Score"), {120, 120, 495, 200}, frame2);
    // Starts 15 twips before Frame2 ends, so that the borders overlap. Both frames also begin 15
    // twips above the end of Frame1.
    QFrame* frame3 = AddFrame("Frame3", {600, 4440, 2055, 375}, form);
    AddLabel("Label2", QStringLiteral("Player"), {120, 120, 495, 200}, frame3);
    // Both labels are children of frame3, so their design places count from its corner and not
    // from the form's.
    lblPlayers = AddText<QLabel>(TextBox::Players, frame3);
    lblAnswers = AddText<QLabel>(TextBox::Answers, frame3);
}

} // namespace quorvel
