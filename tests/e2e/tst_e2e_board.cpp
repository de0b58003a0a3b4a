/*
 * Plays one question with six near-identical answers through the real main window, once with four
 * of them merged on the answers board and once without. A data row supplies the expected room
 * lines, log bytes and scores; the test clicks from loading to count-down, compares all three,
 * then reopens the program and compares the recovered scores. The steps work on the window, room,
 * folder and state of the base class, so a game has to be open before any helper runs. A timer
 * meanwhile closes message boxes and keeps their texts.
 */
#include "GameLogText.h"
#include "QuietRoomGame.h"
#include "RoomTranscript.h"

#include "codec/Windows1252.h"
#include "game/model/GameState.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The ESPs are sent to this name, and RoomTranscript uses it to pick out the host's lines.
const QString kHost = u"Quiz Master"_s;
const QString kQuestion = u"Name a fruit."_s;

// Look-alike answers of one fruit, and another fruit given twice.
const QList<QPair<QString, QString>> kEsps{
    {u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"Apples"_s}, {u"Cid"_s, u"an apple"_s},
    {u"Dan"_s, u"aple"_s},  {u"Eve"_s, u"pear"_s},   {u"Fay"_s, u"Pear"_s},
};

// "name=score" for each player, in table order.
QStringList Scores(const GameState& state) {
    // Players sit in slots 1 to playerCount, so slot 0 is not read.
    QStringList entries;
    for (int p = 1; p <= state.playerCount; ++p)
        entries << state.players[p].name + u'=' + QString::number(state.players[p].score);
    return entries;
}

// With a single question, a player's points are also his running total, so one number fills both
// log columns.
struct Logged {
    QString name;
    QString answer;
    int points;
};

// The question's block as the log has always written it.
QByteArray QuestionBlock(const QStringList& tally, const QList<Logged>& players) {
    // The text is built as a QString and encoded at the end, so the comparison is on Windows-1252
    // bytes; the blank after the pointer's number is part of the format.
    QString block = u"Question 1\r\n"_s + kQuestion + u"\r\nPointer= 1 \r\n"_s;
    for (const QString& line : tally)
        block += line + u"\r\n"_s;
    block += QString(80, u'+') + u"\r\n"_s + LogColumnHeader() + u"\r\n"_s;
    for (const Logged& player : players)
        block +=
            LogPlayerLine(player.name, player.answer, player.points, player.points) + u"\r\n"_s;
    return ToWindows1252(block + QString(80, u'*') + u"\r\n\r\n"_s);
}

} // namespace

// A question of look-alike answers against the real room, grouped on the
// answers board or not, and what the room, the log and the scores show.
class tst_E2eBoard : public QObject, QuietRoomGame {
    Q_OBJECT

    QTimer boxWatch;
    QStringList boxes;

    // A failed check returns from this helper only, not from the test that called it.
    void Click(QPushButton* button) {
        QVERIFY(button);
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Click(const char* name) { Click(window->findChild<QPushButton*>(QLatin1String(name))); }

    // Gives null when the window has no such list, which the check after the count-down treats as
    // an empty board.
    QTreeWidget* BoardGroups() const { return window->findChild<QTreeWidget*>(u"lstGroups"_s); }

    // The old selection goes first, so the next button acts on these answers alone. The search is
    // recursive because an answer may sit below its group's line.
    void SelectOnBoard(const QStringList& answers) {
        BoardGroups()->clearSelection();
        for (const QString& answer : answers) {
            const QList<QTreeWidgetItem*> lines =
                BoardGroups()->findItems(answer, Qt::MatchExactly | Qt::MatchRecursive);
            QVERIFY2(!lines.isEmpty(), qPrintable(answer));
            lines.first()->setSelected(true);
        }
    }

    // Looks in the window that holds the list, which need not be the main window.
    QPushButton* BoardButton(const char* name) const {
        return BoardGroups()->window()->findChild<QPushButton*>(QLatin1String(name));
    }

    void SendEsps() {
        for (const auto& [sender, text] : kEsps)
            QCOMPARE(room->Control({{u"command"_s, u"say"_s},
                                    {u"speaker"_s, sender},
                                    {u"text"_s, text},
                                    {u"to"_s, kHost}}),
                     u"0"_s);
        // Waits for six ESPs in the transcript, so that the answers are not fetched before they
        // have arrived.
        QTRY_COMPARE(room->Transcript().count(u"ESP from "_s), kEsps.size());
    }

    // The apples become one answer, kept under "apple".
    void GroupTheApples() {
        window->findChild<QAction*>(u"mnuAnswersBoard"_s)->trigger();
        // Six ESPs make five lines, since "pear" and "Pear" are one answer.
        QCOMPARE(BoardGroups()->topLevelItemCount(), 5);
        SelectOnBoard({u"apple"_s, u"apples"_s, u"an apple"_s, u"aple"_s});
        Click(BoardButton("cmdSameAnswer"));
        // The merged group first goes by "apples"; choosing "apple" and keeping its text renames
        // it without changing the count of 4.
        QCOMPARE(BoardGroups()->topLevelItem(0)->text(0), u"apples"_s);
        SelectOnBoard({u"apple"_s});
        Click(BoardButton("cmdKeepText"));
        QCOMPARE(BoardGroups()->topLevelItem(0)->text(0), u"apple"_s);
        QCOMPARE(BoardGroups()->topLevelItem(0)->text(1), u"4"_s);
    }

    // The six header lines are left out because they include the question file's path, which lies
    // in the game's own folder. A log that cannot be opened gives an empty array and so fails the
    // comparison.
    QByteArray LogAfterHeader() const {
        QFile file(folder->filePath(u"quorvel.log"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray log = file.readAll();
        qsizetype at = 0;
        for (int line = 0; line < 6 && at >= 0; ++line)
            at = log.indexOf("\r\n", at) + 2;
        return log.mid(at);
    }

private slots:
    void initTestCase() {
        // The C locale keeps number and date texts independent of the machine's settings.
        QLocale::setDefault(QLocale::c());
        boxWatch.setInterval(5);
        connect(&boxWatch, &QTimer::timeout, this, [this] {
            // A modal box runs its own event loop, in which this timer still fires; without it the
            // click that opened the box would not return.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->reject();
            }
        });
        boxWatch.start();
    }

    void init() {
        // Emptied before the game opens, so the check at the end of the test covers opening, play
        // and recovery.
        boxes.clear();
        OpenGame(ToWindows1252(kQuestion + u"\r\n"_s));
    }
    void cleanup() { CloseGame(); }

    // Without a grouping, the room, the log and the scores are what they
    // have always been, to the byte.
    void aQuestionOfLookAlikeAnswers_data() {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("scores");
        // Four apples score 4 apiece, yet each player's log line keeps the answer as he typed it.
        QTest::newRow("grouped on the board")
            << true
            << QStringList{u"The following answers were received:"_s, u"Apple - 4"_s, u"Pear - 2"_s,
                           u"+o+o+o+"_s, u"wtg Apple \u00B4"_s}
            << QuestionBlock({u"apple - 4"_s, u"pear - 2"_s}, {{u"Ann"_s, u"apple"_s, 4},
                                                               {u"Bob"_s, u"Apples"_s, 4},
                                                               {u"Cid"_s, u"an apple"_s, 4},
                                                               {u"Dan"_s, u"aple"_s, 4},
                                                               {u"Eve"_s, u"pear"_s, 2},
                                                               {u"Fay"_s, u"Pear"_s, 2}})
            << QStringList{u"Ann=4"_s, u"Bob=4"_s, u"Cid=4"_s, u"Dan=4"_s, u"Eve=2"_s, u"Fay=2"_s};
        // Here the two pears win with 2, so Eve and Fay move ahead of the four players who score
        // 1.
        QTest::newRow("not grouped")
            << false
            << QStringList{u"The following answers were received:"_s,
                           u"Pear - 2"_s,
                           u"Apples - 1"_s,
                           u"An Apple - 1"_s,
                           u"Aple - 1"_s,
                           u"Apple - 1"_s,
                           u"+o+o+o+"_s,
                           u"wtg Pear \u00B4"_s}
            << QuestionBlock({u"pear - 2"_s, u"apples - 1"_s, u"an apple - 1"_s, u"aple - 1"_s,
                              u"apple - 1"_s},
                             {{u"Eve"_s, u"pear"_s, 2},
                              {u"Fay"_s, u"Pear"_s, 2},
                              {u"Cid"_s, u"an apple"_s, 1},
                              {u"Dan"_s, u"aple"_s, 1},
                              {u"Ann"_s, u"apple"_s, 1},
                              {u"Bob"_s, u"Apples"_s, 1}})
            << QStringList{u"Eve=2"_s, u"Fay=2"_s, u"Cid=1"_s, u"Dan=1"_s, u"Ann=1"_s, u"Bob=1"_s};
    }
    void aQuestionOfLookAlikeAnswers() {
        QFETCH(bool, grouped);
        QFETCH(QStringList, results);
        QFETCH(QByteArray, block);
        QFETCH(QStringList, scores);
        // The first click loads the question file and the second starts the game.
        Click("cmdStart");
        Click("cmdStart");
        Click("cmdAskBtn");
        SendEsps();
        Click("cmdGetAnswers");
        if (grouped)
            GroupTheApples();
        // Failures inside the helpers do not leave this function, so they are caught here before
        // the count-down.
        if (QTest::currentTestFailed())
            return;
        Click("cmdCountDown");

        const QStringList said = RoomTranscript(room->Transcript(), kHost).HostLines();
        // Only the end of the host's lines is compared: five lines when grouped, eight when not.
        // The line just before them must be the countdown's last, so no extra result line can slip
        // in between.
        QCOMPARE(said.mid(said.size() - results.size()), results);
        QCOMPARE(said.value(said.size() - results.size() - 1), u"*************"_s);
        QCOMPARE(LogAfterHeader(), block);
        QCOMPARE(Scores(state), scores);
        QCOMPARE(BoardGroups() ? BoardGroups()->topLevelItemCount() : 0, 0);

        // Recover reads the totals as the groups made them.
        CloseProgram();
        OpenProgram();
        window->findChild<QAction*>(u"mnuRecoverItem"_s)->trigger();
        QCOMPARE(Scores(state), scores);
        QCOMPARE(boxes, QStringList());
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(tst_E2eBoard)
#include "tst_e2e_board.moc"
