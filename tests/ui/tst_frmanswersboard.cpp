/*
 * Plays whole rounds through the real main window and its answers board, with a fake room in place
 * of the chat. For each test, init builds the window, attaches the game, loads a file of two
 * questions and starts the game by button presses. The tests then send private answers through the
 * room, act on the board by clicks, selections and drops, and compare the board's lines, written
 * out as text by Shown, with what they expect. Some also look at the game's own board or scores,
 * to see that the host's choice went further than the widgets.
 */
#include "support/FakeRoomLibrary.h"
#include "support/HostRig.h"
#include "support/TestFiles.h"

#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// The answers board driven as the host drives it, beside the real main window.
class tst_frmAnswersBoard : public QObject, public HostRig {
    Q_OBJECT

    FakeRoomLibrary room;
    std::unique_ptr<frmQuorvel> window;

    QAction* Item(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    QWidget* Board() { return window->findChild<QWidget*>(u"frmAnswersBoard"_s); }
    // The board has to be in the window's object tree by now, since Board() gives null when no
    // child has that name.
    QTreeWidget* Groups() { return Board()->findChild<QTreeWidget*>(u"lstGroups"_s); }
    QPushButton* BoardButton(const char* name) {
        return Board()->findChild<QPushButton*>(QLatin1String(name));
    }

    void Click(QPushButton* button) {
        // A failed check returns from this helper only: the failure is recorded, but the calling
        // test goes on to its next line.
        QVERIFY(button);
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickMain(const char* name) {
        Click(window->findChild<QPushButton*>(QLatin1String(name)));
    }

    // "answer=count grouped [texts]" for each group line, in board order.
    QStringList Shown() {
        // A group "apple" counted 3 and marked "by host", over the texts "apple" (marked "kept")
        // and "aple", becomes "apple=3 by host [apple kept, aple]".
        QStringList lines;
        for (int row = 0; row < Groups()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* group = Groups()->topLevelItem(row);
            QStringList texts;
            // Column 3 may be empty, and trimming then takes off the space that the join leaves at
            // the end.
            for (int child = 0; child < group->childCount(); ++child)
                texts << QStringList{group->child(child)->text(0), group->child(child)->text(3)}
                             .join(u' ')
                             .trimmed();
            QString line = QStringList{group->text(0) + u'=' + group->text(1), group->text(3)}
                               .join(u' ')
                               .trimmed();
            if (!texts.isEmpty())
                line += u" ["_s + texts.join(u", "_s) + u']';
            lines << line;
        }
        return lines;
    }

    QTreeWidgetItem* GroupLine(const QString& answer) {
        // Without the recursive flag the search covers top-level lines only, so a text that lies
        // inside a group is not found and the result is null.
        const QList<QTreeWidgetItem*> found = Groups()->findItems(answer, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    void Select(const QList<QTreeWidgetItem*>& lines) {
        // The old selection goes first, so that the command that follows acts on the given lines
        // alone.
        Groups()->clearSelection();
        for (QTreeWidgetItem* line : lines) {
            QVERIFY(line);
            line->setSelected(true);
        }
    }

    void DropOnto(const QString& answer) {
        QTreeWidget* tree = Groups();
        // The drag carries whatever is selected, so Select has to come before DropOnto. The model
        // hands over a new object, and the events only point to it, so it is owned here until the
        // drop is done.
        std::unique_ptr<QMimeData> dragged(
            tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        // The middle of the target's row, so that the point falls on the line itself and not on
        // the gap between two lines.
        const QPoint onto = tree->visualItemRect(GroupLine(answer)).center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // Qt hands a drop only to the widget that took the drag as it entered.
        QDragEnterEvent enter(onto, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(onto, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(onto, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
    }

    void AskAndCollect(const QList<QPair<QString, QString>>& esps) {
        // The answers come between the two presses: the question is asked first, then each
        // player's message arrives, and only then are they collected.
        ClickMain("cmdAskBtn");
        for (const auto& [sender, text] : esps)
            room.Esp(sender, text);
        ClickMain("cmdGetAnswers");
    }

private slots:
    void init() {
        // A fresh room also drops the onPosted callback of an earlier test, which refers to that
        // test's local variables.
        room = FakeRoomLibrary{};
        window = std::make_unique<frmQuorvel>();
        Build(room, *window);
        // Shortened so that a wait for the capture to time out costs a test little.
        link->SetCaptureTimeout(std::chrono::milliseconds(100));
        window->Attach(*game);
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        const QString questions = folder->filePath(u"questions.txt"_s);
        WriteFile(questions, "A fruit?\r\nA colour?\r\n");
        // Set before the buttons are pressed, so that a request for a file gets this path at once
        // and no dialog holds up the test.
        window->SetFileChooser([questions](const QString&) { return questions; });
        window->show();
        ClickMain("cmdStart");
        ClickMain("cmdStart");
    }
    void cleanup() {
        // The game was built on this window, so it goes while the window still stands.
        game.reset();
        window.reset();
    }

    void opensBesideTheMainWindowWhichStaysInUse() {
        QAction* open = Item("mnuAnswersBoard");
        QCOMPARE(open->text(), u"&Answers Board"_s);
        QCOMPARE(open->shortcut(), QKeySequence(u"Ctrl+B"_s));
        QCOMPARE(window->findChild<QMenu*>(u"mnuView"_s)->title(), u"&View"_s);
        open->trigger();
        QVERIFY(Board()->isVisible());
        QCOMPARE(Board()->windowTitle(), u"Answers Board"_s);
        QVERIFY(window->isVisible());
        QVERIFY(!Board()->frameGeometry().intersects(window->frameGeometry()));
        QCOMPARE(Shown(), QStringList());

        // The two answers differ only in case, so they make one group of 2, shown in small
        // letters.
        AskAndCollect({{u"Ann"_s, u"Fig"_s}, {u"Bob"_s, u"fig"_s}});
        QCOMPARE(Shown(), QStringList{u"fig=2"_s});
        QCOMPARE(GroupLine(u"fig"_s)->text(2), u"Ann, Bob"_s);
        ClickMain("cmdGetAnswers");
        ClickMain("cmdCountDown");
        QCOMPARE(Shown(), QStringList());
        QVERIFY(Board()->isVisible() && window->isVisible());
    }

    void theHostGroupsSplitsAndChoosesTheKeptText() {
        Item("mnuAnswersBoard")->trigger();
        // Five answers make four groups, since "apple" and "Apple" fall together without the
        // host's help. The misspelling and the plural stay apart and are only named as look-alikes
        // in column 4.
        AskAndCollect({{u"Ann"_s, u"apple"_s},
                       {u"Bob"_s, u"Apple"_s},
                       {u"Cid"_s, u"aple"_s},
                       {u"Dee"_s, u"apples"_s},
                       {u"Eve"_s, u"pear"_s}});
        QCOMPARE(Shown(), (QStringList{u"apple=2"_s, u"aple=1"_s, u"apples=1"_s, u"pear=1"_s}));
        // Nothing is selected yet, so there is nothing to join.
        QVERIFY(!BoardButton("cmdSameAnswer")->isEnabled());
        QCOMPARE(GroupLine(u"aple"_s)->text(4), u"apple, apples"_s);

        // Joining adds the counts: 2 for "apple" and 1 for "aple" give 3.
        Select({GroupLine(u"apple"_s), GroupLine(u"aple"_s)});
        Click(BoardButton("cmdSameAnswer"));
        QCOMPARE(Shown(), (QStringList{u"apple=3 by host [apple kept, aple]"_s, u"apples=1"_s,
                                       u"pear=1"_s}));

        // A drop does the same as the button: the dragged "apples" brings its 1 to the group's 3.
        Select({GroupLine(u"apples"_s)});
        DropOnto(u"apple"_s);
        QCOMPARE(Shown(),
                 (QStringList{u"apple=4 by host [apple kept, aple, apples]"_s, u"pear=1"_s}));

        // The line is looked up again by its text after each command, so the test doesn't depend
        // on tree items outliving a refresh of the board.
        QTreeWidgetItem* group = GroupLine(u"apple"_s);
        // The children stand as apple, aple, apples, so index 2 is "apples", the text to be kept
        // in place of "apple".
        Select({group->child(2)});
        Click(BoardButton("cmdKeepText"));
        QCOMPARE(Shown(),
                 (QStringList{u"apples=4 by host [apple, aple, apples kept]"_s, u"pear=1"_s}));
        QVERIFY(!BoardButton("cmdKeepText")->isEnabled());
        // The game's board maps a joined text to the one kept for it, so the choice is known
        // beyond the widgets.
        QCOMPARE(game->Board().Kept().value(u"aple"_s), u"apples"_s);

        // The group now goes by its new kept text. Splitting it brings back the counts from before
        // the host's joins, 2, 1 and 1, and leaves no kept texts behind.
        Select({GroupLine(u"apples"_s)});
        Click(BoardButton("cmdSplit"));
        QCOMPARE(Shown(), (QStringList{u"apple=2"_s, u"aple=1"_s, u"apples=1"_s, u"pear=1"_s}));
        QVERIFY(game->Board().Kept().isEmpty());
    }

    void aSuggestionIsTakenWithOneClick() {
        Item("mnuAnswersBoard")->trigger();
        AskAndCollect({{u"Ann"_s, u"salt & pepper"_s}, {u"Bob"_s, u"Salt and Pepper"_s}});
        auto* suggestions = Board()->findChild<QTreeWidget*>(u"lstSuggestions"_s);
        QCOMPARE(suggestions->topLevelItemCount(), 1);
        QCOMPARE(suggestions->topLevelItem(0)->text(0), u"salt & pepper  /  salt and pepper"_s);
        QCOMPARE(suggestions->topLevelItem(0)->text(1), u"\"&\" for \"and\""_s);
        Click(Board()->findChild<QPushButton*>(u"cmdSameSuggested"_s));
        QCOMPARE(Shown(), QStringList{u"salt & pepper=2 by host [salt & pepper kept, salt and "
                                      u"pepper]"_s});
        // A suggestion that has been taken is no longer offered.
        QCOMPARE(suggestions->topLevelItemCount(), 0);
    }

    // Long lists of players are cut, whole in their tooltips; suggestions
    // that differ only at their ends are never cut.
    void showsLooksLikeAndWholePairsAtItsFirstSize() {
        Item("mnuAnswersBoard")->trigger();
        const QStringList players{u"Annabelle"_s, u"Bartholomew"_s, u"Christabel"_s,
                                  u"Demetrius"_s, u"Evangeline"_s,  u"Florentine"_s};
        // Six players give the same answer, so that the names in one cell grow too long for it,
        // and two more give near misses of it.
        QList<QPair<QString, QString>> esps;
        for (const QString& player : players)
            esps.append({player, u"banana"_s});
        esps.append({{u"Gus"_s, u"bananas"_s}, {u"Hal"_s, u"bananna"_s}});
        AskAndCollect(esps);

        QTreeWidget* groups = Groups();
        const QHeaderView* header = groups->header();
        // The left edge of column 4 plus the width its heading asks for must not pass the right
        // edge of the viewport, so the look-alikes show without scrolling sideways.
        QVERIFY(header->sectionViewportPosition(4) + header->sectionSizeHint(4) <=
                groups->viewport()->width());
        QCOMPARE(GroupLine(u"banana"_s)->text(4), u"bananas, bananna"_s);
        QCOMPARE(GroupLine(u"banana"_s)->toolTip(2), players.join(u", "_s));
        auto* suggestions = Board()->findChild<QTreeWidget*>(u"lstSuggestions"_s);
        // Three texts that are all alike make 3 * 2 / 2 = 3 pairs.
        QCOMPARE(suggestions->topLevelItemCount(), 3); // bananas and bananna are alike too
        // QTreeView makes sizeHintForColumn protected, while it is public in QAbstractItemView, so
        // the call goes through the base class.
        const QAbstractItemView* view = suggestions;
        for (int column : {0, 1})
            QVERIFY(suggestions->columnWidth(column) >= view->sizeHintForColumn(column));
    }

    // The host's decision shows on the board: Same Answer is offered while
    // the countdown is posted and counts, and is shut over the result lines.
    void sameAnswerPressedInsideCountDown_data() {
        QTest::addColumn<QString>("pressedAfter");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a countdown line") << u"*  CLOSED  *"_s << true;
        QTest::newRow("a result line") << u"The following answers were received:"_s << false;
    }
    void sameAnswerPressedInsideCountDown() {
        QFETCH(QString, pressedAfter);
        QFETCH(bool, offered);
        Item("mnuAnswersBoard")->trigger();
        AskAndCollect({{u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"aple"_s}});
        Select({GroupLine(u"apple"_s), GroupLine(u"aple"_s)});
        // Empty until the press has happened, so a line that is never posted, or a press that
        // comes too late, fails the comparison and doesn't pass for "not offered".
        std::optional<bool> offeredThen;
        room.onPosted = [&](const QString& line) {
            if (line != pressedAfter)
                return;
            // The press waits for the event loop, so it comes after the posting call has returned
            // but still within the countdown, as a host's own click would.
            QTimer::singleShot(0, [&] {
                QPushButton* same = BoardButton("cmdSameAnswer");
                offeredThen = same->isEnabled();
                // Pressed directly and not through Click, which would fail the test on a disabled
                // button, and that is the expected state in the second row.
                QTest::mouseClick(same, Qt::LeftButton);
            });
        };
        ClickMain("cmdCountDown");
        QCOMPARE(offeredThen, std::optional(offered));
        // Joined in time, "apple" and "aple" form a group of 2 and score 2; left apart, each is a
        // group of 1 and scores 1.
        QCOMPARE(state.players[1].score, offered ? 2.0f : 1.0f);
        // The next question's board takes commands again.
        ClickMain("cmdNextBtn");
        // The exclamation mark keeps the two answers apart until the host joins them, so the group
        // of 2 shows that the command worked.
        AskAndCollect({{u"Ann"_s, u"red"_s}, {u"Bob"_s, u"Red!"_s}});
        Select({GroupLine(u"red"_s), GroupLine(u"red!"_s)});
        Click(BoardButton("cmdSameAnswer"));
        QCOMPARE(Shown(), QStringList{u"red=2 by host [red kept, red!]"_s});
    }

    void theOptionItemGroupsLookAlikeAnswersByTheRule() {
        QAction* option = Item("mnuLookAlikeItem");
        QCOMPARE(option->text(), u"Count Look-alike Answers as One"_s);
        QVERIFY(option->isCheckable() && !option->isChecked());
        QVERIFY(window->findChild<QMenu*>(u"mnuOptions"_s)->actions().contains(option));
        Item("mnuAnswersBoard")->trigger();
        // The two differ by an article and a plural, and with the option off they count as two
        // answers.
        AskAndCollect({{u"Ann"_s, u"The Apples"_s}, {u"Bob"_s, u"apple"_s}});
        // The option is switched after the answers have come in, so the board has to regroup what
        // it already holds, and part it again when the option goes off.
        option->trigger();
        QVERIFY(option->isChecked());
        QCOMPARE(Shown(), QStringList{u"the apples=2 by rule [the apples kept, apple]"_s});
        option->trigger();
        QVERIFY(!option->isChecked());
        QCOMPARE(Shown(), (QStringList{u"the apples=1"_s, u"apple=1"_s}));
    }
};

QTEST_MAIN(tst_frmAnswersBoard)
#include "tst_frmanswersboard.moc"
