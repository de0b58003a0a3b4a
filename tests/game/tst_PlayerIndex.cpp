/*
 * Checks that an index over player names gives the same slot as a plain search through the table.
 * FirstMatch is that plain search and supplies the expected values, so the rows list names and
 * senders but no slot numbers. The first test builds the index from a filled state, the second
 * starts from an empty state and adds entries one at a time. Slots count from 1, and 0 means that
 * no player has the name.
 */
#include "game/model/GameState.h"
#include "game/rules/PlayerIndex.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The lookup that the index stands for: the first entry whose name equals
// the sender's in lower case.
int FirstMatch(const GameState& state, const QString& name) {
    // The pass runs upward and returns at once, so of two names that differ only in case the lower
    // slot wins. With "Bob" in slot 1 and "BOB" in slot 3, "bob" gives 1.
    for (int p = 1; p <= state.playerCount; ++p) {
        if (state.players[p].name.toLower() == name.toLower())
            return p;
    }
    return 0;
}

// The count is raised before it is used as a subscript, so the first name lands in slot 1 and slot
// 0 stays unused. The caller must not pass more names than the table holds.
std::unique_ptr<GameState> StateWith(const QStringList& names) {
    auto state = std::make_unique<GameState>();
    for (const QString& name : names)
        state->players[++state->playerCount].name = name;
    return state;
}

} // namespace

class tst_PlayerIndex : public QObject {
    Q_OBJECT

private slots:
    void findsAsAPassFromTheTop_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("senders");
        QTest::newRow("case ignored, first entry wins")
            << QStringList{u"Bob"_s, u"ann"_s, u"BOB"_s}
            << QStringList{u"bob"_s, u"BoB"_s, u"ANN"_s, u"Bo"_s, u"Bobb"_s, QString()};
        // Same length and the same first and last four characters.
        QTest::newRow("names differing in the middle")
            << QStringList{u"Player Aaa 1"_s, u"Player Bbb 1"_s, u"player aab 1"_s}
            << QStringList{u"PLAYER BBB 1"_s, u"player aaa 1"_s, u"Player AAB 1"_s,
                           u"Player Ccc 1"_s};
        // Kept beside their slot and compared eight at a time, from both ends.
        QTest::newRow("names of eight to eleven characters")
            << QStringList{u"Player A"_s, u"Player Aa 1"_s, u"Player Ab 1"_s, u"Pl\u00C4yer Z1"_s,
                           u"Player@[1"_s}
            << QStringList{u"PLAYER A"_s,    u"player ab 1"_s,    u"PLAYER AA 1"_s,
                           u"Player Ac 1"_s, u"pl\u00E4yer z1"_s, u"Pl\u00C4YER Z1"_s,
                           u"player`{1"_s,   u"Player B"_s};
        // Each name has its own length from one to four characters. "abcde" and "b" must find
        // nothing, although one extends a stored name and the other is part of one.
        QTest::newRow("short names")
            << QStringList{u"A"_s, u"ab"_s, u"ABC"_s, u"abcd"_s}
            << QStringList{u"a"_s, u"AB"_s, u"abc"_s, u"ABCD"_s, u"abcde"_s, u"b"_s};
        // U+212A, the Kelvin sign, lowers to a plain "k" and so must find "K" in slot 4. Lowering
        // ASCII letters alone would miss it.
        QTest::newRow("beyond ASCII lowered in full")
            << QStringList{u"\u00C9cole"_s, u"\u00E9COLE"_s, u"Ecole"_s, u"K"_s}
            << QStringList{u"\u00E9cole"_s, u"\u00C9COLE"_s, u"ecole"_s,
                           u"\u212A"_s,     u"k"_s,          u"\u00C9"_s};
        QTest::newRow("a character beyond ASCII among ASCII ones")
            << QStringList{u"Zo\u00EB"_s, u"Zoe"_s} << QStringList{u"ZO\u00CB"_s, u"zoe"_s};
    }
    void findsAsAPassFromTheTop() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, senders);
        const auto state = StateWith(names);
        // Built after the table is filled, so the constructor has to take in the entries that are
        // already there.
        const PlayerIndex index(*state);
        // The stored names are looked up as well, which tests each in its own spelling. The sender
        // "player`{1" must not find "Player@[1": those signs differ by the same bit as upper and
        // lower case letters, but they are not letters.
        for (const QString& sender : senders + names)
            QCOMPARE(index.Find(sender), FirstMatch(*state, sender));
    }

    // The index starts empty and each entry goes into the table, then the count, then the index.
    // The names alternate between "Player " and "pLAYER ", so the lookups in lower case match no
    // stored spelling exactly.
    void fullTableAndAppendedEntries() {
        auto state = std::make_unique<GameState>();
        PlayerIndex index(*state);
        for (int p = 1; p <= kMaxPlayers; ++p) {
            state->players[p].name = (p % 2 ? u"Player "_s : u"pLAYER "_s) + QString::number(p);
            state->playerCount = qint16(p);
            index.Add(state->players[p].name, p);
        }
        // A separate loop, so that early entries are looked up again after later ones have been
        // added.
        for (int p = 1; p <= kMaxPlayers; ++p)
            QCOMPARE(index.Find(QString(u"player "_s + QString::number(p))), p);
        // Holds as long as kMaxPlayers is below 128, and the next check needs it to be at least
        // 64. Changing the table size beyond these bounds means changing both lines.
        QCOMPARE(index.Find(u"player 128"_s), 0);
        QCOMPARE(PlayerIndex(*state).Find(u"PLAYER 64"_s), 64);
    }
};

QTEST_GUILESS_MAIN(tst_PlayerIndex)
#include "tst_PlayerIndex.moc"
