/*
 * Plays quiz games through the real main window against a room of simulated players and checks the
 * window, the room's transcript, the log, its archive and the history database. For each question
 * the test waits for a known number of ESPs, feeds those in the transcript to a Scoreboard and
 * compares the program with that separate model. The model's tally and log lines are kept per
 * question, and the later checks look them up by question number. They must therefore be filled in
 * asking order and emptied before another game is checked.
 */
#include "GameLogText.h"
#include "RoomTranscript.h"
#include "Scoreboard.h"
#include "platform/RoomProcess.h"
#include "support/LeagueThread.h"
#include "support/LiveProgram.h"
#include "support/SqlRows.h"
#include "support/TestFiles.h"

#include "codec/Windows1252.h"
#include "game/host/GameHost.h"
#include "game/log/LogArchive.h"
#include "game/model/GameState.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace quorvel;

namespace {

const QString kHost = QStringLiteral("Quiz Master");
const QStringList kQuestions{QStringLiteral("Name a pet."), QStringLiteral("Name a colour."),
                             QStringLiteral("Name a city.")};
// The host skips ahead and back, so a question's place in the file and
// its number in the room differ.
const QList<int> kAskingOrder{1, 3, 2};
// Passed to the room as the number of players, and also the limit on rounds when ties are broken.
constexpr int kBots = 6;
// Somebody who is not playing sends the host two plain answers during the
// first question: a player with the first or the last of them in the modes
// that take any ESP, nobody in Flagged mode.
const QString kKibitzer = QStringLiteral("Kibitzer");
const QStringList kKibitzerSays{QStringLiteral("dog"), QStringLiteral("cat")};

// The file's line asked as the given number.
int IndexOf(int number) {
    // Both numbers count from 1. Question 2 gives kAskingOrder[1], which is 3, and kQuestions[3 -
    // 1] is "Name a city."
    return kAskingOrder[number - 1];
}

// CheckRoom steps over these nine lines by a fixed count, so a change in their number has to be
// made there too.
const QStringList kCountdown{
    QStringLiteral("******   CLOSING   ******"),
    QStringLiteral("*********   5   *********"),
    QStringLiteral("********   4   ********"),
    QStringLiteral("*******   3   *******"),
    QStringLiteral("******   2   ******"),
    QStringLiteral("*****   1   *****"),
    QStringLiteral("*************"),
    QStringLiteral("*  CLOSED  *"),
    QStringLiteral("*************"),
};

// Five lines, a count CheckRoom also relies on. The heading carries the number in the room while
// the text comes from the file's order: number 2 stands above "Name a city."
QStringList AskBlock(const QString& rule, int number) {
    return {rule, QStringLiteral("+++  Question Number %1  +++").arg(number),
            kQuestions[IndexOf(number) - 1], QStringLiteral("-o-o-o-o-o-"),
            QStringLiteral("ESP your answer to ") + kHost};
}

// The last " - " is the one that parts answer and count, so an answer may hold a dash of its own.
// "Dog - 3" has it at index 3, and the text from index 6 on gives 3.
int CountOf(const QString& resultLine) {
    return resultLine.mid(resultLine.lastIndexOf(QStringLiteral(" - ")) + 3).toInt();
}

// Cuts at the same separator as CountOf, so the two together cover the whole line.
QString AnswerOf(const QString& resultLine) {
    return resultLine.left(resultLine.lastIndexOf(QStringLiteral(" - ")));
}

// Built from the answers as the room heard them, in the order it heard them.
QString WinnersLineFor(const QStringList& results) {
    // The first line must exist and hold the highest count. CheckResult sees to both: it returns
    // early on an empty tally and checks the falling order before it calls this.
    const int top = CountOf(results.first());
    QStringList winners;
    for (const QString& line : results) {
        // The blank after each winner stays in the line, so two winners give "wtg Dog  & Cat ´"
        // with two blanks before the "&".
        if (CountOf(line) == top)
            winners << AnswerOf(line) + QLatin1Char(' ');
    }
    // Four or more tied answers are not named. If four answers have one player apiece, the line is
    // "wtg 1's ´".
    if (winners.size() > 3)
        return QStringLiteral("wtg %1's \u00B4").arg(top);
    return QStringLiteral("wtg ") + winners.join(QStringLiteral(" & ")) + QChar(0x00B4);
}

// Takes its list by value, so the caller's order survives. It serves where tied lines may come in
// either order; the falling order is then checked on its own.
QStringList Sorted(QStringList lines) {
    lines.sort();
    return lines;
}

// The total begins at column 74, after the name, the answer and the question's points. It is read
// as a whole number, which fits the log lines of closed questions, written before any tie is
// lifted by a tenth.
int LoggedTotal(const QString& playerLine) {
    return playerLine.mid(74).trimmed().toInt();
}

// The name fills columns 0 to 38, padded with blanks.
QString LoggedName(const QString& playerLine) {
    return playerLine.left(39).trimmed();
}

// The answer fills the 25 columns from 39 to 63; it is blank for a player who has a total but gave
// no answer to this question.
QString LoggedAnswer(const QString& playerLine) {
    return playerLine.mid(39, 25).trimmed();
}

} // namespace

// One whole game through the real main window, the real plug-in library and
// a chat room with simulated players in a process of its own.
class tst_E2eGame : public QObject, LiveProgram {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<RoomProcess> room;
    // The filter of each file request, in order. One entry after loading shows that the program
    // asked for a file exactly once.
    QStringList dialogFilters;
    // Each entry is the box's title, a "|" and its text, the form that FinishBreakingTies takes
    // apart again.
    QStringList boxes;
    QStringList answeredYes; // the texts of the questions the host says Yes to
    QTimer boxWatch;
    // Where the game being checked begins in the room's transcript.
    qsizetype transcriptFrom = 0;

    // What each closed question should have left behind.
    QList<QMap<QString, int>> tallies;
    // Grows together with tallies, one entry per question played, so question number n is at index
    // n - 1 in both.
    QList<QStringList> loggedPlayers;

    QString QuestionFile() const { return folder->filePath(QStringLiteral("questions.txt")); }

    void WriteQuestions() {
        QFile file(QuestionFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes =
            ToWindows1252(kQuestions.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // A short write would leave a cut-off question file and make later checks fail for the
        // wrong reason.
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The order matters: the question file and the room exist before the program is built, and the
    // socket path is known only once the room has started. A failure returns from here alone, so
    // callers ask currentTestFailed() before they go on.
    void OpenGame(const QString& seed) {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        WriteQuestions();
        room = std::make_unique<RoomProcess>();
        QVERIFY(
            room->Start({QStringLiteral("--bots"), QString::number(kBots), QStringLiteral("--seed"),
                         seed, QStringLiteral("--bot-delay-ms"), QStringLiteral("1:5")}));
        // These settings go into this process's environment, where the program also runs, so they
        // are made before it is built.
        qputenv("WADAPI_SOCKET", room->SocketPath().toUtf8());
        qputenv("WADAPI_TIMEOUT_MS", "2000");
        BuildProgram(folder->path());
        // Answers the request for a file in place of a dialog, which would wait for a user.
        window->SetFileChooser([this](const QString& filter) {
            dialogFilters << filter;
            return QuestionFile();
        });
        StartProgram();
    }

    void Click(const char* name) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        // A disabled button would swallow the mouse click without a sign, so that case is reported
        // here.
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString Caption(const char* name) const {
        return window->findChild<QAbstractButton*>(QLatin1String(name))->text();
    }

    QString Label(const char* name) const {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }

    QStringList ListLines() const {
        QStringList lines;
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    // Reads the room afresh on each call, which lets QTRY_COMPARE see ESPs that arrive while it
    // waits. Text before transcriptFrom is cut off, so an earlier game in the same room is not
    // counted.
    RoomTranscript Transcript() const {
        return RoomTranscript(room->Transcript().mid(transcriptFrom), kHost);
    }

    QAction* Item(const char* name) const {
        return window->findChild<QAction*>(QLatin1String(name));
    }

    QString LogPath() const { return folder->filePath(QStringLiteral("quorvel.log")); }

    // The players in table order, each with his total.
    QStringList PlayerTable() const {
        QStringList table;
        for (int p = 1; p <= state.playerCount; ++p)
            table << state.players[p].name + u'=' + QString::number(double(state.players[p].score));
        return table;
    }

    QListWidget* List1() const { return window->findChild<QListWidget*>(QStringLiteral("List1")); }

    // Plays the three questions of the game under First ESP.
    void PlayGame(const QString& seed, const QList<int>& espsPerQuestion, Scoreboard& board) {
        // The answer mode is left as the program has it on opening; the board passed in must
        // therefore follow the First ESP rule.
        OpenGame(seed);
        if (QTest::currentTestFailed())
            return;
        Click("cmdStart");
        Click("cmdStart");
        for (int number = 1; number <= kQuestions.size(); ++number) {
            PlayQuestion(number, espsPerQuestion[number - 1], board);
            // The next question relies on this one being closed, so play ends at the first
            // failure.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Finish until no tie is left, lifting the first tied player of each
    // tie by a tenth; the lifts made, as the room heard them.
    QStringList FinishBreakingTies() {
        QStringList lifts;
        // The limit keeps a tie that will not resolve from looping for ever. After the last round
        // the lifts are returned even though Finish has not gone through, which is why the caller
        // also checks gameFinished.
        for (int round = 0; round < kBots; ++round) {
            boxes.clear();
            Click("cmdFinish");
            // Finish reports a tie in a message box, so a click that brings up none means the game
            // is finished.
            if (boxes.isEmpty())
                return lifts;
            // The entry is the title, "|" and the tied names. From "Title|Ann & Bob" the first cut
            // leaves "Ann & Bob" and the second "Ann".
            const QString tied =
                boxes.first().section(u'|', 1).section(QStringLiteral(" & "), 0, 0);
            const int row = PlayerRow(tied);
            List1()->setCurrentRow(row);
            // Read before the click changes it. List rows count from 0 and players from 1, hence
            // the row plus one.
            const float old = state.players[row + 1].score;
            Click("cmdAddBtn");
            // A score of 5 gives "increased from 5 to 5.1".
            lifts << tied + QStringLiteral(" - score increased from %1 to %2")
                                .arg(QString::number(old), QString::number(double(old) + 0.1));
        }
        return lifts;
    }

    int PlayerRow(const QString& name) const {
        const QListWidget* list = List1();
        for (int row = 0; row < list->count(); ++row) {
            // The blank in front of the name keeps "Ann" from matching a line that ends in
            // "Joann".
            if (list->item(row)->text().endsWith(QLatin1Char(' ') + name))
                return row;
        }
        return -1;
    }

    // Points and totals are those of the moment, so this has to run after the board has scored the
    // question and before it collects the next.
    QStringList ModelLogLines(const Scoreboard& board) const {
        QStringList lines;
        for (const Scoreboard::Player& player : board.Players())
            lines << LogPlayerLine(player.name, player.answer, player.points, player.total);
        return lines;
    }

    // Pages with Next or Prev from the question asked before.
    void GoToQuestion(int number) {
        // At most one of the two loops runs. For question 1 both ends are 1 and nothing is
        // clicked; question 2 goes from 1 to 3 with two Next; question 3 goes from 3 to 2 with one
        // Prev.
        const int from = number > 1 ? IndexOf(number - 1) : 1;
        const int to = IndexOf(number);
        for (int step = from; step < to; ++step)
            Click("cmdNextBtn");
        for (int step = from; step > to; --step)
            Click("cmdPrevBtn");
        QCOMPARE(window->Text(TextBox::Text1), kQuestions[to - 1]);
    }

    // Plays one question from paging to count-down while the board follows along. Questions have
    // to be played in order from 1, because the paging starts at the question before and the two
    // result lists are filled by appending.
    void PlayQuestion(int number, int esps, Scoreboard& board) {
        GoToQuestion(number);
        if (QTest::currentTestFailed())
            return;
        Click("cmdAskBtn");
        QCOMPARE(Caption("cmdAskBtn"), QStringLiteral("Repeat"));
        if (number == 1) {
            for (const QString& text : kKibitzerSays)
                QCOMPARE(room->Control({{QStringLiteral("command"), QStringLiteral("say")},
                                        {QStringLiteral("speaker"), kKibitzer},
                                        {QStringLiteral("text"), text},
                                        {QStringLiteral("to"), kHost}}),
                         QStringLiteral("0"));
            // The caller's number covers the simulated players only, so six expected ESPs become
            // eight for the first question.
            esps += int(kKibitzerSays.size());
        }
        // The full number must be in before the answers are fetched; otherwise the program and the
        // board could work from different sets of ESPs.
        QTRY_COMPARE(Transcript().EspsOfQuestion(number).size(), qsizetype(esps));
        Click("cmdGetAnswers");
        board.Collect(Transcript().EspsOfQuestion(number));
        // Both sides are sorted because only the content counts here; the order by total is
        // checked after the count-down.
        QCOMPARE(Sorted(ListLines()), Sorted(PlayerListLines(board)));
        QCOMPARE(Label("lblPlayers"), QString::number(board.Players().size()));
        QCOMPARE(Label("lblAnswers"), QString::number(board.AnswerCount()));
        // Taken now because the board forgets these answers when it collects the next question.
        tallies << board.Tally();
        Click("cmdCountDown");
        // Called once per question, since it adds to the running totals. The log lines are built
        // right after it so that they carry the new totals.
        board.Score();
        loggedPlayers << ModelLogLines(board);
        QCOMPARE(Label("lblAnswers"), QString::number(board.AnswerCount()));
        // The window names the question by its place in the file: after question 2 it says
        // "Question 3 has been asked."
        QCOMPARE(window->Text(TextBox::Text1),
                 QStringLiteral("***Question %1 has been asked.").arg(IndexOf(number)));
        // After the last question there is no next number to show; playsAWholeGame checks the text
        // that appears then.
        if (number < kQuestions.size())
            QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("Question %1").arg(number + 1));
        CheckListAfterCountDown(board);
        QCOMPARE(boxes, QStringList());
    }

    // The new totals, highest first; the answers of the closed question
    // still mark their players.
    void CheckListAfterCountDown(const Scoreboard& board) {
        const QStringList lines = ListLines();
        QCOMPARE(Sorted(lines), Sorted(PlayerListLines(board)));
        // Starting from the largest int lets the first line pass with whatever total it has.
        int previous = INT_MAX;
        for (const QString& line : lines) {
            const int total = line.trimmed().section(QLatin1Char(' '), 0, 0).toInt();
            QVERIFY2(total <= previous, qPrintable(lines.join(u'|')));
            previous = total;
        }
    }

    // The room heard the start, each Ask block, each countdown and each
    // result, in this order and nothing else from the host.
    void CheckRoom(const QString& rule, QList<QStringList>& posted) {
        // Walks through the host's lines with one position, which every block moves on by its own
        // length. It also hands back the result lines of each question in posted, which CheckLog
        // needs afterwards.
        const QStringList said = Transcript().HostLines();
        // The four opening lines are read by index below, so they must be there.
        QVERIFY(said.size() >= 4);
        QCOMPARE(said[0], QStringLiteral("****   Welcome to Bexmoor Quorvel   ****"));
        QVERIFY2(said[1].startsWith(QStringLiteral("****   Quorvel Version 3.0.0")) &&
                     said[1].endsWith(QStringLiteral("   ****")),
                 qPrintable(said[1]));
        QVERIFY2(said[2].startsWith(QStringLiteral("****  Inquiries - mailto: ")) &&
                     said[2].endsWith(QStringLiteral("  ****")),
                 qPrintable(said[2]));
        QCOMPARE(said[3], QStringLiteral("I'm your host, ") + kHost);
        qsizetype at = 4;
        for (int number = 1; number <= kQuestions.size(); ++number) {
            QCOMPARE(said.mid(at, 5), AskBlock(rule, number));
            at += 5;
            QCOMPARE(said.mid(at, 9), kCountdown);
            at += 9;
            // Added even when a question drew no answers, so that posted stays in step with the
            // question numbers.
            posted << QStringList();
            CheckResult(said, at, tallies[number - 1], posted.last());
            if (QTest::currentTestFailed())
                return;
        }
        // The position must end exactly at the last line; anything more from the host would be
        // left over here.
        QCOMPARE(at, said.size());
    }

    // Moves the position past one result and fills results with its answer lines. Three different
    // answers take six lines: the heading, three answers, the divider and the winners.
    void CheckResult(const QStringList& said, qsizetype& at, const QMap<QString, int>& tally,
                     QStringList& results) {
        // Without answers there is a single line and no divider or winners, and results stays
        // empty.
        if (tally.isEmpty()) {
            QCOMPARE(said.value(at++), QStringLiteral("No answers were received."));
            return;
        }
        QCOMPARE(said.value(at++), tally.size() == 1
                                       ? QStringLiteral("The following answer was received:")
                                       : QStringLiteral("The following answers were received:"));
        // The number of lines comes from the model's tally, so a missing or extra answer also
        // shifts the divider and fails there.
        results = said.mid(at, tally.size());
        at += tally.size();
        QStringList expected;
        // The map runs in alphabetical order and the room by count, so both are sorted to compare
        // content. An entry "new york" with 2 is expected as "New York - 2".
        for (auto entry = tally.begin(); entry != tally.end(); ++entry)
            expected << ProperCaseWords(entry.key()) + QStringLiteral(" - ") +
                            QString::number(entry.value());
        QCOMPARE(Sorted(results), Sorted(expected));
        // Answers with equal counts may stand in either order; only a rise in the count is an
        // error.
        for (qsizetype i = 1; i < results.size(); ++i)
            QVERIFY2(CountOf(results[i - 1]) >= CountOf(results[i]),
                     qPrintable(results.join(u'|')));
        QCOMPARE(said.value(at++), QStringLiteral("+o+o+o+"));
        // Tied winners are named in the order of the posted lines, so the expected line is built
        // from those and not from the map.
        QCOMPARE(said.value(at++), WinnersLineFor(results));
    }

    // The version line is passed in as the room heard it, so the log must repeat the very same
    // text.
    void CheckLog(const QList<QStringList>& posted, const QString& versionLine) {
        QFile file(folder->filePath(QStringLiteral("quorvel.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const GameLogText log = GameLogText::Parse(FromWindows1252(file.readAll()));
        // Text that fits no known part of the log ends up in stray, so nothing unexpected may
        // stand between the blocks.
        QCOMPARE(log.stray, QStringList());
        QCOMPARE(log.header,
                 (QStringList{QStringLiteral("****   Welcome to Bexmoor Quorvel   ****"),
                              versionLine, QStringLiteral("3:07pm, Tuesday, March 2, 2004"),
                              QuestionFile(), QStringLiteral("Host=") + kHost, QString()}));
        QCOMPARE(log.blocks.size(), kQuestions.size());
        for (int number = 1; number <= kQuestions.size(); ++number) {
            CheckBlock(log.blocks[number - 1], number, posted[number - 1]);
            if (QTest::currentTestFailed())
                return;
        }
        // The list in the window still shows the state after the last question, so it is compared
        // with the last block only.
        CheckListAgainstLog(log.blocks.last().players);
    }

    void CheckBlock(const GameLogText::Block& block, int number, const QStringList& results) {
        // The pointer is the place in the file: question number 2 is logged with "Pointer= 3 ",
        // including the blank at the end.
        QCOMPARE(block.opening, (QStringList{QStringLiteral("Question %1").arg(number),
                                             kQuestions[IndexOf(number) - 1],
                                             QStringLiteral("Pointer= %1 ").arg(IndexOf(number))}));
        // The log keeps the room's result lines in the same order but in lower case, so these are
        // compared unsorted.
        QStringList lowered;
        for (const QString& line : results)
            lowered << line.toLower();
        QCOMPARE(block.tally, lowered);
        QCOMPARE(block.rowOfPluses, QString(80, QLatin1Char('+')));
        QCOMPARE(block.columnHeader, LogColumnHeader());
        // Players with equal totals may come in either order, so content and falling totals are
        // checked separately.
        QCOMPARE(Sorted(block.players), Sorted(loggedPlayers[number - 1]));
        for (qsizetype i = 1; i < block.players.size(); ++i)
            QVERIFY2(LoggedTotal(block.players[i - 1]) >= LoggedTotal(block.players[i]),
                     qPrintable(block.players.join(u'|')));
        QCOMPARE(block.rowOfStars, QString(80, QLatin1Char('*')));
        QCOMPARE(block.closing, QString());
    }

    // The history holds the game as the room played it: each question with
    // its tally, the totals after the tie-breaks, the places with their
    // prizes and both raffles; with no league set, nothing for one and no
    // sender started.
    void CheckHistory(const QStringList& prizes, const QStringList& raffleWinners) {
        // Needs a finished game with both raffles held. The raffle prizes are written out below
        // and have to match those set in finishesWithATieAndTwoRaffles.
        const QString path = folder->filePath(QStringLiteral("history.sqlite"));
        const auto rows = [&path](const char* sql) {
            return QueryRows(path, QString::fromLatin1(sql));
        };
        QCOMPARE(rows("SELECT count(*) FROM league_outbox"), QStringList{QStringLiteral("0")});
        QVERIFY(!LeagueThreadRuns());
        // QueryRows gives one string per row with the columns parted by "|"; the last column is
        // the finished mark.
        QCOMPARE(rows("SELECT start_line, question_file, host, finished FROM games"),
                 QStringList{QStringLiteral("3:07pm, Tuesday, March 2, 2004|") + QuestionFile() +
                             u'|' + kHost + QStringLiteral("|1")});
        QStringList questions;
        // Number in the room, place in the file and text, so the second row is "2|3|Name a city."
        for (int number = 1; number <= kQuestions.size(); ++number)
            questions << QStringLiteral("%1|%2|").arg(number).arg(IndexOf(number)) +
                             kQuestions[IndexOf(number) - 1];
        QCOMPARE(rows("SELECT number, question_index, text FROM questions"), questions);
        for (int number = 1; number <= kQuestions.size(); ++number) {
            QStringList tally;
            for (auto entry = tallies[number - 1].begin(); entry != tallies[number - 1].end();
                 ++entry)
                tally << entry.key() + u'|' + QString::number(entry.value());
            QCOMPARE(Sorted(QueryRows(path, QStringLiteral("SELECT answer, count FROM tallies "
                                                           "WHERE number = %1")
                                                .arg(number))),
                     Sorted(tally));
        }
        QStringList table;
        // Both sides are printed with one decimal. The score is a float, and a lifted 5.1 would
        // otherwise differ from the stored number in its far digits.
        for (int p = 1; p <= state.playerCount; ++p)
            table << state.players[p].name + u'|' +
                         QString::number(double(state.players[p].score), 'f', 1);
        QCOMPARE(rows("SELECT p.name, printf('%.1f', gp.total) FROM game_players gp"
                      " JOIN players p ON p.id = gp.player_id ORDER BY gp.seat"),
                 table);
        QStringList places;
        // After Finish the winners are in slots 1 to 3 of the player table, while the list of
        // prizes counts from 0.
        for (int place = 1; place <= 3; ++place)
            places << QStringLiteral("%1|").arg(place) + state.players[place].name + u'|' +
                          prizes[place - 1];
        QCOMPARE(rows("SELECT pl.place, p.name, pl.prize FROM places pl"
                      " JOIN players p ON p.id = pl.player_id"),
                 places);
        QCOMPARE(rows("SELECT winner, prize FROM raffles"),
                 (QStringList{raffleWinners[0] + QStringLiteral("|Teapot"),
                              raffleWinners[1] + QStringLiteral("|Hat")}));
    }

    // The list shows the players in the order the log wrote them, with the
    // same totals.
    void CheckListAgainstLog(const QStringList& players) {
        // Compared without sorting: here the order among equal totals must agree too. A blank
        // answer column in the log means the player is shown without the mark for an answer.
        QStringList expected;
        for (const QString& line : players)
            expected << PlayerListLine(LoggedTotal(line), !LoggedAnswer(line).isEmpty(),
                                       LoggedName(line));
        QCOMPARE(ListLines(), expected);
    }

private slots:
    void initTestCase() {
        // Keeps numbers and dates the same whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        // A message box would hold the game: close it and remember it.
        boxWatch.setInterval(5);
        connect(&boxWatch, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Recorded before the box is closed, while it is still there to be read.
            boxes << box->windowTitle() + u'|' + box->text();
            // Yes is pressed only for texts a test has listed beforehand; other boxes are
            // dismissed and show up in the checks on boxes.
            if (answeredYes.contains(box->text()))
                box->button(QMessageBox::Yes)->click();
            else
                box->reject();
        });
        boxWatch.start();
    }

    void init() {
        dialogFilters.clear();
        boxes.clear();
        answeredYes.clear();
        transcriptFrom = 0;
        tallies.clear();
        loggedPlayers.clear();
    }

    void cleanup() {
        // Runs after failed tests as well. The program goes first, as it uses both the room and
        // the files in the folder.
        CloseProgram();
        room.reset();
        folder.reset();
    }

    // With a fixed seed the players' choices are fixed, and so is how many
    // ESPs they send for each question: that tells when they are done. Only
    // the moments of the ESPs vary, so the expected results are worked out
    // from the transcript.
    void playsAWholeGame_data() {
        // The ESP counts belong to their seeds and leave out Kibitzer's two. Changing a seed, the
        // number of players or the questions means finding new counts, or the wait in PlayQuestion
        // will not end as expected.
        QTest::addColumn<QString>("modeItem");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QList<int>>("espsPerQuestion");
        QTest::newRow("first ESP") << QStringLiteral("mnuFirstItem") << int(Scoreboard::FirstEsp)
                                   << QStringLiteral("Only your FIRST answer will be counted.")
                                   << QStringLiteral("11") << QList<int>{6, 4, 6};
        QTest::newRow("last ESP") << QStringLiteral("mnuLastItem") << int(Scoreboard::LastEsp)
                                  << QStringLiteral("Your LAST answer will be counted.")
                                  << QStringLiteral("12") << QList<int>{6, 10, 4};
        QTest::newRow("flagged") << QStringLiteral("mnuFlaggedItem") << int(Scoreboard::Flagged)
                                 << QStringLiteral("Put an EQUAL SIGN (=) in front of your answer.")
                                 << QStringLiteral("13") << QList<int>{6, 5, 5};
    }

    void playsAWholeGame() {
        QFETCH(QString, modeItem);
        QFETCH(int, mode);
        QFETCH(QString, rule);
        QFETCH(QString, seed);
        QFETCH(QList<int>, espsPerQuestion);
        OpenGame(seed);
        if (QTest::currentTestFailed())
            return;
        auto* modeAction = window->findChild<QAction*>(modeItem);
        // The mode is chosen before the game starts, and the board is later built with the same
        // mode so that both follow one rule.
        modeAction->trigger();
        QVERIFY(modeAction->isChecked());
        QCOMPARE(state.answerMode, qint16(mode));

        Click("cmdStart");
        // The first click has loaded the file and only changed the button's caption; the game
        // starts with the second.
        QCOMPARE(Caption("cmdStart"), QStringLiteral("Start"));
        QCOMPARE(dialogFilters, QStringList{QStringLiteral("Questions (*.TXT) | *.txt")});
        Click("cmdStart");
        QCOMPARE(state.hostName, kHost);
        QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("Question 1"));

        Scoreboard board(mode);
        for (int number = 1; number <= kQuestions.size(); ++number) {
            PlayQuestion(number, espsPerQuestion[number - 1], board);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("No More Questions"));
        QCOMPARE(Caption("cmdAskBtn"), QStringLiteral("Done"));
        // No ESP came while no question was open: every one has been counted.
        int counted = int(kKibitzerSays.size());
        // For the first row this gives 2 + 6 + 4 + 6 = 18.
        for (int esps : espsPerQuestion)
            counted += esps;
        QCOMPARE(Transcript().EspCount(), counted);

        QList<QStringList> posted;
        // Has to come before CheckLog, because it fills posted.
        CheckRoom(rule, posted);
        if (QTest::currentTestFailed())
            return;
        CheckLog(posted, Transcript().HostLines()[1]);
        QCOMPARE(boxes, QStringList());
    }

    // A removed answer reaches the players who gave it, and they answer again.
    void playersAnswerAgainAfterARemoval() {
        OpenGame(QStringLiteral("11"));
        if (QTest::currentTestFailed())
            return;
        Click("cmdStart");
        Click("cmdStart");
        Click("cmdAskBtn");
        // Kibitzer is silent in this test, so the six ESPs are those of the simulated players
        // alone.
        QTRY_COMPARE(Transcript().EspsOfQuestion(1).size(), qsizetype(6));
        Click("cmdGetAnswers");
        List1()->setCurrentRow(0);
        // Name and answer are copied before the removal, which changes the player table. Row 0 of
        // the list is player 1.
        const QString name = state.players[1].name;
        const QString removed = state.players[1].answer;
        QStringList told;
        // Whoever gave the same answer as the first player is expected to be told, not just the
        // player selected.
        for (int p = 1; p <= state.playerCount; ++p) {
            if (state.players[p].answer == removed)
                told << state.players[p].name;
        }
        Click("cmdRemoveBtn");
        for (const QString& player : told)
            QVERIFY(room->Transcript().contains(
                QStringLiteral("ESP to ") + player +
                QStringLiteral(": Your answer has been removed. Please try again.")));
        // Each player told sends one more ESP, so with two of them the wait is for eight.
        QTRY_COMPARE(Transcript().EspsOfQuestion(1).size(), qsizetype(6 + told.size()));
        Click("cmdGetAnswers");
        QVERIFY(!state.players[1].answer.isEmpty());
        QVERIFY(state.players[1].answer != removed);
        // The player keeps his slot although his answer was taken away, which is what makes the
        // two checks above about the same person.
        QCOMPARE(state.players[1].name, name);
        QCOMPARE(boxes, QStringList());
    }

    // The game ends in a tie for a prize place, which the host breaks with
    // Add .1; Finish then awards three places, and two raffles follow.
    void finishesWithATieAndTwoRaffles() {
        Scoreboard board(Scoreboard::FirstEsp);
        PlayGame(QStringLiteral("11"), {6, 4, 6}, board);
        if (QTest::currentTestFailed())
            return;
        const QStringList prizes{QStringLiteral("Tiara"), QStringLiteral("Crown"),
                                 QStringLiteral("Ring")};
        // The prizes are put straight into the state, counted from 1, and have to be there before
        // the first click on Finish.
        for (int place = 1; place <= 3; ++place)
            state.gamePrizes[place] = {prizes[place - 1], QStringLiteral("Donor")};
        state.gamePrizeCount = 3;
        // Remembered so that the lines of the finish can be cut off from those of the game.
        const qsizetype gameLines = Transcript().HostLines().size();
        const int espsBefore = Transcript().EspCount();

        const QStringList lifts = FinishBreakingTies();
        QVERIFY2(!lifts.isEmpty(), "the seed's game should end in a tie");
        QCOMPARE(state.gameFinished, true);
        QCOMPARE(Caption("cmdFinish"), QStringLiteral("Repeat"));

        QStringList expected;
        QStringList said = Transcript().HostLines().mid(gameLines);
        // Each tie leaves three lines: the tie, the request to choose a die and the lift. They are
        // taken off the front, so that only the final scores and winners remain.
        for (const QString& lift : lifts) {
            QVERIFY2(said.value(0).startsWith(QStringLiteral("We have a tie for ")),
                     qPrintable(said.value(0)));
            QVERIFY(said.value(1).endsWith(QStringLiteral(" please select a die.")));
            QCOMPARE(said.value(2), lift);
            said = said.mid(3);
        }
        expected << QStringLiteral("Scores are:");
        // The scores are read out from the last player up to the first.
        for (int p = state.playerCount; p >= 1; --p)
            expected << state.players[p].name + QStringLiteral(" - ") +
                            QString::number(double(state.players[p].score));
        expected << QStringLiteral("=o=o=o=o=") << QStringLiteral("Winners are:");
        for (int place = 1; place <= 3; ++place)
            expected << state.players[place].name + QStringLiteral(" - ") +
                            QString::number(double(state.players[place].score)) +
                            QStringLiteral(" wins ") + prizes[place - 1];
        expected << QStringLiteral("=o=o=o=o=") << QStringLiteral("WTG Winners \u00B4\u00B4");
        QCOMPARE(said, expected);
        // With the ties broken, the three prize places must have strictly falling scores.
        for (int p = 2; p <= 3; ++p)
            QVERIFY(state.players[p - 1].score > state.players[p].score);

        state.rafflePrizes[1] = {QStringLiteral("Teapot"), QStringLiteral("Donor")};
        state.rafflePrizes[2] = {QStringLiteral("Hat"), QStringLiteral("Donor")};
        state.rafflePrizeCount = 2;
        state.currentRaffle = 1;
        const qsizetype raffleLines = Transcript().HostLines().size();
        // The raffle prizes and the current raffle are set before this click, since it shows
        // "Raffle Number 1" at once.
        Click("cmdRaffleBtn");
        QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("Raffle Number 1"));
        QStringList winners;
        for (int raffle = 1; raffle <= 2; ++raffle) {
            Click("cmdAskBtn");
            // The Ask button draws the winner and the Get Answers button moves on to the next
            // raffle, so the winner is read between the two.
            winners << state.raffleWinners[raffle].name;
            QCOMPARE(window->Text(TextBox::Text1),
                     QString::number(raffle) + QStringLiteral(" - ") + winners.last());
            Click("cmdGetAnswers");
        }
        QCOMPARE(window->Text(TextBox::Text1), QStringLiteral("No more Prizes"));
        QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("No more prizes"));
        // The second click on the same button leaves the raffle, and the host announces the return
        // to the game.
        Click("cmdRaffleBtn");
        QVERIFY(winners[0] != winners[1]);

        const QStringList raffleSaid = Transcript().HostLines().mid(raffleLines);
        QStringList raffleExpected{QStringLiteral("****   Bexmoor Quorvel Prize Draw   ****")};
        const QStringList raffleNames{QStringLiteral("Teapot"), QStringLiteral("Hat")};
        // Three lines per raffle between one opening and one closing line make eight in all.
        for (int raffle = 0; raffle < 2; ++raffle)
            raffleExpected << QStringLiteral("The winner is ") + winners[raffle] +
                                  QStringLiteral("...")
                           << QStringLiteral("Come on down! You've won ") + raffleNames[raffle]
                           << QStringLiteral("WTG ") + winners[raffle];
        raffleExpected << QStringLiteral("Now back to Quorvel \u00B7");
        QCOMPARE(raffleSaid, raffleExpected);
        // The players took no part in the finish and the raffle.
        QCOMPARE(Transcript().EspCount(), espsBefore);

        QFile file(folder->filePath(QStringLiteral("quorvel.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const GameLogText log = GameLogText::Parse(FromWindows1252(file.readAll()));
        QCOMPARE(log.stray, QStringList());
        QCOMPARE(log.blocks.size(), kQuestions.size());
        // The raffle's name is padded to 11 columns and the winner to 33, so the prize begins at
        // column 44.
        QCOMPARE(log.raffles, QStringList{QStringLiteral("Raffle 1").leftJustified(11) +
                                          winners[0].leftJustified(33) + QStringLiteral("Teapot")});
        CheckHistory(prizes, winners);
    }

    // A game put aside by New Game before its finish comes back with
    // Recover; put aside again, the next game in the same room is a game of
    // its own in the room, the log and the history, and Start moves the first
    // game's log into the archive.
    void secondGameAfterNewGame() {
        Scoreboard first(Scoreboard::FirstEsp);
        PlayGame(QStringLiteral("11"), {6, 4, 6}, first);
        if (QTest::currentTestFailed())
            return;
        // Table and log are kept as they stand before New Game, to compare with what Recover
        // brings back and what the archive holds.
        const QStringList firstTable = PlayerTable();
        const QByteArray firstLog = ReadFile(LogPath());
        const QString newGame = QStringLiteral("End this game and start a new one?");
        answeredYes << newGame;
        // The first round puts the game aside and recovers it, the second puts it aside for good.
        // Passing the same checks twice shows that a recovered game can be ended like the
        // original.
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(Item("mnuNewGame")->isEnabled());
            Item("mnuNewGame")->trigger();
            QCOMPARE(boxes, QStringList{QStringLiteral("New Game|") + newGame});
            boxes.clear();
            QCOMPARE(Caption("cmdStart"), QStringLiteral("Load"));
            QCOMPARE(Caption("cmdFinish"), QStringLiteral("Finish"));
            QCOMPARE(window->Text(TextBox::Text3), QStringLiteral("Load Questions"));
            QCOMPARE(ListLines(), QStringList());
            QVERIFY(Item("mnuLoad")->isEnabled() && Item("mnuRecoverItem")->isEnabled());
            QVERIFY(!Item("mnuNewGame")->isEnabled());
            // New Game leaves the log file alone; the move to the archive is looked for only after
            // the next Start.
            QCOMPARE(ReadFile(LogPath()), firstLog);
            if (round == 1) {
                Item("mnuRecoverItem")->trigger();
                QCOMPARE(PlayerTable(), firstTable);
                QCOMPARE(ListLines().size(), firstTable.size());
            }
        }

        // An hour later on the program's clock, so the second game starts at 4:07pm and its log
        // and history row can be told from the first.
        clock.now = clock.now.addSecs(3600);
        // The room is still the same process, so its transcript goes on; from here on only the
        // second game is read.
        transcriptFrom = room->Transcript().size();
        // PlayQuestion appends to both lists, so the first game's entries would otherwise stand
        // before those of the second.
        tallies.clear();
        loggedPlayers.clear();
        Click("cmdStart");
        Click("cmdStart");
        QCOMPARE(state.hostName, kHost);
        Scoreboard second(Scoreboard::FirstEsp);
        PlayQuestion(1, 6, second);
        if (QTest::currentTestFailed())
            return;
        const QStringList said = Transcript().HostLines();
        QCOMPARE(said.value(0), QStringLiteral("****   Welcome to Bexmoor Quorvel   ****"));
        // The four opening lines come first, so the Ask block starts at index 4. Its number is 1
        // again, which shows the count did not go on from the first game.
        QCOMPARE(said.mid(4, 5),
                 AskBlock(QStringLiteral("Only your FIRST answer will be counted."), 1));

        const QDir archive(LogArchiveFolder(LogPath()));
        const QStringList archived = archive.entryList(QDir::Files);
        // One file, byte for byte the first game's log, although that game was put aside twice.
        QCOMPARE(archived.size(), 1);
        QCOMPARE(ReadFile(archive.filePath(archived.first())), firstLog);
        const GameLogText log = GameLogText::Parse(FromWindows1252(ReadFile(LogPath())));
        QCOMPARE(log.header.value(2), QStringLiteral("4:07pm, Tuesday, March 2, 2004"));
        QCOMPARE(log.blocks.size(), 1);

        // The first game has its three questions in one row, so Recover made no second game of it.
        // Both are marked 0 because neither was finished.
        QCOMPARE(QueryRows(folder->filePath(QStringLiteral("history.sqlite")),
                           QStringLiteral("SELECT g.start_line, COUNT(q.number), g.finished"
                                          " FROM games g JOIN questions q ON q.game_id = g.id"
                                          " GROUP BY g.id ORDER BY g.id")),
                 (QStringList{QStringLiteral("3:07pm, Tuesday, March 2, 2004|3|0"),
                              QStringLiteral("4:07pm, Tuesday, March 2, 2004|1|0")}));
        QCOMPARE(boxes, QStringList());
    }
};

// The macro writes main and creates the QApplication that the window and the box timer need.
QTEST_MAIN(tst_E2eGame)
#include "tst_e2e_game.moc"
