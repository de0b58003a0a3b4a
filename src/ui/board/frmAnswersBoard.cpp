/*
 * Shows the host's board as a tree of groups with their texts, beside a list of pairs that look
 * alike. Refresh rebuilds both lists from the board, and each line of the tree carries its group's
 * index in an item role. Buttons, drops and suggestions turn into such indexes, which go to the
 * host as commands; the board is only read here. An index holds until the next rebuild, so Refresh
 * carries the selection over by text instead.
 */
#include "frmAnswersBoard.h"

#include "game/host/GameHost.h"
#include "game/rules/AnswerBoard.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kGroupRole = Qt::UserRole;    // the group's index on the board
constexpr int kTextRole = Qt::UserRole + 1; // a text of a group, on its own line
constexpr int kGap = 8;

// The order is that of the header labels and of the cells AddGroup fills. FitGroupColumns runs
// from Answer to Grouped, so LooksLike has to stay last. The item roles are kept in the Answer
// column.
enum Column { Answer, Count, Players, Grouped, LooksLike };

QString MakerText(GroupMaker maker) {
    switch (maker) {
    case GroupMaker::Host:
        return u"by host"_s;
    case GroupMaker::Rule:
        return u"by rule"_s;
    case GroupMaker::None:
        break;
    }
    return {};
}

// A group dropped onto another becomes one answer with it. The drop is
// taken as a copy, so the tree keeps its lines and the board's model decides.
class GroupTree : public QTreeWidget {
public:
    // Gets the index of the group under the drop. It may be left unset: dropEvent checks it before
    // the call.
    std::function<void(int onto)> dropped;

    explicit GroupTree(QWidget* parent) : QTreeWidget(parent) {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // After a move the view would remove the dragged lines itself; after a copy it leaves
        // them.
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    // The base class runs the scrolling and gives its own verdict, which is then replaced: any
    // line is a target, even a text's line without the drop flag, and empty space is none.
    void dragMoveEvent(QDragMoveEvent* event) override {
        QTreeWidget::dragMoveEvent(event);
        if (GroupAt(event->position().toPoint()) >= 0)
            event->acceptProposedAction();
        else
            event->ignore();
    }

    // The base class is not called, as it would insert the dragged lines. Its closing work, ending
    // the scrolling and the drag state, is therefore done here. The callback comes last because
    // the command may rebuild the tree.
    void dropEvent(QDropEvent* event) override {
        const int onto = GroupAt(event->position().toPoint());
        event->setDropAction(Qt::CopyAction);
        event->accept();
        stopAutoScroll();
        setState(NoState);
        if (onto >= 0 && dropped)
            dropped(onto);
    }

private:
    // A text's line gives its group's index, since AddGroup stores it on both kinds of line. Empty
    // space gives -1.
    int GroupAt(QPoint place) const {
        const QTreeWidgetItem* item = itemAt(place);
        return item ? item->data(Answer, kGroupRole).toInt() : -1;
    }
};

// Names a line in a way that outlives a rebuild, when indexes may shift. The prefix keeps a group
// apart from its own text: a group kept as "Paris" is "group:Paris", the text below it
// "text:Paris".
QString KeyOf(const QTreeWidgetItem* item) {
    return item->parent() ? u"text:"_s + item->data(Answer, kTextRole).toString()
                          : u"group:"_s + item->text(Answer);
}

} // namespace

frmAnswersBoard::frmAnswersBoard(GameHost& gameHost, QWidget* parent)
    : QWidget(parent, Qt::Window), host(gameHost), board(gameHost.Board()) {
    setObjectName(u"frmAnswersBoard"_s);
    setWindowTitle(u"Answers Board"_s);
    BuildControls();
    resize(460, 480);
    // The columns are fitted to the lists' widths at this size.
    layout()->activate();
    Refresh();
}

void frmAnswersBoard::BuildControls() {
    auto* groups = new GroupTree(this);
    // The dragged lines are the selected ones, so the selection and the target make up the
    // command. Groups 1 and 3 dropped onto 4 give 1, 3, 4; dropped onto 3 they give 1, 3.
    groups->dropped = [this](int onto) {
        QList<int> chosen = SelectedGroups();
        if (!chosen.contains(onto))
            chosen << onto;
        SameAnswer(chosen);
    };
    lstGroups = groups;
    lstGroups->setObjectName(u"lstGroups"_s);
    lstGroups->setHeaderLabels(
        {u"Answer"_s, u"Count"_s, u"Players"_s, u"Grouped"_s, u"Looks Like"_s});
    lstGroups->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without the drop flag on the root, the space below the lines is no target for the base class
    // either.
    lstGroups->invisibleRootItem()->setFlags(Qt::ItemIsEnabled);
    // The slot uses buttons that are made further down. The tree has no lines yet, so no selection
    // can change before they exist.
    connect(lstGroups, &QTreeWidget::itemSelectionChanged, this,
            &frmAnswersBoard::ShowCommandStates);

    lstSuggestions = new QTreeWidget(this);
    lstSuggestions->setObjectName(u"lstSuggestions"_s);
    // The third column has no caption: it holds each pair's button.
    lstSuggestions->setHeaderLabels({u"Probably the Same"_s, u"Because of"_s, QString()});
    lstSuggestions->setRootIsDecorated(false);
    lstSuggestions->setSelectionMode(QAbstractItemView::NoSelection);

    cmdSameAnswer = new QPushButton(u"Same Answer"_s, this);
    cmdSameAnswer->setObjectName(u"cmdSameAnswer"_s);
    connect(cmdSameAnswer, &QPushButton::clicked, this, [this] { SameAnswer(SelectedGroups()); });
    cmdSplit = new QPushButton(u"Split"_s, this);
    cmdSplit->setObjectName(u"cmdSplit"_s);
    connect(cmdSplit, &QPushButton::clicked, this, &frmAnswersBoard::SplitSelected);
    cmdKeepText = new QPushButton(u"Keep This Text"_s, this);
    cmdKeepText->setObjectName(u"cmdKeepText"_s);
    connect(cmdKeepText, &QPushButton::clicked, this, &frmAnswersBoard::KeepSelectedText);

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {cmdSameAnswer, cmdSplit, cmdKeepText})
        commands->addWidget(button);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstGroups, 3);
    layout->addLayout(commands);
    layout->addWidget(new QLabel(u"Probably the same answer:"_s, this));
    layout->addWidget(lstSuggestions, 1);
}

void frmAnswersBoard::Refresh() {
    QSet<QString> selected;
    for (const QTreeWidgetItem* item : lstGroups->selectedItems())
        selected.insert(KeyOf(item));
    // Clearing and reselecting would otherwise call ShowCommandStates on half-built lists. It is
    // called once at the end instead, while the signals are still held back.
    const QSignalBlocker quiet(lstGroups);
    lstGroups->clear();
    lstSuggestions->clear();
    QList<QStringList> looksLike(board.Groups().size());
    for (const BoardSuggestion& suggestion : board.Suggestions()) {
        looksLike[suggestion.first] << board.Groups()[suggestion.second].kept;
        looksLike[suggestion.second] << board.Groups()[suggestion.first].kept;
        AddSuggestion(suggestion);
    }
    for (int index = 0; index < board.Groups().size(); ++index)
        AddGroup(index, board.Groups()[index], looksLike[index]);
    lstGroups->expandAll();
    // Visits the texts' lines as well as the groups'. A line whose key is new, such as a group now
    // kept under another text, starts unselected.
    for (QTreeWidgetItemIterator item(lstGroups); *item; ++item)
        (*item)->setSelected(selected.contains(KeyOf(*item)));
    FitGroupColumns();
    // Pairs with one text in common differ at their ends: each is shown whole.
    lstSuggestions->resizeColumnToContents(0);
    lstSuggestions->resizeColumnToContents(1);
    ShowCommandStates();
}

// Long answers and lists of players are cut, whole in their tooltips, so that
// Looks Like stays in view.
void frmAnswersBoard::FitGroupColumns() {
    // For a list 440 pixels wide, Answer and Players get at most 110 each, and less where their
    // contents are shorter.
    const int widest = lstGroups->width() / 4;
    for (int column = Answer; column <= Grouped; ++column) {
        lstGroups->resizeColumnToContents(column);
        if (column == Answer || column == Players)
            lstGroups->setColumnWidth(column, qMin(lstGroups->columnWidth(column), widest));
    }
}

void frmAnswersBoard::SetCommandsEnabled(bool enabled) {
    // Kept as a field because Refresh makes new suggestion buttons, which have to be given the
    // same state.
    commandsEnabled = enabled;
    ShowCommandStates();
}

void frmAnswersBoard::AddGroup(int index, const BoardGroup& group, const QStringList& looksLike) {
    auto* line = new QTreeWidgetItem(lstGroups, {group.kept, QString::number(group.count),
                                                 group.players.join(u", "_s),
                                                 MakerText(group.madeBy), looksLike.join(u", "_s)});
    for (int column : {Answer, Players, LooksLike})
        line->setToolTip(column, line->text(column));
    line->setData(Answer, kGroupRole, index);
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                   Qt::ItemIsDropEnabled);
    // A group of one text gets no lines below it, as its own line already says everything.
    if (group.answers.size() < 2)
        return;
    for (const BoardAnswer& answer : group.answers) {
        // The Grouped cell reads "kept" for the text the group goes by and is empty for the
        // others. ShowCommandStates relies on that to offer Keep This Text.
        auto* member = new QTreeWidgetItem(
            line, {answer.text, QString::number(answer.count), answer.players.join(u", "_s),
                   answer.text == group.kept ? u"kept"_s : QString()});
        for (int column : {Answer, Players})
            member->setToolTip(column, member->text(column));
        member->setData(Answer, kGroupRole, index);
        member->setData(Answer, kTextRole, answer.text);
        // A text can be selected but not dragged out of its group.
        member->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}

void frmAnswersBoard::AddSuggestion(const BoardSuggestion& suggestion) {
    const QList<BoardGroup>& groups = board.Groups();
    auto* line = new QTreeWidgetItem(lstSuggestions, {groups[suggestion.first].kept + u"  /  "_s +
                                                          groups[suggestion.second].kept,
                                                      LookAlikeRuleText(suggestion.rule)});
    auto* same = new QPushButton(u"Same Answer"_s, lstSuggestions);
    same->setObjectName(u"cmdSameSuggested"_s);
    // The list's buttons are deleted later, so a click may refresh the list.
    connect(same, &QPushButton::clicked, this, [this, suggestion] {
        SameAnswer({suggestion.first, suggestion.second});
    });
    // Every line needs a button in this column, since ShowCommandStates reaches for it there
    // without a check.
    lstSuggestions->setItemWidget(line, 2, same);
}

// A text's line stands for its group.
QList<int> frmAnswersBoard::SelectedGroups() const {
    QList<int> groups;
    for (const QTreeWidgetItem* item : lstGroups->selectedItems()) {
        const int group = item->data(Answer, kGroupRole).toInt();
        // A group counts once, however many of its lines are selected: group 2 with two of its
        // texts, and group 0, give 0, 2 after the sort.
        if (!groups.contains(group))
            groups << group;
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Null unless exactly one line is selected and it is a text's. The pointer is good only until the
// next Refresh.
QTreeWidgetItem* frmAnswersBoard::SelectedAnswer() const {
    const QList<QTreeWidgetItem*> selected = lstGroups->selectedItems();
    return selected.size() == 1 && selected.first()->parent() ? selected.first() : nullptr;
}

// What the selection offers, while the host takes commands.
void frmAnswersBoard::ShowCommandStates() {
    const QList<int> groups = SelectedGroups();
    const QList<BoardGroup>& shown = board.Groups();
    cmdSameAnswer->setEnabled(commandsEnabled && groups.size() >= 2);
    // Only a group that the host or a rule made can be split. The size check covers a tree that
    // still shows more groups than the board now has.
    cmdSplit->setEnabled(commandsEnabled && groups.size() == 1 && groups.first() < shown.size() &&
                         shown[groups.first()].madeBy != GroupMaker::None);
    const QTreeWidgetItem* answer = SelectedAnswer();
    cmdKeepText->setEnabled(commandsEnabled && answer && answer->text(Grouped).isEmpty());
    lstGroups->setDragEnabled(commandsEnabled);
    for (int row = 0; row < lstSuggestions->topLevelItemCount(); ++row)
        lstSuggestions->itemWidget(lstSuggestions->topLevelItem(row), 2)
            ->setEnabled(commandsEnabled);
}

// The host refreshes the board when he takes a command.
void frmAnswersBoard::SameAnswer(const QList<int>& groups) {
    // Refresh restores the selection by text, so it is cleared here once the command is taken.
    // After a refusal it stays for another try.
    if (host.cmdSameAnswerClick(groups))
        lstGroups->clearSelection();
}

void frmAnswersBoard::SplitSelected() {
    const QList<int> groups = SelectedGroups();
    if (groups.size() == 1 && host.cmdSplitClick(groups.first()))
        lstGroups->clearSelection();
}

void frmAnswersBoard::KeepSelectedText() {
    // The index and the text are read out before the host is called, because a refresh deletes the
    // line they come from.
    if (const QTreeWidgetItem* answer = SelectedAnswer())
        host.cmdKeepTextClick(answer->data(Answer, kGroupRole).toInt(),
                              answer->data(Answer, kTextRole).toString());
}

void frmAnswersBoard::PlaceBeside(const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const QRect screen = mainWindow.screen()->availableGeometry();
    // QRect's right() is the last pixel inside, hence the 1. A main window from 600 to 1399 puts
    // the board at 1408.
    QPoint place(main.right() + 1 + kGap, main.top());
    // With the main window from 800 to 1599, a screen ending at 1919 and a board 460 wide, 1608 +
    // 460 is too far, so the board goes left, to 800 - 8 - 460 = 332.
    if (place.x() + frameGeometry().width() > screen.right())
        place.setX(main.left() - kGap - frameGeometry().width());
    move(place);
}

} // namespace quorvel
