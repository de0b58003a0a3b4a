/*
 * Runs three sorts on small tables written as text and compares the results as text. Helpers turn
 * rows such as "Ann 1.5" or "dog=3" into players, StateWith makes a state of them, the rule under
 * test orders it, and another helper reads the state back into rows. Scores and counts come out
 * highest first, raffle names lowest first. The expected ties match a sort that compares a place
 * with the places after it and swaps on a strict difference, so a swap can carry an entry past its
 * equals.
 */
#include "support/GivenPlayers.h"

#include "game/GameState.h"
#include "game/RafflePool.h"
#include "game/SortPlayers.h"
#include "game/Tally.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// The orders that the player table, the tally and the raffle pool come out
// in, ties included. Announcements, the log and the prizes by place follow
// these orders, so they are held here row by row as the game gives them.

namespace {

// "Ann 1.5" as a player with that score.
GivenPlayer PlayerFrom(const QString& row) {
    // The last space divides the row, so a name may contain spaces itself. A row needs at least
    // one, because first() does not accept the -1 of a failed search.
    const qsizetype space = row.lastIndexOf(u' ');
    return {row.first(space), QString(), row.sliced(space + 1).toFloat()};
}

QStringList PlayerRows(const GameState& state) {
    QStringList rows;
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        // QString::number writes six significant digits by default, so the float nearest to 2.1
        // reads "2.1" again and matches the expected row.
        rows.append(player.name + u' ' + QString::number(player.score));
    }
    return rows;
}

// "dog=3" as three players answering dog, in the order of the rows.
QList<GivenPlayer> AnsweringPlayers(const QStringList& entries) {
    QList<GivenPlayer> players;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'=');
        // The rows "x=1", "y=1", "z=2" give P1 with x, P2 with y, then P3 and P4 with z, so the
        // tally first meets the answers in the order written.
        for (int n = parts[1].toInt(); n > 0; --n)
            players.append({u"P"_s + QString::number(players.size() + 1), parts[0]});
    }
    return players;
}

QStringList TallyRows(const GameState& state) {
    QStringList rows;
    // Entries start at index 1 and tallyPointer is the last one in use, so the loop includes it; 0
    // gives no rows.
    for (int i = 1; i <= state.tallyPointer; ++i)
        rows.append(state.answerTally[i].answer + u'=' +
                    QString::number(state.answerTally[i].count));
    return rows;
}

QStringList PoolNames(const GameState& state) {
    QStringList names;
    for (int e = 1; e <= state.rafflePoolCount; ++e)
        names.append(state.rafflePool[e].name);
    return names;
}

} // namespace

class TestSortOrder : public QObject {
    Q_OBJECT

private slots:
    void playersByScore_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("sorted");
        // Bob does not beat Ann's equal score, so Ann holds first place until Cid's 2 swaps with
        // her. That puts her third, behind Bob.
        QTest::newRow("a leader behind a tie") << QStringList{u"Ann 1"_s, u"Bob 1"_s, u"Cid 2"_s}
                                               << QStringList{u"Cid 2"_s, u"Bob 1"_s, u"Ann 1"_s};
        QTest::newRow("all equal stay")
            << QStringList{u"Ann 1"_s, u"Bob 1"_s, u"Cid 1"_s, u"Dee 1"_s}
            << QStringList{u"Ann 1"_s, u"Bob 1"_s, u"Cid 1"_s, u"Dee 1"_s};
        QTest::newRow("ascending turns round")
            << QStringList{u"Ann 1"_s, u"Bob 2"_s, u"Cid 3"_s, u"Dee 4"_s}
            << QStringList{u"Dee 4"_s, u"Cid 3"_s, u"Bob 2"_s, u"Ann 1"_s};
        QTest::newRow("tie at the bottom turns round")
            << QStringList{u"Ann 0"_s, u"Bob 0"_s, u"Cid 5"_s}
            << QStringList{u"Cid 5"_s, u"Bob 0"_s, u"Ann 0"_s};
        // Bob swaps with Ann for first place. Cid is not strictly higher than Bob, so he swaps
        // with Ann for second place instead.
        QTest::newRow("tie at the top keeps its order")
            << QStringList{u"Ann 0"_s, u"Bob 3"_s, u"Cid 3"_s}
            << QStringList{u"Bob 3"_s, u"Cid 3"_s, u"Ann 0"_s};
        QTest::newRow("two ties interleaved")
            << QStringList{u"Ann 1"_s, u"Bob 2"_s, u"Cid 1"_s, u"Dee 2"_s}
            << QStringList{u"Bob 2"_s, u"Dee 2"_s, u"Cid 1"_s, u"Ann 1"_s};
        QTest::newRow("tenths interleaved")
            << QStringList{u"Ann 2"_s, u"Bob 2.1"_s, u"Cid 2"_s, u"Dee 2.1"_s}
            << QStringList{u"Bob 2.1"_s, u"Dee 2.1"_s, u"Cid 2"_s, u"Ann 2"_s};
        QTest::newRow("ties behind a leader stay")
            << QStringList{u"Ann 5"_s, u"Bob 1"_s, u"Cid 1"_s, u"Dee 1"_s}
            << QStringList{u"Ann 5"_s, u"Bob 1"_s, u"Cid 1"_s, u"Dee 1"_s};
        // P2 takes first place, P4 and then P5 take second, P4 and then P8 take third. Swaps at
        // the fourth and fifth places bring P6 and P4 forward and leave the ones as P1, P7, P3.
        QTest::newRow("three ties of three sizes")
            << QStringList{u"P1 1"_s, u"P2 3"_s, u"P3 1"_s, u"P4 2"_s,
                           u"P5 3"_s, u"P6 2"_s, u"P7 1"_s, u"P8 3"_s}
            << QStringList{u"P2 3"_s, u"P5 3"_s, u"P8 3"_s, u"P6 2"_s,
                           u"P4 2"_s, u"P1 1"_s, u"P7 1"_s, u"P3 1"_s};
        QTest::newRow("no players") << QStringList() << QStringList();
    }
    void playersByScore() {
        QFETCH(QStringList, table);
        QFETCH(QStringList, sorted);
        QList<GivenPlayer> players;
        for (const QString& row : table)
            players.append(PlayerFrom(row));
        const auto state = StateWith(players);
        SortPlayers(*state);
        QCOMPARE(PlayerRows(*state), sorted);
    }

    void tallyByCount_data() {
        QTest::addColumn<QStringList>("firstSeen");
        QTest::addColumn<QStringList>("tally");
        QTest::newRow("a leader behind a tie") << QStringList{u"x=1"_s, u"y=1"_s, u"z=2"_s}
                                               << QStringList{u"z=2"_s, u"y=1"_s, u"x=1"_s};
        QTest::newRow("all equal stay") << QStringList{u"a=1"_s, u"b=1"_s, u"c=1"_s, u"d=1"_s}
                                        << QStringList{u"a=1"_s, u"b=1"_s, u"c=1"_s, u"d=1"_s};
        QTest::newRow("two ties, leaders first")
            << QStringList{u"a=2"_s, u"b=1"_s, u"c=2"_s, u"d=1"_s}
            << QStringList{u"a=2"_s, u"c=2"_s, u"b=1"_s, u"d=1"_s};
        QTest::newRow("two ties, leaders second")
            << QStringList{u"a=1"_s, u"b=2"_s, u"c=1"_s, u"d=2"_s}
            << QStringList{u"b=2"_s, u"d=2"_s, u"c=1"_s, u"a=1"_s};
        QTest::newRow("three ties of two")
            << QStringList{u"a=1"_s, u"b=3"_s, u"c=2"_s, u"d=3"_s, u"e=1"_s, u"f=2"_s}
            << QStringList{u"b=3"_s, u"d=3"_s, u"c=2"_s, u"f=2"_s, u"e=1"_s, u"a=1"_s};
        QTest::newRow("a tie of three on top")
            << QStringList{u"a=1"_s, u"b=3"_s, u"c=3"_s, u"d=3"_s}
            << QStringList{u"b=3"_s, u"c=3"_s, u"d=3"_s, u"a=1"_s};
    }
    void tallyByCount() {
        QFETCH(QStringList, firstSeen);
        QFETCH(QStringList, tally);
        const auto state = StateWith(AnsweringPlayers(firstSeen));
        // No separate sort is called, because TallyAnswers leaves its entries already ordered by
        // count.
        TallyAnswers(*state);
        QCOMPARE(TallyRows(*state), tally);
    }

    void rafflePoolByName_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("pool");
        // Names compare by character code, without folding case or using a locale: Z is 0x5A, a is
        // 0x61 and the accented capital is 0xC4, so Zed precedes ann and the accented name comes
        // last. The escape takes exactly four hex digits, so the d after it is a letter of the
        // name.
        QTest::newRow("by character code")
            << QStringList{u"bob"_s, u"Zed"_s, u"Ann"_s, u"\u00C4da"_s, u"ann"_s, u"Bob"_s}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Zed"_s, u"ann"_s, u"bob"_s, u"\u00C4da"_s};
        // Equal names are not merged: both Anns and both Bobs keep entries of their own, while ann
        // counts as a different name.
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
    void rafflePoolByName() {
        QFETCH(QStringList, table);
        QFETCH(QStringList, pool);
        QList<GivenPlayer> players;
        for (const QString& name : table)
            players.append({name, QString()});
        const auto state = StateWith(players);
        BuildRafflePool(*state);
        QCOMPARE(PoolNames(*state), pool);
    }
};

QTEST_GUILESS_MAIN(TestSortOrder)
#include "tst_SortOrder.moc"
