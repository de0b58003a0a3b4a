/*
 * Plays questions in a fake chat room and checks how the answers board groups what the players
 * sent. A test collects answers, presses a board command through game, and then reads the groups,
 * the scores or the number of refreshes that view has counted. init builds a fresh program before
 * each test function and data row; a test that needs the option on from the start calls
 * StartWithOption again with the file's text. The running game shares view and room with the test,
 * so both are reset before a new game is built.
 */
#include "support/BoardGroups.h"
#include "support/HostGame.h"

#include "files/LookAlikeOption.h"
#include "files/Settings.h"

#include <QTest>
#include <QTimer>

#include <optional>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// A room whose players may still answer while the countdown is posted.
class LateAnswerRoom : public FakeRoomLibrary {
public:
    // ESPs held back until the closing line is posted, then sent once.
    Esps duringCountdown;

    void DapiCommunicate(const QByteArray& plugin, qint16 mode, const QByteArray& target,
                         const QByteArray& line) override {
        // The line is posted first, so the late answers stand after it in the chat. The exchange
        // empties the list before they are sent, so a second countdown does not send them again.
        FakeRoomLibrary::DapiCommunicate(plugin, mode, target, line);
        if (line == "*  CLOSED  *") {
            for (const auto& [sender, text] : std::exchange(duringCountdown, {}))
                Esp(sender, text);
        }
    }
};

// Players are numbered from 1 to playerCount. A name that is not found gives -1, which matches no
// score expected here and so fails the comparison.
float ScoreOf(const GameState& state, const QString& name) {
    for (int p = 1; p <= state.playerCount; ++p) {
        if (state.players[p].name == name)
            return state.players[p].score;
    }
    return -1;
}

QStringList KeptTextsOf(const AnswerBoard& board) {
    QStringList kept;
    for (const BoardGroup& group : board.Groups())
        kept << group.kept + u'=' + QString::number(group.count);
    return kept;
}

} // namespace

// The answers board's model as the game's handlers keep it, and the option
// that counts look-alike answers as one.
class tst_Board : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    LateAnswerRoom room;

    // The countdown posts nine lines before its results, so with first taken just before CountDown
    // the results begin at first + 9.
    QStringList ResultsSince(qsizetype first) const { return room.posted.mid(first + 9); }

    // A fresh program whose folder holds the option's file, if given, then a game.
    void StartWithOption(const QByteArray& optionFile = {}) {
        view = RecordingView{};
        room = LateAnswerRoom{};
        Build(room, view);
        // Written after Build and before Load, so the option is already in the folder when the
        // program loads.
        if (!optionFile.isEmpty())
            WriteFile(LookAlikeOptionPath(folder->path()), optionFile);
        link->SetCaptureTimeout(std::chrono::milliseconds(100));
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        LoadAndStartGame(*this, view);
    }

private slots:
    // The C locale keeps number texts the same on every machine.
    void init() {
        QLocale::setDefault(QLocale::c());
        StartWithOption();
    }

    void theBoardFollowsEveryChangeOfTheAnswersAndEmptiesAtCountDown() {
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"pear"_s}, {u"Cid"_s, u"apple"_s}});
        QCOMPARE(view.boardRefreshes, 1);
        QCOMPARE(KeptTextsOf(game->Board()), (QStringList{u"apple=2"_s, u"pear=1"_s}));

        view.selectedLine = 1; // Bob
        game->cmdRemoveBtnClick();
        // Once for the collection ahead of the removal, once for the removal.
        QCOMPARE(view.boardRefreshes, 3);
        QCOMPARE(KeptTextsOf(game->Board()), QStringList{u"apple=2"_s});

        // Remove has cleared the selection, so this click finds no line and leaves the board
        // alone.
        game->mnuDeleteItemClick();
        QCOMPARE(view.boardRefreshes, 3); // no line selected
        // Ann is deleted together with her answer; Cid's apple keeps the group alive with a count
        // of 1.
        view.selectedLine = 0;
        game->mnuDeleteItemClick();
        QCOMPARE(view.boardRefreshes, 4);
        QCOMPARE(KeptTextsOf(game->Board()), QStringList{u"apple=1"_s});

        game->cmdCountDownClick();
        QVERIFY(game->Board().Groups().isEmpty());
        QCOMPARE(view.boardRefreshes, 6);
    }

    // Remove takes the selected player's answer in any letter case, as the
    // tally counts it; the other texts of its group stay.
    void removingTheKeptTextRemovesOnlyThatText() {
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"aple"_s}, {u"Cid"_s, u"Apple"_s}});
        // The groups are given by their position on the board: apple, which already holds Ann and
        // Cid, is 0 and aple is 1.
        QVERIFY(game->cmdSameAnswerClick({0, 1}));
        QCOMPARE(KeptTextsOf(game->Board()), QStringList{u"apple=3"_s});
        view.selectedLine = 0;
        game->cmdRemoveBtnClick();
        QCOMPARE(room.esps,
                 (QStringList{u"Ann|Your answer has been removed. Please try again."_s,
                              u"Cid|Your answer has been removed. Please try again."_s}));
        // The group lives on with Bob's text as its kept one, because apple has nobody left.
        QCOMPARE(KeptTextsOf(game->Board()), QStringList{u"aple=1"_s});
        QCOMPARE(state.players[2].answer, u"aple"_s);
        QCOMPARE(state.players[3].answer, QString());
    }

    // Pressed in the pause after the line: while the countdown is posted a
    // grouping counts; from the last collection on it is refused.
    void aGroupingInsideCountDown_data() {
        QTest::addColumn<QString>("pressedAfter");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the first countdown line") << u"******   CLOSING   ******"_s << true;
        QTest::newRow("the closing line") << u"*  CLOSED  *"_s << true;
        QTest::newRow("the first result line")
            << u"The following answers were received:"_s << false;
        QTest::newRow("the last result line") << u"wtg Apple \u00B4"_s << false;
    }
    void aGroupingInsideCountDown() {
        QFETCH(QString, pressedAfter);
        QFETCH(bool, taken);
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"aple"_s}, {u"Cid"_s, u"apple"_s}});
        // Stays empty if the click never ran, which a plain bool could not tell from a refused
        // grouping.
        std::optional<bool> took;
        bool offeredThen = false;
        room.onPosted = [&](const QString& line) {
            if (line != pressedAfter)
                return;
            // The click is queued and not made inside the posting call, so it runs when CountDown
            // next lets events through. That has to happen before cmdCountDownClick returns, as
            // the locals captured by reference are checked right after it.
            QTimer::singleShot(0, [&] {
                offeredThen = view.boardCommandsEnabled;
                const AnswerBoard& board = game->Board();
                took = game->cmdSameAnswerClick(
                    {GroupOf(board, u"apple"_s), GroupOf(board, u"aple"_s)});
            });
        };
        game->cmdCountDownClick();
        QVERIFY(took.has_value());
        QCOMPARE(*took, taken);
        QCOMPARE(offeredThen, taken);
        // A player gets as many points as his group has answers: joined, Bob's aple counts with
        // the two apples for 3; refused, it stands alone for 1.
        QCOMPARE(ScoreOf(state, u"Bob"_s), taken ? 3.0f : 1.0f);
        QVERIFY(game->Board().Groups().isEmpty());
        QVERIFY(view.boardCommandsEnabled);
    }

    void withTheOptionOnAnAnswerThatComesDuringTheCountdownJoinsItsGroup() {
        // Lower-case names and bare line feeds must read the same as the form the program writes
        // itself.
        StartWithOption("[answers]\ncountlookalikeasone=true\n");
        QVERIFY(view.menuChecked[Menu::LookAlike]);
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"The Apple"_s}, {u"Bob"_s, u"pear"_s}, {u"Cid"_s, u"aple"_s}});
        room.duringCountdown = {{u"Dee"_s, u"apples!"_s}, {u"Eve"_s, u"Pears"_s}};
        const qsizetype before = room.posted.size();
        game->cmdCountDownClick();
        // "apples!" joins "The Apple" despite article, plural, letter case and punctuation. "aple"
        // is a misspelling, which the option does not join, so Cid gets 1 point and sinks to the
        // end of the table.
        QCOMPARE(ResultsSince(before),
                 (QStringList{u"The following answers were received:"_s, u"The Apple - 2"_s,
                              u"Pear - 2"_s, u"Aple - 1"_s, u"+o+o+o+"_s,
                              u"wtg The Apple  & Pear \u00B4"_s}));
        QCOMPARE(state.playerCount, qint16(5));
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(state.players[p].score, 2.0f);
        QCOMPARE(state.players[5].name, u"Cid"_s);
        QCOMPARE(state.players[5].score, 1.0f);
    }

    // Its file is its own: the settings file is written as it always was.
    void theOptionIsKeptInAFileOfItsOwn() {
        QVERIFY(!view.menuChecked[Menu::LookAlike]);
        game->Unload();
        // Taken from a run with the option off, to be compared byte for byte with the settings
        // after a run that switched it on.
        const QByteArray settings = ReadFile(SettingsPath(folder->path()));
        BuildLoaded(room, view);
        game->mnuLookAlikeClick();
        QVERIFY(view.menuChecked[Menu::LookAlike]);
        QVERIFY(game->Board().CountsLookAlikeAsOne());
        const QString option = LookAlikeOptionPath(folder->path());
        // Read before Unload, so the click itself has to write the file.
        QCOMPARE(ReadFile(option), "[Answers]\r\nCountLookAlikeAsOne=True\r\n");
        game->Unload();
        QCOMPARE(ReadFile(SettingsPath(folder->path())), settings);
        QVERIFY(ReadLookAlikeOption(folder->path()));
        game->mnuLookAlikeClick();
        QCOMPARE(ReadFile(option), "[Answers]\r\nCountLookAlikeAsOne=False\r\n");
        QVERIFY(!ReadLookAlikeOption(folder->path()));
        QVERIFY(view.messages.isEmpty());
    }

    void theOptionGroupsTheOpenQuestionAtOnce() {
        AskAndCollect(*this, room, {{u"Ann"_s, u"apple"_s}, {u"Bob"_s, u"Apples"_s}});
        const int refreshes = view.boardRefreshes;
        game->mnuLookAlikeClick();
        QCOMPARE(view.boardRefreshes, refreshes + 1);
        QCOMPARE(KeptTextsOf(game->Board()), QStringList{u"apple=2"_s});
        // A split takes the option's own grouping apart again while the option stays on. Bob's
        // "Apples" is kept in lower case.
        QVERIFY(game->cmdSplitClick(GroupOf(game->Board(), u"apple"_s)));
        QCOMPARE(KeptTextsOf(game->Board()), (QStringList{u"apple=1"_s, u"apples=1"_s}));
    }
};

QTEST_GUILESS_MAIN(tst_Board)
#include "tst_board.moc"
