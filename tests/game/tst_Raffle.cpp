/*
 * Checks the raffle from the pool of candidates to the lines posted in chat. BuildRafflePool
 * copies the players into a sorted pool and marks those who have already won or been replaced.
 * DrawRaffleWinner and RedrawRaffleWinner then choose among the unmarked entries and record the
 * winner in the same GameState. Random values come from a prepared sequence, so each draw has a
 * known outcome. The pool must be built before the first draw, as the tests do.
 */
#include "support/FixedClock.h"
#include "support/RecordingPoster.h"
#include "support/SequenceRandom.h"

#include "game/model/GameState.h"
#include "game/rules/RaffleDraw.h"
#include "game/rules/RaffleLines.h"
#include "game/rules/RafflePool.h"
#include "game/rules/RaffleRandom.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Players, prizes and winners are stored from entry 1. Prizes are called "Prize 1", "Prize 2" and
// so on, and the current raffle is the first unless a test changes it.
std::unique_ptr<GameState> StateWith(const QStringList& players, int prizes = 2) {
    auto state = std::make_unique<GameState>();
    for (const QString& name : players)
        state->players[++state->playerCount].name = name;
    for (int prize = 1; prize <= prizes; ++prize)
        state->rafflePrizes[prize].prize = u"Prize "_s + QString::number(prize);
    state->rafflePrizeCount = qint16(prizes);
    state->currentRaffle = 1;
    return state;
}

// A star behind a name marks an entry as drawn, so one list comparison covers both the order and
// the marks.
QStringList PoolOf(const GameState& state) {
    QStringList pool;
    for (int e = 1; e <= state.rafflePoolCount; ++e)
        pool << state.rafflePool[e].name + (state.rafflePool[e].drawn ? u"*"_s : u""_s);
    return pool;
}

// r that picks candidate k of n.
float Picking(int k, int n) {
    return (float(k) - 0.5f) / float(n);
}

} // namespace

class tst_Raffle : public QObject {
    Q_OBJECT

private slots:
    void poolIsSortedByCharacterCode_data() {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QStringList>("pool");
        QTest::newRow("by character code")
            << QStringList{u"bob"_s, u"Zed"_s, u"Ann"_s, u"\u00C4da"_s, u"ann"_s, u"Bob"_s}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Zed"_s, u"ann"_s, u"bob"_s, u"\u00C4da"_s};
        // Players with the same name keep an entry each, so the pool is as long as the player
        // list.
        QTest::newRow("equal names")
            << QStringList{u"Bob"_s, u"Ann"_s, u"Bob"_s, u"ann"_s, u"Ann"_s}
            << QStringList{u"Ann"_s, u"Ann"_s, u"Bob"_s, u"Bob"_s, u"ann"_s};
        QTest::newRow("descending turns round")
            << QStringList{u"Dee"_s, u"Cid"_s, u"Bob"_s, u"Ann"_s}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s};
        QTest::newRow("ascending stays") << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s}
                                         << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s};
        QTest::newRow("no players") << QStringList() << QStringList();
    }
    void poolIsSortedByCharacterCode() {
        QFETCH(QStringList, players);
        QFETCH(QStringList, pool);
        auto state = StateWith(players);
        BuildRafflePool(*state);
        QCOMPARE(PoolOf(*state), pool);
    }

    // Both lists of winners count: Bob has won, and Di was replaced by a redraw. The old fifth
    // entry shows that the pool is built anew, since its name is gone and the count is back to
    // four.
    void poolMarksEarlierAndReplacedWinners() {
        auto state = StateWith({u"Cy"_s, u"Ann"_s, u"Bob"_s, u"Di"_s});
        state->raffleWinners[1].name = u"Bob"_s;
        state->raffleWinnerCount = 1;
        state->redrawnWinners[1].name = u"Di"_s;
        state->redrawnWinnerCount = 1;
        state->rafflePool[5] = {u"Old"_s, true};
        state->rafflePoolCount = 5;
        BuildRafflePool(*state);
        QCOMPARE(PoolOf(*state), (QStringList{u"Ann"_s, u"Bob*"_s, u"Cy"_s, u"Di*"_s}));
    }

    void drawGivesTheCurrentPrizeAndNeverTheSameWinner() {
        auto state = StateWith({u"Ann"_s, u"Bob"_s, u"Cy"_s});
        state->currentRaffle = 2;
        BuildRafflePool(*state);
        SequenceRandom random;
        // The second number of Picking is the count of candidates still left. Bob is second of
        // three, Cy is then second of Ann and Cy, and 0 takes Ann as the last one.
        random.values = {Picking(2, 3), Picking(2, 2), 0.0f};
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QCOMPARE(state->raffleWinnerCount, qint16(1));
        QCOMPARE(state->raffleWinners[1].name, u"Bob"_s);
        QCOMPARE(state->raffleWinners[1].prize, u"Prize 2"_s);
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QCOMPARE(state->raffleWinners[2].name, u"Cy"_s);
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QCOMPARE(state->raffleWinners[3].name, u"Ann"_s);
        // With every entry marked, the draw reports NoPlayers, leaves the winners as they are and
        // takes no random value, so the count of values taken stays at three.
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::NoPlayers);
        QCOMPARE(state->raffleWinnerCount, qint16(3));
        QCOMPARE(random.taken, 3);
    }

    // The name is matched with its exact case: "Bexmoor" is passed over, while "bexmoor" can win.
    void drawPassesOverBexmoorAndRedrawDoesNot() {
        auto state = StateWith({u"Bexmoor"_s, u"Ann"_s, u"bexmoor"_s});
        BuildRafflePool(*state); // Ann, Bexmoor, bexmoor
        SequenceRandom random;
        random.values = {0.0f, Picking(2, 2), 0.0f};
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QCOMPARE(state->raffleWinners[1].name, u"Ann"_s);
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QCOMPARE(state->raffleWinners[2].name, u"bexmoor"_s);
        // This is the proof that "Bexmoor" is passed over. It is still unmarked in the pool, yet
        // the draw finds nobody.
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::NoPlayers);
        // The redraw accepts "Bexmoor", the one entry left, and puts it in place of the second
        // winner.
        QVERIFY(RedrawRaffleWinner(*state, random));
        QCOMPARE(state->raffleWinners[2].name, u"Bexmoor"_s);
    }

    // Each value of 0 takes the first unmarked entry, so the winners run Ann, Bob, Cy. A redraw
    // overwrites the last winner, keeps the prize and leaves the winner count at one, while the
    // replaced names collect in redrawnWinners.
    void redrawReplacesTheLastWinnerForGood() {
        auto state = StateWith({u"Ann"_s, u"Bob"_s, u"Cy"_s, u"Di"_s});
        BuildRafflePool(*state);
        SequenceRandom random;
        random.values = {0.0f, 0.0f, 0.0f};
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QVERIFY(RedrawRaffleWinner(*state, random));
        QVERIFY(RedrawRaffleWinner(*state, random));
        QCOMPARE(state->raffleWinnerCount, qint16(1));
        QCOMPARE(state->raffleWinners[1].name, u"Cy"_s);
        QCOMPARE(state->raffleWinners[1].prize, u"Prize 1"_s);
        QCOMPARE(state->redrawnWinnerCount, qint16(2));
        QCOMPARE(state->redrawnWinners[1].name, u"Ann"_s);
        QCOMPARE(state->redrawnWinners[2].name, u"Bob"_s);
        // The marks must survive a rebuild, which works because the replaced names are stored in
        // the state and not just marked in the pool.
        BuildRafflePool(*state);
        QCOMPARE(PoolOf(*state), (QStringList{u"Ann*"_s, u"Bob*"_s, u"Cy*"_s, u"Di"_s}));
    }

    // The redraw has to look for a candidate before it gives up the present winner. With nobody
    // left it returns false, moves no name to redrawnWinners and takes no random value.
    void redrawWithNobodyLeftKeepsTheWinner() {
        auto state = StateWith({u"Ann"_s});
        BuildRafflePool(*state);
        SequenceRandom random;
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::Drawn);
        QVERIFY(!RedrawRaffleWinner(*state, random));
        QCOMPARE(state->raffleWinners[1].name, u"Ann"_s);
        QCOMPARE(state->redrawnWinnerCount, qint16(0));
        QCOMPARE(random.taken, 1);
    }

    // The count is set to the limit by hand, without names, so the pool starts unmarked. The
    // refusal must come before an entry is marked, or a player would lose the chance without
    // having won.
    void anEleventhWinnerIsRefused() {
        auto state = StateWith({u"Ann"_s, u"Bob"_s});
        state->raffleWinnerCount = kMaxRafflePrizes;
        BuildRafflePool(*state);
        SequenceRandom random;
        QCOMPARE(DrawRaffleWinner(*state, random), DrawResult::WinnersFull);
        QCOMPARE(state->raffleWinnerCount, qint16(kMaxRafflePrizes));
        QCOMPARE(PoolOf(*state), (QStringList{u"Ann"_s, u"Bob"_s}));
    }

    void choiceCoversEveryCandidate_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        // The range from 0 up to 1 is cut into n equal shares, numbered from 1. For two candidates
        // the second share starts exactly at 0.5, so 0.499 still gives the first.
        QTest::newRow("0 of 1") << 0.0f << 1 << 1;
        QTest::newRow("0 of 5") << 0.0f << 5 << 1;
        QTest::newRow("0.5 of 2") << 0.5f << 2 << 2;
        QTest::newRow("0.499 of 2") << 0.499f << 2 << 1;
        // nextafter gives the largest float below 1. Multiplied by 127 it must stay below 127, or
        // the choice would be 128, past the last candidate.
        QTest::newRow("highest of 127") << std::nextafter(1.0f, 0.0f) << 127 << 127;
    }
    void choiceCoversEveryCandidate() {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(int, k);
        SequenceRandom random;
        random.values = {r};
        QCOMPARE(RandomChoice(random, n), k);
    }

    // The value depends on the clock's moment, so two calls without a step in between agree. Over
    // 2000 steps of one millisecond each value must be at least 0 and below 1, the range that
    // RandomChoice relies on.
    void clockSeededValuesStayBelowOne() {
        FixedClock clock;
        ClockSeededRandom random(clock);
        const float first = random.NextUnit();
        QCOMPARE(random.NextUnit(), first); // the same moment seeds the same value
        bool varies = false;
        for (int ms = 0; ms < 2000; ++ms) {
            clock.now = clock.now.addMSecs(1);
            const float r = random.NextUnit();
            QVERIFY(r >= 0.0f && r < 1.0f);
            // Remembers whether a value has differed from the first. Without this check a
            // generator that returned a constant would pass.
            varies = varies || r != first;
        }
        QVERIFY(varies);
    }

    void displays() {
        auto state = StateWith({u"Ann"_s}, 2);
        // Once a raffle is marked as awarded, its line no longer names the prize.
        state->raffleAwarded[1] = true;
        QCOMPARE(PrizeDisplay(*state, 1), u"1 - Has been awarded"_s);
        QCOMPARE(PrizeDisplay(*state, 2), u"2 - Prize 2"_s);
        state->currentRaffle = 2;
        state->raffleWinners[1] = {u"Ann"_s, u"Prize 2"_s};
        state->raffleWinnerCount = 1;
        // The number shown is 2, although the winner sits in entry 1, so it must not be taken from
        // the winner's position.
        QCOMPARE(WinnerDisplay(*state), u"2 - Ann"_s);
        QCOMPARE(WinnerLines(*state),
                 (QStringList{u"The winner is Ann..."_s, u"Come on down! You've won Prize 2"_s,
                              u"WTG Ann"_s}));
        QCOMPARE(RaffleNumberText(2), u"Raffle Number 2"_s);
    }

    void redrawCountsDownInNineLines() {
        const QStringList lines = RedrawLines();
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.first(), u"**   REDRAWING   **"_s);
        QCOMPARE(lines[6], QString(12, u'*'));
        QCOMPARE(lines[7], u"*  REDRAW  *"_s);
        QCOMPARE(lines[8], QString(12, u'*'));
    }

    void winnersList() {
        auto state = StateWith({});
        state->delayLevel = 1;
        // Each call gets its own recorder, since the events of the first would otherwise stand
        // ahead of those of the second.
        RecordingPoster none;
        PostRaffleWinners(*state, none);
        QCOMPARE(none.events, (QStringList{u"Raffle winners were:"_s, u"=o=o=o=o="_s}));
        state->raffleWinners[1] = {u"Ann"_s, u"Tiara"_s};
        state->raffleWinners[2] = {u"Bob"_s, u"Crown"_s};
        state->raffleWinnerCount = 2;
        RecordingPoster two;
        PostRaffleWinners(*state, two);
        // A pause follows each winner's line, but not the heading. With no winners the heading and
        // the closing line are posted directly one after the other.
        const QString pause = RecordingPoster::PauseOf(1);
        QCOMPARE(two.events, (QStringList{u"Raffle winners were:"_s, u"Ann - Tiara"_s, pause,
                                          u"Bob - Crown"_s, pause, u"=o=o=o=o="_s}));
    }
};

QTEST_GUILESS_MAIN(tst_Raffle)
#include "tst_Raffle.moc"
