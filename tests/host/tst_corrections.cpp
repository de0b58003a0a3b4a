/*
 * Presses the host's correction commands during or after a question and checks the player table,
 * the ESPs sent out and the lines posted. PlayQuestion carries a question through its scoring,
 * while AskAndCollect stops with the answers collected and the question still open. The command
 * works on the player at view.selectedLine, which counts from 0 where state.players counts from 1.
 * room.Esp brings a message in from a player; room.esps lists what the game has sent to players.
 */
#include "support/GivenPlayers.h"
#include "support/HostGame.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// Add .1, Remove, Delete Player and Scores through the handlers.
class tst_Corrections : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    // One room serves the whole class, so init has to replace it, or posted lines and ESPs of one
    // test would show up in the next.
    FakeRoomLibrary room;

    QStringList PostedSince(qsizetype first) const { return room.posted.mid(first); }

private slots:
    void init() {
        view = RecordingView{};
        room = FakeRoomLibrary{};
        BuildLoaded(room, view);
        LoadAndStartGame(*this, view);
    }

    void addLiftsTheSelectedPlayerAheadOfHisTie() {
        // Two players said dog and get 2 points each, Cy gets 1. Ann and Bob tie, and Ann stays
        // first until Bob's score is raised.
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}, {u"Cy"_s, u"x"_s}});
        QCOMPARE(NamesOf(state), (QStringList{u"Ann"_s, u"Bob"_s, u"Cy"_s}));
        view.selectedLine = 1;
        const qsizetype before = room.posted.size();
        game->cmdAddBtnClick();
        QCOMPARE(PostedSince(before), QStringList{u"Bob - score increased from 2 to 2.1"_s});
        QCOMPARE(NamesOf(state), (QStringList{u"Bob"_s, u"Ann"_s, u"Cy"_s}));
        QCOMPARE(view.playerLines.first(), u"\u00A0\u00A0\u00A02.1 -- Bob"_s);
        QCOMPARE(view.selectedLine, -1);
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    void addWithoutASelectionOnlyRefreshesTheList() {
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}});
        // Emptied so that the line found afterwards can only come from the refresh.
        view.playerLines.clear();
        const qsizetype before = room.posted.size();
        game->cmdAddBtnClick();
        QCOMPARE(PostedSince(before), QStringList());
        QCOMPARE(view.playerLines, QStringList{u"\u00A0\u00A0\u00A01 -- Ann"_s});
        QCOMPARE(state.players[1].score, 1.0f);
    }

    // The tally would count "cat" and "Cat" as one answer: Remove takes both.
    void removeTellsEveryoneWithTheSameAnswerInAnyLetterCase() {
        AskAndCollect(*this, room,
                      {{u"Ann"_s, u"cat"_s}, {u"Bob Smith"_s, u"Cat"_s}, {u"Cy"_s, u"dog"_s}});
        room.Esp(u"Di"_s, u"CAT"_s); // not collected yet: Remove collects first
        view.selectedLine = 0;
        game->cmdRemoveBtnClick();
        const QString notice = u"|Your answer has been removed. Please try again."_s;
        QCOMPARE(room.esps,
                 (QStringList{u"Ann"_s + notice, u"Bob Smith"_s + notice, u"Di"_s + notice}));
        QCOMPARE(AnswersOf(state), (QStringList{{}, {}, u"dog"_s, {}}));
        // Removed answers are numbered from 1 and remembered for the rest of the question, which
        // is why the same word is refused again below.
        QCOMPARE(state.removedAnswers[1], u"cat"_s);
        // Ann tries the removed word again and Eve sends it for the first time. Both answers are
        // blanked, but only Eve gets the notice.
        room.Esp(u"Ann"_s, u"Cat"_s);
        room.Esp(u"Eve"_s, u"cAT"_s);
        game->cmdGetAnswersClick();
        QCOMPARE(AnswersOf(state), (QStringList{{}, {}, u"dog"_s, {}, {}}));
        QCOMPARE(room.esps.size(), 4); // told once in the question: Eve alone is new
        QCOMPARE(room.esps.last(), u"Eve"_s + notice);
        QVERIFY(view.enabled[Button::GetAnswers] && view.enabled[Button::CountDown]);
    }

    void removeOnAPlayerWithoutAnAnswer() {
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"cat"_s}});
        // The countdown leaves the game on the question just asked; Next moves on to one that can
        // still be asked.
        game->cmdNextBtnClick();
        AskAndCollect(*this, room, {{u"Bob"_s, u"red"_s}});
        view.selectedLine = 0; // Ann, without an answer in this question
        game->cmdRemoveBtnClick();
        QCOMPARE(room.esps, QStringList{u"Ann|Your answer has been removed. Please try again."_s});
        QCOMPARE(state.players[2].answer, u"red"_s);
        // The removal is counted although Ann had no answer. Bob's must not be touched by it.
        QCOMPARE(state.removedAnswerCount, qint16(1));
    }

    void removeWithoutASelectionDoesNothing() {
        AskAndCollect(*this, room, {{u"Ann"_s, u"dog"_s}});
        game->cmdRemoveBtnClick();
        QCOMPARE(room.esps, QStringList());
        QCOMPARE(state.removedAnswerCount, qint16(0));
    }

    void deletePlayerTellsHimAndMovesTheTableUp() {
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}, {u"Cy"_s, u"x"_s}});
        // No answer is set in view.answers, and the recording window then says yes to the
        // question.
        view.selectedLine = 0;
        const int busyBefore = view.focusMoves;
        game->mnuDeleteItemClick();
        QCOMPARE(view.questions, QStringList{u"Delete Player|Delete Ann from this game?"_s});
        QCOMPARE(room.esps, QStringList{u"Ann|You have been removed from the game."_s});
        QCOMPARE(NamesOf(state), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(view.playerLines.size(), 2);
        QVERIFY(view.playerLines.first().endsWith(u"Bob"_s));
        QCOMPARE(view.texts[TextBox::Players], u"2"_s);
        QCOMPARE(view.focusMoves, busyBefore + 1);
        // The slot behind the last player is cleared once the others have moved up.
        QCOMPARE(state.players[3].name, QString());
        // Emptied to show that a click without a selection still writes the number of players.
        view.texts[TextBox::Players].clear();
        game->mnuDeleteItemClick(); // nothing selected now
        QCOMPARE(NamesOf(state), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(view.texts[TextBox::Players], u"2"_s);
        QCOMPARE(view.questions.size(), 1); // nobody to ask about
    }

    void deletePlayerAnsweredNoKeepsHim() {
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"cat"_s}});
        view.selectedLine = 1;
        const QStringList lines = view.playerLines;
        // The recording window answers the next question with no, so neither the list nor the room
        // may change.
        view.answers = {false};
        game->mnuDeleteItemClick();
        QCOMPARE(view.questions, QStringList{u"Delete Player|Delete Bob from this game?"_s});
        QCOMPARE(NamesOf(state), (QStringList{u"Ann"_s, u"Bob"_s}));
        QCOMPARE(view.playerLines, lines);
        QCOMPARE(room.esps, QStringList());
    }

    void deletedPlayerComesBackFromHisEspsWithNoScore() {
        AskAndCollect(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}});
        view.selectedLine = 0;
        game->mnuDeleteItemClick();
        // Ann sends nothing new: her earlier ESP is still in the chat text, and collecting reads
        // it again. She comes in behind Bob like any new player.
        game->cmdGetAnswersClick();
        QCOMPARE(NamesOf(state), (QStringList{u"Bob"_s, u"Ann"_s}));
    }

    void scoresComeLowestFirst() {
        PlayQuestion(*this, room, {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"dog"_s}, {u"Cy"_s, u"x"_s}});
        const qsizetype before = room.posted.size();
        game->cmdScoresBtnClick();
        // The table is read from the bottom up, so tied players come in reverse too: Bob, second
        // in the table, is posted before Ann.
        QCOMPARE(PostedSince(before), (QStringList{u"Scores are:"_s, u"Cy - 1"_s, u"Bob - 2"_s,
                                                   u"Ann - 2"_s, u"=o=o=o=o="_s}));
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    void scoresBeforeAGamePostNothing() {
        // Set directly, as init has already started a game; in this phase the handler must post
        // nothing.
        state.gamePhase = GamePhase::QuestionsLoaded;
        const qsizetype before = room.posted.size();
        game->cmdScoresBtnClick();
        QCOMPARE(PostedSince(before), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_Corrections)
#include "tst_corrections.moc"
