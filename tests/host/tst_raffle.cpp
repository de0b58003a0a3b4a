/*
 * Plays raffle mode through the button handlers, with the random numbers set by the test. init
 * loads a game and plays one question, which gives three players, and then sets two raffle prizes.
 * Entering raffle mode fills the pool, Draw picks from it, Next Raffle moves on and Leave returns
 * to the questions. Tests look at the lines posted since the last call of Posted, at the view and
 * at the shared state, and can look in during a handler's pause.
 */
#include "support/HostGame.h"
#include "support/SequenceRandom.h"

#include <QTest>
#include <QTimer>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The raffle buttons in one of the states a raffle moves through.
struct RaffleButtons {
    // Raffle mode borrows the game's buttons: Draw is Ask, Redraw is CountDown, Next Raffle is
    // GetAnswers, Game is Raffle and Winners is Scores. CheckButtons holds this mapping.
    QString drawCaption;
    bool draw = false;
    bool redraw = false;
    bool nextRaffle = false;
    bool game = false;
    bool browse = false;
    // True by default because Winners works in all the states below but the redraw, which sets it
    // to false.
    bool winners = true;
};

// The values follow the order of the fields: caption, draw, redraw, next raffle, game, browse,
// winners. Before a draw the host may draw, browse or go back to the game.
const RaffleButtons kReady{u"Draw"_s, true, false, false, true, true};
// The state on entering with no prize left to draw for. The caption reads Done, and browsing is
// shut as there is nothing to show.
const RaffleButtons kPrizesGone{u"Done"_s, false, false, false, true, false};
// Once there is a winner, Game stays shut until Next Raffle has closed this raffle.
const RaffleButtons kDrawn{u"Draw"_s, false, true, true, false, true};
// Next Raffle, browsing and Winners wait until the countdown is over.
const RaffleButtons kRedrawing{u"Draw"_s, false, true, false, false, false, false};
const RaffleButtons kNoPlayers{u"Draw"_s, false, false, false, true, true};
const RaffleButtons kPrizesUsedUp = kNoPlayers;

// Nine lines, each followed by a pause of its own; the tick count in
// redrawCountsDownAndDrawsAnother rests on that number.
const QStringList kRedrawCountdown{
    u"**   REDRAWING   **"_s, u"*****   5   *****"_s, u"****   4   ****"_s,
    u"***   3   ***"_s,       u"**   2   **"_s,       u"*   1   *"_s,
    u"************"_s,        u"*  REDRAW  *"_s,      u"************"_s};

QStringList WinnerLines(const QString& name, const QString& prize) {
    return {u"The winner is "_s + name + u"..."_s, u"Come on down! You've won "_s + prize,
            u"WTG "_s + name};
}

} // namespace

// Raffle mode through the handlers: three players, two raffle prizes and a
// chance that the test decides.
class tst_Raffle : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;
    SequenceRandom random;
    // The index in room.posted of the first line that Posted has not handed out yet.
    qsizetype mark = 0;

    // What the room heard since the last call.
    QStringList Posted() {
        // The lines are copied before the mark moves. Calling this and dropping the result skips
        // what was posted so far, and a test that also wants the targets must read
        // postedTargets.mid(mark) first.
        const QStringList lines = room.posted.mid(mark);
        mark = room.posted.size();
        return lines;
    }

    void SetRafflePrizes(const QStringList& prizes) {
        // Raffle tables count from 1. Entries beyond the new list keep their old text, and the
        // count alone puts them out of use.
        for (int i = 0; i < prizes.size(); ++i)
            state.rafflePrizes[i + 1] = {prizes[i], u"Donor"_s};
        state.rafflePrizeCount = qint16(prizes.size());
        // With no prizes the current raffle is 0, which is no valid raffle number.
        state.currentRaffle = prizes.isEmpty() ? 0 : 1;
    }

    void CheckButtons(const RaffleButtons& expected) {
        QCOMPARE(view.captions[Button::Ask], expected.drawCaption);
        QCOMPARE(view.enabled[Button::Ask], expected.draw);
        QCOMPARE(view.enabled[Button::CountDown], expected.redraw);
        QCOMPARE(view.enabled[Button::GetAnswers], expected.nextRaffle);
        QCOMPARE(view.enabled[Button::Raffle], expected.game);
        QCOMPARE(view.enabled[Button::Prev], expected.browse);
        QCOMPARE(view.enabled[Button::Next], expected.browse);
        QCOMPARE(view.enabled[Button::Scores], expected.winners);
    }

    // Runs during the first pause of whatever the test does next.
    void DuringTheNextPause(std::function<void()> check) {
        // This merely queues the check. It runs when the next handler pauses and the event loop
        // turns, so it sees the buttons half way through that handler.
        QTimer::singleShot(0, this, std::move(check));
    }

    void Enter() {
        game->cmdRaffleBtnClick();
        QCOMPARE(state.gamePhase, GamePhase::Raffle);
    }

    void Leave() {
        // A raffle with a winner has to be closed with Next Raffle first, or this fails and the
        // mode is not left.
        QVERIFY(view.enabled[Button::Raffle]);
        game->cmdRaffleBtnClick();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
    }

    // Drawn with the chance r; the winner's name.
    QString Draw(float r = 0.0f) {
        // The list is replaced, so values an earlier draw did not use cannot leak into this one.
        // With a chance of 0, repeated draws give Ann, then Bob, then Cy.
        random.values = {r};
        game->cmdAskBtnClick();
        // The newest winner is the last in a table that counts from 1. If nobody was drawn this
        // does not name a new winner, and such tests ignore the result.
        return state.raffleWinners[state.raffleWinnerCount].name;
    }

    QString LogText() const {
        return QString::fromLatin1(ReadFile(folder->filePath(u"quorvel.log"_s)));
    }

private slots:
    void init() {
        random = SequenceRandom{};
        // The rig keeps a pointer to the member, so tests can refill random.values at any later
        // moment.
        raffleRandom = &random;
        view = RecordingView{};
        room = FakeRoomLibrary{};
        BuildLoaded(room, view);
        LoadAndStartGame(*this, view);
        // Giving an answer is what makes a player. Bob's differs from the other two, and he can
        // still be drawn.
        PlayQuestion(*this, room, {{u"Cy"_s, u"dog"_s}, {u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"x"_s}});
        SetRafflePrizes({u"Tiara"_s, u"Crown"_s});
        // Leaves out what the room heard while the game was loaded and played, so the first Posted
        // returns the test's own lines.
        mark = room.posted.size();
    }

    void twoRafflesFromBannerToNoMorePrizes() {
        Enter();
        QCOMPARE(Posted(), QStringList{u"****   Bexmoor Quorvel Prize Draw   ****"_s});
        QCOMPARE(view.texts[TextBox::Text3], u"Raffle Number 1"_s);
        QCOMPARE(view.texts[TextBox::Text1], u"1 - Tiara"_s);
        QCOMPARE(view.captions[Button::Raffle], u"Game"_s);
        QCOMPARE(view.toolTips[Button::Raffle], u"Switch back to Game"_s);
        QCOMPARE(view.captions[Button::Scores], u"Winners"_s);
        QCOMPARE(view.captions[Button::GetAnswers], u"Next Raffle"_s);
        QCOMPARE(view.captions[Button::CountDown], u"Redraw"_s);
        CheckButtons(kReady);

        QCOMPARE(Draw(0.0f), u"Ann"_s);
        // Read before Posted moves the mark. Winner lines go out with a single space as target,
        // while countdown lines have an empty one.
        QCOMPARE(room.postedTargets.mid(mark), QStringList(3, u" "_s));
        QCOMPARE(Posted(), WinnerLines(u"Ann"_s, u"Tiara"_s));
        QCOMPARE(view.texts[TextBox::Text1], u"1 - Ann"_s);
        CheckButtons(kDrawn);

        game->cmdGetAnswersClick();
        // The log line is written when Next Raffle closes the raffle and not at the draw, since
        // until then a redraw can still replace the winner.
        QVERIFY(LogText().endsWith(u"Raffle 1   Ann                              Tiara\r\n"_s));
        QCOMPARE(state.raffleAwarded[1], true);
        QCOMPARE(view.texts[TextBox::Text3], u"Raffle Number 2"_s);
        QCOMPARE(view.texts[TextBox::Text1], u"2 - Crown"_s);
        CheckButtons(kReady);

        QCOMPARE(Draw(0.0f), u"Bob"_s); // Ann is out of the draw
        QCOMPARE(Posted(), WinnerLines(u"Bob"_s, u"Crown"_s));
        QCOMPARE(view.texts[TextBox::Text1], u"2 - Bob"_s);

        game->cmdGetAnswersClick();
        QCOMPARE(view.texts[TextBox::Text1], u"No more Prizes"_s);
        QCOMPARE(view.texts[TextBox::Text3], u"No more prizes"_s);
        // Raffle 2 used the last prize, and this click wrote no log line for it.
        QVERIFY(!LogText().contains(u"Raffle 2"_s));
        CheckButtons(kPrizesUsedUp);

        game->cmdScoresBtnClick();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(Posted(), (QStringList{u"Raffle winners were:"_s, u"Ann - Tiara"_s,
                                        u"Bob - Crown"_s, u"=o=o=o=o="_s}));
    }

    // Raffle 1 finds nobody; raffle 2's winner is the first in the winners'
    // table, and the log names him all the same.
    void theLogNamesTheWinnerAfterARaffleWithNobody() {
        // The third prize makes raffle 2 a middle one, so that closing it writes a log line; after
        // the last raffle there would be none to check.
        SetRafflePrizes({u"Tiara"_s, u"Crown"_s, u"Ring"_s});
        Enter();
        // Set after Enter, which fills the pool and would undo it. Draw then finds nobody, and
        // leaving counts raffle 1 as over.
        state.rafflePoolCount = 0;
        Draw();
        Leave();
        Enter();
        QCOMPARE(view.texts[TextBox::Text3], u"Raffle Number 2"_s);
        // Ann is winner 1 of raffle 2. A log that looked up the winner by raffle number would read
        // an empty entry here.
        QCOMPARE(Draw(0.0f), u"Ann"_s);
        game->cmdGetAnswersClick();
        QVERIFY(LogText().endsWith(u"Raffle 2   Ann                              Crown\r\n"_s));
    }

    void drawPassesOverBexmoor() {
        // Bexmoor is made the one player before Enter fills the pool. The draw must end in "No
        // more players" and not give the prize to that name.
        state.playerCount = 1;
        state.players[1].name = u"Bexmoor"_s;
        Enter();
        Draw();
        QCOMPARE(view.messages,
                 (QList<QPair<QString, QString>>{{u"No more players"_s, u"Raffle"_s}}));
        QCOMPARE(state.raffleWinnerCount, qint16(0));
        Posted();
        CheckButtons(kNoPlayers);
        QCOMPARE(Posted(), QStringList());
    }

    void anEleventhWinnerIsRefused() {
        // The table is full before the draw. A further winner would lie beyond the limit, so Draw
        // shows a message, leaves the count alone and shuts itself.
        state.raffleWinnerCount = kMaxRafflePrizes;
        Enter();
        Draw();
        QCOMPARE(view.messages.size(), 1);
        QCOMPARE(view.messages[0].second, u"Raffle"_s);
        QVERIFY(view.messages[0].first.contains(u"Ten raffle winners"_s));
        QCOMPARE(state.raffleWinnerCount, qint16(kMaxRafflePrizes));
        CheckButtons(kNoPlayers);
    }

    void noRafflePrizeEverLoaded() {
        SetRafflePrizes({});
        Enter();
        // With nothing to draw for, no banner is posted that would promise the room a prize draw.
        QCOMPARE(Posted(), QStringList());
        QCOMPARE(view.texts[TextBox::Text3], u"No More Prizes"_s);
        QCOMPARE(view.texts[TextBox::Text1], u"No More Prizes"_s);
        CheckButtons(kPrizesGone);
        // The two borrowed buttons keep their game captions, as neither Next Raffle nor Redraw can
        // be used. "Count Down" is the caption from before any raffle; leaving raffle mode writes
        // "Countdown".
        QCOMPARE(view.captions[Button::GetAnswers], u"Get Answers"_s);
        QCOMPARE(view.captions[Button::CountDown], u"Count Down"_s);
        QCOMPARE(state.rafflePoolCount, qint16(0));
    }

    void redrawCountsDownAndDrawsAnother() {
        Enter();
        Draw(0.0f);
        Posted();
        random.values = {0.0f};
        bool checked = false;
        DuringTheNextPause([this, &checked] {
            CheckButtons(kRedrawing);
            checked = true;
        });
        // Set after the first draw, so the longer pauses fall within the redraw that is measured.
        state.delayLevel = 2;
        // The redraw takes 30 ticks: nine countdown lines at one unit make 18, and three winner
        // lines at two units make 12.
        const int ticksBefore = timer1.fired;
        game->cmdCountDownClick();
        QVERIFY(checked);
        // One unit (two ticks) after each countdown line whatever the delay
        // level, then the delay level after each winner line.
        QCOMPARE(timer1.fired - ticksBefore, 9 * 2 + 3 * 2 * 2);
        QCOMPARE(room.postedTargets.mid(mark), QStringList(9, QString()) + QStringList(3, u" "_s));
        QCOMPARE(Posted(), kRedrawCountdown + WinnerLines(u"Bob"_s, u"Tiara"_s));
        QCOMPARE(view.texts[TextBox::Text1], u"1 - Bob"_s);
        QCOMPARE(state.redrawRunning, false);
        CheckButtons(kDrawn);
    }

    void aSecondRedrawClickCallsTheCountdownOff() {
        Enter();
        Draw(0.0f);
        Posted();
        DuringTheNextPause([this] {
            // Redraw has to stay open during its own countdown, because the second click on it is
            // the way to stop.
            QVERIFY(view.enabled[Button::CountDown]);
            // This call runs inside the outer one's first pause. It ends the countdown and starts
            // no second one, so the room hears just the first line and Ann keeps her prize.
            game->cmdCountDownClick();
        });
        game->cmdCountDownClick();
        QCOMPARE(Posted(), QStringList{u"**   REDRAWING   **"_s});
        QCOMPARE(state.raffleWinners[1].name, u"Ann"_s);
        QCOMPARE(state.redrawnWinnerCount, qint16(0));
        QCOMPARE(state.redrawRunning, false);
        CheckButtons(kDrawn);
        // After a stopped countdown the next click must start a full one, which shows that nothing
        // of the stop is left over.
        random.values = {0.0f};
        game->cmdCountDownClick();
        QCOMPARE(Posted(), kRedrawCountdown + WinnerLines(u"Bob"_s, u"Tiara"_s));
    }

    void twoRedrawsInARow() {
        Enter();
        Draw(0.0f);
        // One value for each of the two redraws.
        random.values = {0.0f, 0.0f};
        game->cmdCountDownClick();
        game->cmdCountDownClick();
        // A redraw puts the new winner in the old one's place, so the count stays 1. The replaced
        // names move to redrawnWinners in the order they lost the prize: Ann, then Bob.
        QCOMPARE(state.raffleWinnerCount, qint16(1));
        QCOMPARE(state.raffleWinners[1].name, u"Cy"_s);
        QCOMPARE(state.redrawnWinnerCount, qint16(2));
        QCOMPARE(state.redrawnWinners[1].name, u"Ann"_s);
        QCOMPARE(state.redrawnWinners[2].name, u"Bob"_s);
        Posted();
        game->cmdCountDownClick(); // nobody left: the winner stays
        QCOMPARE(view.messages,
                 (QList<QPair<QString, QString>>{{u"No more players"_s, u"Raffle"_s}}));
        // The countdown runs to its end before the draw finds the pool empty. No winner lines
        // follow, and Cy keeps the prize.
        QCOMPARE(Posted(), kRedrawCountdown);
        QCOMPARE(state.raffleWinners[1].name, u"Cy"_s);
        CheckButtons(kDrawn);
    }

    void replacedWinnersStayOutAfterReEntering() {
        Enter();
        Draw(0.0f);
        random.values = {0.0f};
        game->cmdCountDownClick(); // Ann replaced by Bob
        game->cmdGetAnswersClick();
        Leave();
        Posted();
        // Entering again fills the pool anew. Bob as winner and Ann as replaced winner must both
        // be kept out of it, which leaves Cy even with a chance of 0.
        Enter();
        QCOMPARE(Posted(), QStringList{u"****   Bexmoor Quorvel Prize Draw   ****"_s});
        QCOMPARE(view.texts[TextBox::Text3], u"Raffle Number 2"_s);
        QCOMPARE(Draw(0.0f), u"Cy"_s);
    }

    void drawHoldsTheRaffleButtonsWhileItPosts() {
        Enter();
        bool checked = false;
        DuringTheNextPause([this, &checked] {
            // A click on one of these during the pauses would start a second action in the middle
            // of the draw.
            for (Button held : {Button::Ask, Button::GetAnswers, Button::Prev, Button::Next,
                                Button::Scores, Button::Raffle})
                QVERIFY(!view.enabled[held]);
            checked = true;
        });
        Draw();
        // Without this flag the test would pass even if Draw never paused and the check never ran.
        QVERIFY(checked);
        CheckButtons(kDrawn);
    }

    void browsingWrapsAndNeverChangesTheRaffle() {
        SetRafflePrizes({u"Tiara"_s, u"Crown"_s, u"Ring"_s});
        state.raffleAwarded[3] = true;
        Enter();
        game->cmdPrevBtnClick();
        // Going back from raffle 1 wraps to 3, whose awarded flag hides the prize name.
        QCOMPARE(view.texts[TextBox::Text1], u"3 - Has been awarded"_s);
        game->cmdNextBtnClick();
        QCOMPARE(view.texts[TextBox::Text1], u"1 - Tiara"_s);
        game->cmdNextBtnClick();
        QCOMPARE(view.texts[TextBox::Text1], u"2 - Crown"_s);
        // Browsing moves the shown prize and not the raffle. The view stands at Crown, and the
        // draw still gives away Tiara, the prize of raffle 1.
        QCOMPARE(state.currentRaffle, qint16(1));
        QCOMPARE(Draw(), u"Ann"_s);
        QCOMPARE(state.raffleWinners[1].prize, u"Tiara"_s);
    }

    void winnersBeforeAnyDraw() {
        Enter();
        Posted();
        game->cmdScoresBtnClick();
        // An empty table still gets its heading and closing line.
        QCOMPARE(Posted(), (QStringList{u"Raffle winners were:"_s, u"=o=o=o=o="_s}));
    }

    void leaving_data() {
        QTest::addColumn<QString>("from");
        // The raffle number after leaving, whether the raffle that was current just before leaving
        // counts as awarded, and the prize then shown for browsing.
        QTest::addColumn<qint16>("raffle");
        QTest::addColumn<bool>("awarded");
        QTest::addColumn<qint16>("shown");
        // Raffle 1 was never drawn, so it is still open and comes up again on the next entry.
        QTest::newRow("ready") << u"ready"_s << qint16(1) << false << qint16(1);
        // The draw found nobody, so leaving closes raffle 1 as awarded and moves on to 2.
        QTest::newRow("no players") << u"no players"_s << qint16(2) << true << qint16(2);
        QTest::newRow("prizes used up") << u"prizes used up"_s << qint16(2) << true << qint16(2);
        // Raffle 3 lies beyond the two prizes. The number stays 3, while the shown prize is held
        // to 2, the last there is.
        QTest::newRow("prizes gone at entry")
            << u"prizes gone at entry"_s << qint16(3) << true << qint16(2);
        // The award shuts Draw for good, so the raffle on show is over too.
        QTest::newRow("finished in raffle mode")
            << u"finished in raffle mode"_s << qint16(2) << true << qint16(2);
    }
    void leaving() {
        QFETCH(QString, from);
        QFETCH(qint16, raffle);
        QFETCH(bool, awarded);
        QFETCH(qint16, shown);
        if (from == u"prizes gone at entry"_s)
            state.currentRaffle = 3;
        Enter();
        if (from == u"no players"_s) {
            state.rafflePoolCount = 0;
            Draw();
        } else if (from == u"prizes used up"_s) {
            // The list is cut to one prize so that Next Raffle finds none after it. The count goes
            // back to 2 before leaving, and Crown is still in entry 2 because just entry 1 was
            // overwritten.
            SetRafflePrizes({u"Tiara"_s});
            Draw();
            game->cmdGetAnswersClick();
            state.rafflePrizeCount = 2;
        } else if (from == u"finished in raffle mode"_s) {
            state.gamePrizeCount = 0;
            game->cmdFinishClick();
        }
        // Taken before Leave, which can move currentRaffle on; the awarded flag to check belongs
        // to the raffle being left.
        const qint16 left = state.currentRaffle;
        Posted();
        Leave();
        QCOMPARE(state.currentRaffle, raffle);
        // The range test comes first, so that a number outside the table is never used as an
        // index.
        QCOMPARE(left >= 1 && left <= kMaxRafflePrizes && state.raffleAwarded[left], awarded);
        QCOMPARE(state.shownRafflePrize, shown);
        QCOMPARE(view.captions[Button::Raffle], u"Raffle"_s);
        QCOMPARE(view.toolTips[Button::Raffle], u"Switch to Raffle mode"_s);
        QCOMPARE(view.captions[Button::Scores], u"Scores"_s);
        QCOMPARE(view.captions[Button::GetAnswers], u"Get Answers"_s);
        QCOMPARE(view.captions[Button::CountDown], u"Countdown"_s);
        QVERIFY(!view.enabled[Button::GetAnswers] && !view.enabled[Button::CountDown]);
        QCOMPARE(Posted(), QStringList{u"Now back to Quorvel \u00B7"_s});
    }

    void gameCannotBeLeftMidDraw() {
        Enter();
        Draw();
        QVERIFY(!view.enabled[Button::Raffle]);
        // The button is also looked at during the redraw, since the countdown's pauses let clicks
        // through.
        DuringTheNextPause([this] { QVERIFY(!view.enabled[Button::Raffle]); });
        game->cmdCountDownClick();
    }

    void backToTheQuestionShown() {
        Enter();
        Leave();
        // init had question 1 asked, so the notice stands in place of its text. Question 2,
        // reached below with Next, has not been asked and shows its wording.
        QCOMPARE(view.texts[TextBox::Text1], u"Question 1 has been asked"_s);
        QCOMPARE(view.texts[TextBox::Text3], u"Question 1"_s);
        QCOMPARE(view.captions[Button::Ask], u"Ask"_s);
        QVERIFY(view.enabled[Button::Ask] && view.enabled[Button::Prev] &&
                view.enabled[Button::Next]);
        game->cmdNextBtnClick();
        Enter();
        Leave();
        QCOMPARE(view.texts[TextBox::Text1], u"A colour?"_s);
    }

    void backWithAllQuestionsAskedPostsNothing() {
        // One past the last question means that none is left. Leaving then shows Done and does not
        // announce a return to the game.
        state.currentQuestion = qint16(state.questionCount + 1); // as a recovery leaves it
        Enter();
        Posted();
        Leave();
        QCOMPARE(Posted(), QStringList());
        QCOMPARE(view.texts[TextBox::Text3], u"No More Questions"_s);
        QCOMPARE(view.captions[Button::Ask], u"Done"_s);
        QCOMPARE(view.texts[TextBox::Text1], u"All questions have been asked"_s);
        QVERIFY(!view.enabled[Button::Ask] && !view.enabled[Button::Prev] &&
                !view.enabled[Button::Next]);
    }

    void afterTheFinishAskStaysShut() {
        state.gamePrizeCount = 0;
        game->cmdFinishClick();
        // Leaving raffle mode normally opens Ask and browsing again, as backToTheQuestionShown
        // checks. A finished game must keep them shut.
        QCOMPARE(state.gameFinished, true);
        Enter();
        Leave();
        QVERIFY(!view.enabled[Button::Ask] && !view.enabled[Button::Prev] &&
                !view.enabled[Button::Next]);
    }

    void theRafflePrizeWindowStartsTheRafflesOver() {
        state.currentRaffle = 2;
        game->mnuRPrizeClick();
        QCOMPARE(state.currentRaffle, qint16(1));
        Enter();
        QCOMPARE(view.texts[TextBox::Text3], u"Raffle Number 1"_s);
        Leave();
        SetRafflePrizes({});
        state.currentRaffle = 2;
        // With an empty prize list there is no raffle 1 to start again from, so the number stays
        // as it was.
        game->mnuRPrizeClick();
        QCOMPARE(state.currentRaffle, qint16(2));
    }
};

QTEST_GUILESS_MAIN(tst_Raffle)
#include "tst_raffle.moc"
