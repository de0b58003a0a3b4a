#include "frmQuorvel.h"

#include "Fonts.h"
#include "frmAbout.h"
#include "game/GameHost.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {
namespace {

constexpr QPoint kDesignPlaceTwips(7800, 2475);
constexpr int kFormWidthTwips = 2655;
constexpr int kFormHeightTwips = 7155;

QRect Pixels(QRect twips) {
    return QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

QLabel* AddLabel(const char* name, const QString& caption, QRect twips, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Pixels(twips));
    return label;
}

QFrame* AddFrame(const char* name, QRect twips, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(Pixels(twips));
    return frame;
}

void Colour(QWidget* widget, const char* foreground) {
    widget->setStyleSheet(
        QStringLiteral("color: %1; background-color: #000080;").arg(QLatin1String(foreground)));
}

// "Questions (*.TXT) | *.txt" as the Qt dialog wants it.
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    QString description = parts[0].trimmed();
    description.truncate(description.indexOf(u'(') >= 0 ? description.indexOf(u'(')
                                                        : description.size());
    const QString pattern = parts[1].trimmed();
    return description.trimmed() + QStringLiteral(" (") + pattern + u' ' + pattern.toUpper() + u')';
}

Qt::CursorShape Shape(Pointer pointer) {
    switch (pointer) {
    case Pointer::Hourglass:
        return Qt::WaitCursor;
    case Pointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case Pointer::SizeNS:
        return Qt::SizeVerCursor;
    case Pointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case Pointer::SizeWE:
        return Qt::SizeHorCursor;
    case Pointer::Default:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

frmQuorvel::frmQuorvel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmQuorvel"));
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(Px(kFormWidthTwips), Px(kFormHeightTwips));
    form->setFont(ArialFont(8.25));
    setCentralWidget(form);
    BuildControls(form);
    BuildMenus();
    setFixedSize(sizeHint());
    MoveWindowTwips(kDesignPlaceTwips);
}

frmQuorvel::~frmQuorvel() = default;

QPushButton* frmQuorvel::AddButton(Button id, const char* name, const QString& caption, QRect twips,
                                   QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(Pixels(twips));
    buttons[id] = button;
    return button;
}

void frmQuorvel::BuildControls(QWidget* form) {
    AddButton(Button::Start, "cmdStart", QStringLiteral("Start"), {0, 120, 735, 255}, form);
    AddButton(Button::Raffle, "cmdRaffleBtn", QStringLiteral("Raffle"), {960, 120, 735, 255}, form)
        ->setToolTip(QStringLiteral("Switch to Raffle mode"));
    auto* finish = AddButton(Button::Finish, "cmdFinish", QStringLiteral("Finish"),
                             {1920, 120, 735, 255}, form);
    finish->setToolTip(QStringLiteral("Say Scores, check for ties, assign prizes"));
    finish->setEnabled(false);

    text3 = new QLineEdit(QStringLiteral("Text3"), form);
    text3->setObjectName(QStringLiteral("Text3"));
    text3->setGeometry(Pixels({0, 480, 2655, 285}));
    text3->setAlignment(Qt::AlignCenter);
    text3->setFont(ArialFont(9, true));
    Colour(text3, "#ffff00");

    text1 = new QPlainTextEdit(form);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setGeometry(Pixels({0, 840, 2655, 615}));
    text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1->setFont(ArialFont(8.25));

    AddButton(Button::Command2, "Command2", QStringLiteral("dummy"), {1320, 1080, 75, 135}, form)
        ->lower();

    const bool worldsAway = HasWorldsAwayFont();
    auto* prev = AddButton(Button::Prev, "cmdPrevBtn",
                           worldsAway ? QString(QChar(0x81)) : QStringLiteral("\u25C0"),
                           {0, 1560, 495, 375}, form);
    prev->setToolTip(QStringLiteral("Previous Question"));
    prev->setAccessibleName(QStringLiteral("Previous Question"));
    auto* ask =
        AddButton(Button::Ask, "cmdAskBtn", QStringLiteral("Ask"), {600, 1560, 1455, 375}, form);
    ask->setToolTip(QStringLiteral("Ask Question"));
    auto* next = AddButton(Button::Next, "cmdNextBtn",
                           worldsAway ? QString(QChar(0x20AC)) : QStringLiteral("\u25B6"),
                           {2160, 1560, 495, 375}, form);
    next->setToolTip(QStringLiteral("Next Question"));
    next->setAccessibleName(QStringLiteral("Next Question"));
    for (QPushButton* button : {prev, ask, next})
        button->setFont(WorldsAwayFont(9.75));

    AddButton(Button::CountDown, "cmdCountDown", QStringLiteral("Count Down"), {0, 2040, 1215, 375},
              form)
        ->setEnabled(false);
    AddButton(Button::GetAnswers, "cmdGetAnswers", QStringLiteral("Get Answers"),
              {1440, 2040, 1215, 375}, form);

    lblSeconds = AddLabel("lblSeconds", QStringLiteral("Seconds"), {120, 2520, 975, 255}, form);
    lblSeconds->setAlignment(Qt::AlignCenter);
    lblSeconds->setFont(WorldsAwayFont(9.75));

    BuildMacroFrame(form);
    BuildScoreFrames(form);

    list1 = new QListWidget(form);
    list1->setObjectName(QStringLiteral("List1"));
    list1->setGeometry(Pixels({0, 4800, 2655, 1980}));
    list1->setFont(WorldsAwayFont(9.75));

    AddButton(Button::Remove, "cmdRemoveBtn", QStringLiteral("Remove"), {0, 6840, 735, 255}, form)
        ->setToolTip(QStringLiteral("Remove Answer"));
    AddButton(Button::Add, "cmdAddBtn", QStringLiteral("Add  .1"), {840, 6840, 855, 255}, form);
    AddButton(Button::Scores, "cmdScoresBtn", QStringLiteral("Scores"), {1800, 6840, 735, 255},
              form)
        ->setToolTip(QStringLiteral("List current scores"));
}

void frmQuorvel::BuildMacroFrame(QWidget* form) {
    frame1 = AddFrame("Frame1", {0, 2880, 2655, 1575}, form);
    frame1->setMouseTracking(true);
    frame1->installEventFilter(this);

    txtMacroGuide = new QLineEdit(frame1);
    txtMacroGuide->setObjectName(QStringLiteral("txtMacroGuide"));
    txtMacroGuide->setGeometry(Pixels({120, 120, 2415, 285}));
    txtMacroGuide->setReadOnly(true);
    txtMacroGuide->setAlignment(Qt::AlignCenter);
    txtMacroGuide->setFont(ArialFont(8.25, true));
    Colour(txtMacroGuide, "#ffffc0");

    for (int index = 1; index <= 40; ++index) {
        const int row = (index - 1) / 10;
        const int column = (index - 1) % 10;
        auto* button = new QPushButton(QString::number(index), frame1);
        button->setObjectName(QStringLiteral("Command1_") + QString::number(index));
        button->setGeometry(Pixels({120 + 240 * column, 480 + 240 * row, 300, 270}));
        button->setFont(ArialFont(8.25));
        macroButtons.append(button);
    }
}

void frmQuorvel::BuildScoreFrames(QWidget* form) {
    QFrame* frame2 = AddFrame("Frame2", {0, 4440, 615, 375}, form);
    AddLabel("Label1", QStringLiteral("Score"), {120, 120, 495, 200}, frame2);
    QFrame* frame3 = AddFrame("Frame3", {600, 4440, 2055, 375}, form);
    AddLabel("Label2", QStringLiteral("Player"), {120, 120, 495, 200}, frame3);
    lblPlayers = AddLabel("lblPlayers", QStringLiteral("000"), {720, 120, 375, 200}, frame3);
    lblAnswers = AddLabel("lblAnswers", QStringLiteral("00"), {1440, 120, 375, 200}, frame3);
}

QAction* frmQuorvel::AddItem(Menu id, QMenu* menu, const char* name, const QString& text,
                             const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    menus[id] = action;
    return action;
}

void frmQuorvel::BuildMenus() {
    auto addMenu = [this](Menu id, const char* name, const QString& title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        menus[id] = menu->menuAction();
        return menu;
    };
    QMenu* file = addMenu(Menu::File, "mnuFile", QStringLiteral("&File"));
    AddItem(Menu::Load, file, "mnuLoad", QStringLiteral("&Load Questoins"),
            QKeySequence(QStringLiteral("Ctrl+L")));
    file->addSeparator();
    AddItem(Menu::Recover, file, "mnuRecoverItem", QStringLiteral("&Recover"),
            QKeySequence(QStringLiteral("Ctrl+R")));
    file->addSeparator();
    AddItem(Menu::Exit, file, "mnuExit", QStringLiteral("E&xit"),
            QKeySequence(QStringLiteral("Ctrl+X")));

    QMenu* edit = addMenu(Menu::Edit, "mnuEdit", QStringLiteral("&Edit"));
    AddItem(Menu::MacroItem, edit, "mnuMacroItem", QStringLiteral("&Macros"));
    AddItem(Menu::Subs, edit, "mnuSubs", QStringLiteral("Macro &Substitutions"));
    AddItem(Menu::PrizeItem, edit, "mnuPrizeItem", QStringLiteral("&Prize List"));
    AddItem(Menu::RPrize, edit, "mnuRPrize", QStringLiteral("&Raffle Prizes"));
    edit->addSeparator();
    AddItem(Menu::DeleteItem, edit, "mnuDeleteItem", QStringLiteral("Delete Player"));
    // Their windows and handlers come with their own changes.
    for (Menu item : {Menu::MacroItem, Menu::Subs, Menu::PrizeItem, Menu::RPrize, Menu::DeleteItem,
                      Menu::Recover})
        menus[item]->setEnabled(false);

    QMenu* options = addMenu(Menu::Options, "mnuOptions", QStringLiteral("&Options"));
    QMenu* delay = options->addMenu(QStringLiteral("&Delay"));
    delay->setObjectName(QStringLiteral("mnuDelayItem"));
    AddItem(Menu::Zero, delay, "mnuZeroItem", QStringLiteral("&Very Fast"));
    AddItem(Menu::One, delay, "mnuOneItem", QStringLiteral("&Fast"));
    AddItem(Menu::Two, delay, "mnuTwoItem", QStringLiteral("&Medium"));
    AddItem(Menu::Three, delay, "mnuThreeItem", QStringLiteral("&Slow"));
    QMenu* mode = options->addMenu(QStringLiteral("&Mode"));
    mode->setObjectName(QStringLiteral("mnuModeItem"));
    AddItem(Menu::First, mode, "mnuFirstItem", QStringLiteral("&First ESP"));
    AddItem(Menu::Last, mode, "mnuLastItem", QStringLiteral("&Last ESP"));
    AddItem(Menu::Flagged, mode, "mnuFlaggedItem", QStringLiteral("&Flagged"));
    options->addSeparator();
    AddItem(Menu::StayOnTop, options, "mnuStayOnTopItem", QStringLiteral("&Stay on Top"));
    for (Menu item : {Menu::Zero, Menu::One, Menu::Two, Menu::Three, Menu::First, Menu::Last,
                      Menu::Flagged, Menu::StayOnTop})
        menus[item]->setCheckable(true);
    for (Menu item : {Menu::Zero, Menu::First, Menu::StayOnTop})
        menus[item]->setChecked(true);

    QMenu* help = addMenu(Menu::Help, "mnuHelp", QStringLiteral("&Help"));
    AddItem(Menu::About, help, "mnuAboutItem", QStringLiteral("&About"));
}

void frmQuorvel::Attach(GameHost& host) {
    game = &host;
    ConnectMenus(host);
    ConnectButtons(host);
}

void frmQuorvel::ConnectMenus(GameHost& host) {
    // The check marks are the game's to set, not Qt's toggling.
    auto connectItem = [this](Menu item, auto handler) {
        connect(menus[item], &QAction::triggered, this, handler);
    };
    const std::array delayItems = {Menu::Zero, Menu::One, Menu::Two, Menu::Three};
    for (int level = 0; level < 4; ++level)
        connectItem(delayItems[level], [&host, level] { host.DelayItemClick(qint16(level)); });
    const std::array modeItems = {Menu::First, Menu::Last, Menu::Flagged};
    for (int mode = 1; mode <= 3; ++mode)
        connectItem(modeItems[mode - 1], [&host, mode] { host.ModeItemClick(qint16(mode)); });
    connectItem(Menu::StayOnTop, [this, &host] {
        // Qt has already toggled the mark; the handler decides from the mark before the click.
        menus[Menu::StayOnTop]->setChecked(!menus[Menu::StayOnTop]->isChecked());
        host.StayOnTopClick();
    });
    connectItem(Menu::About, [&host] { host.AboutClick(); });
    connectItem(Menu::Load, [&host] { host.mnuLoadClick(); });
    connectItem(Menu::Exit, [this, &host] {
        host.ExitClick();
        QApplication::exit(0);
    });
}

void frmQuorvel::ConnectButtons(GameHost& host) {
    const std::pair<Button, void (GameHost::*)()> handlers[] = {
        {Button::Start, &GameHost::cmdStartClick},
        {Button::Ask, &GameHost::cmdAskBtnClick},
        {Button::Next, &GameHost::cmdNextBtnClick},
        {Button::Prev, &GameHost::cmdPrevBtnClick},
        {Button::GetAnswers, &GameHost::cmdGetAnswersClick},
        {Button::CountDown, &GameHost::cmdCountDownClick},
    };
    for (const auto& [button, handler] : handlers)
        connect(buttons[button], &QPushButton::clicked, this,
                [&host, handler] { (host.*handler)(); });
}

void frmQuorvel::closeEvent(QCloseEvent* event) {
    if (game)
        game->Unload();
    event->accept();
    QApplication::exit(0);
}

bool frmQuorvel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame1 && event->type() == QEvent::MouseMove && game)
        game->Frame1MouseMove();
    return QMainWindow::eventFilter(watched, event);
}

void frmQuorvel::SetButtonEnabled(Button button, bool enabled) {
    buttons.at(button)->setEnabled(enabled);
}

bool frmQuorvel::IsButtonEnabled(Button button) const {
    return buttons.at(button)->isEnabled();
}

void frmQuorvel::SetButtonCaption(Button button, const QString& caption) {
    buttons.at(button)->setText(caption);
}

QString frmQuorvel::ButtonCaption(Button button) const {
    return buttons.at(button)->text();
}

void frmQuorvel::SetText(TextBox box, const QString& text) {
    switch (box) {
    case TextBox::Text3:
        text3->setText(text);
        break;
    case TextBox::Text1:
        text1->setPlainText(text);
        break;
    case TextBox::Seconds:
        lblSeconds->setText(text);
        break;
    case TextBox::MacroGuide:
        txtMacroGuide->setText(text);
        break;
    case TextBox::Players:
        lblPlayers->setText(text);
        break;
    case TextBox::Answers:
        lblAnswers->setText(text);
        break;
    }
}

QString frmQuorvel::Text(TextBox box) const {
    switch (box) {
    case TextBox::Text3:
        return text3->text();
    case TextBox::Text1:
        return text1->toPlainText();
    case TextBox::Seconds:
        return lblSeconds->text();
    case TextBox::MacroGuide:
        return txtMacroGuide->text();
    case TextBox::Players:
        return lblPlayers->text();
    case TextBox::Answers:
        return lblAnswers->text();
    }
    return {};
}

void frmQuorvel::SetMenuEnabled(Menu menu, bool enabled) {
    menus.at(menu)->setEnabled(enabled);
}

void frmQuorvel::SetMenuChecked(Menu menu, bool checked) {
    menus.at(menu)->setChecked(checked);
}

bool frmQuorvel::IsMenuChecked(Menu menu) const {
    return menus.at(menu)->isChecked();
}

void frmQuorvel::SetMacroButtonsEnabled(bool enabled) {
    for (QPushButton* button : macroButtons)
        button->setEnabled(enabled);
}

void frmQuorvel::FocusHolder() {
    buttons.at(Button::Command2)->setFocus();
}

void frmQuorvel::ClearPlayerList() {
    list1->clear();
}

void frmQuorvel::AddPlayerLine(const QString& line) {
    list1->addItem(line);
}

int frmQuorvel::SelectedPlayerLine() const {
    const QList<QListWidgetItem*> selected = list1->selectedItems();
    return selected.isEmpty() ? -1 : list1->row(selected.first());
}

QString frmQuorvel::ChooseFileToOpen(const QString& filter) {
    if (fileChooser)
        return fileChooser(filter);
    return QFileDialog::getOpenFileName(this, QString(), QString(), QtFilter(filter));
}

void frmQuorvel::SetWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}

QPoint frmQuorvel::WindowPlaceTwips() const {
    return pos() * 15;
}

void frmQuorvel::MoveWindowTwips(QPoint place) {
    move(Px(place.x()), Px(place.y()));
}

void frmQuorvel::SetStayOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag re-creates the native window: keep its place.
    const QPoint place = pos();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(place);
    if (visible)
        show();
}

void frmQuorvel::ShowAbout() {
    if (!about)
        about = new frmAbout(this);
    about->show();
    about->raise();
}

void frmQuorvel::ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, this);
    box.exec();
}

void frmQuorvel::SetPointer(Pointer pointer) {
    if (pointer == Pointer::Default) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Shape(pointer)));
    else
        QApplication::setOverrideCursor(QCursor(Shape(pointer)));
}

} // namespace quorvel
