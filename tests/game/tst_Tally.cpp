/*
 * Follows the answers to a question from the players' entries to the posted result and on to the
 * clearing for the next question. TallyAnswers groups the answers into the GameState's tally,
 * ScorePlayers turns the group sizes into points, and ResultLines words the tally, so both need
 * TallyAnswers to have run first. The orders expected of the tally and of SortPlayers are those of
 * an exchange sort, which can reorder ties, and they are checked exactly. Players and tally
 * entries count from 1. ProperCase, IsSameAnswer and WinnersLine are also checked directly,
 * without a state.
 */
#include "support/GivenPlayers.h"

#include "game/model/GameState.h"
#include "game/rules/ProperCase.h"
#include "game/rules/QuestionClearing.h"
#include "game/rules/ResultLines.h"
#include "game/rules/SortPlayers.h"
#include "game/rules/Tally.h"
#include "game/rules/WinnersLine.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// One player per answer, tallied.
std::unique_ptr<GameState> TalliedStateAnswering(const QStringList& answers) {
    // Names start at P0, because the list is still empty when the first is made. Empty answers
    // still get a player, so that the tally has something to leave out.
    QList<GivenPlayer> players;
    for (const QString& answer : answers)
        players.append({u"P"_s + QString::number(players.size()), answer});
    auto state = StateWith(players);
    TallyAnswers(*state);
    return state;
}

// Writes the entries as answer=count. tallyPointer is the index of the last entry in use, so 0
// gives an empty list, and leftovers behind it would not show here.
QStringList TallyOf(const GameState& state) {
    QStringList entries;
    for (int i = 1; i <= state.tallyPointer; ++i)
        entries.append(state.answerTally[i].answer + u'=' +
                       QString::number(state.answerTally[i].count));
    return entries;
}

const QString kAcute = u"\u00B4"_s;

} // namespace

class TestTally : public QObject {
    Q_OBJECT

private slots:
    // The expected orders follow from comparing each place with all later ones and swapping at
    // once when the later count is greater. Equal counts are not swapped with each other, but a
    // swap with a third entry can carry one past the other.
    void tally_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("tally");
        // z is greater than x and changes places with it directly, which puts x behind y although
        // x came first.
        QTest::newRow("not stable: x 1, y 1, z 2 give z, y, x")
            << QStringList{u"x"_s, u"y"_s, u"z"_s, u"z"_s}
            << QStringList{u"z=2"_s, u"y=1"_s, u"x=1"_s};
        QTest::newRow("lower case groups")
            << QStringList{u"Dog"_s, u"dog"_s, u"DOG"_s} << QStringList{u"dog=3"_s};
        QTest::newRow("empty answers are left out")
            << QStringList{QString(), u"cat"_s, QString()} << QStringList{u"cat=1"_s};
        QTest::newRow("no answers") << QStringList{QString(), QString()} << QStringList();
        QTest::newRow("first occurrence order before the sort")
            << QStringList{u"red"_s, u"blue"_s, u"red"_s, u"blue"_s, u"green"_s}
            << QStringList{u"red=2"_s, u"blue=2"_s, u"green=1"_s};
        // Space inside an answer is part of it, so these stay two groups.
        QTest::newRow("spaces inside count") << QStringList{u"new york"_s, u"newyork"_s}
                                             << QStringList{u"new york=1"_s, u"newyork=1"_s};
        QTest::newRow("all equal stay") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
                                        << QStringList{u"a=1"_s, u"b=1"_s, u"c=1"_s, u"d=1"_s};
        QTest::newRow("two ties, leaders first")
            << QStringList{u"a"_s, u"a"_s, u"b"_s, u"c"_s, u"c"_s, u"d"_s}
            << QStringList{u"a=2"_s, u"c=2"_s, u"b=1"_s, u"d=1"_s};
        // The counts are a 1, b 2, c 1, d 2. b swaps with a in the first place, then d swaps with
        // a in the second, which drops a to the end, behind c.
        QTest::newRow("two ties, leaders second")
            << QStringList{u"a"_s, u"b"_s, u"b"_s, u"c"_s, u"d"_s, u"d"_s}
            << QStringList{u"b=2"_s, u"d=2"_s, u"c=1"_s, u"a=1"_s};
        QTest::newRow("three ties of two")
            << QStringList{u"a"_s, u"b"_s, u"b"_s, u"b"_s, u"c"_s, u"c"_s,
                           u"d"_s, u"d"_s, u"d"_s, u"e"_s, u"f"_s, u"f"_s}
            << QStringList{u"b=3"_s, u"d=3"_s, u"c=2"_s, u"f=2"_s, u"e=1"_s, u"a=1"_s};
        QTest::newRow("a tie of three on top")
            << QStringList{u"a"_s, u"b"_s, u"b"_s, u"b"_s, u"c"_s,
                           u"c"_s, u"c"_s, u"d"_s, u"d"_s, u"d"_s}
            << QStringList{u"b=3"_s, u"c=3"_s, u"d=3"_s, u"a=1"_s};
    }
    void tally() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, tally);
        const auto state = TalliedStateAnswering(answers);
        QCOMPARE(TallyOf(*state), tally);
    }

    // Points are the size of the player's answer group and are added to the score: Ann 1 + 2 = 3,
    // Bob 0.1 + 2 = 2.1, Cid 5 + 1 = 6. Dee has no answer, so her score stays at 2 and the 7
    // points set by hand are neither cleared nor added.
    void scorePlayers() {
        const auto state = StateWith({{u"Ann"_s, u"Dog"_s, 1.0f},
                                      {u"Bob"_s, u"dog"_s, 0.1f},
                                      {u"Cid"_s, u"cat"_s, 5.0f},
                                      {u"Dee"_s, QString(), 2.0f}});
        state->players[4].points = 7; // not touched without an answer
        TallyAnswers(*state);
        ScorePlayers(*state);
        QCOMPARE(state->players[1].points, 2);
        QCOMPARE(state->players[1].score, 3.0f);
        QCOMPARE(state->players[2].points, 2);
        QCOMPARE(state->players[2].score, 2.1f);
        QCOMPARE(state->players[3].points, 1);
        QCOMPARE(state->players[3].score, 6.0f);
        QCOMPARE(state->players[4].points, 7);
        QCOMPARE(state->players[4].score, 2.0f);
    }

    // The same exchange as in the tally, on scores: a later player moves ahead when the score is
    // strictly greater. Hosts and players see the order of ties, so a stable library sort in its
    // place would fail several of these rows.
    void sortPlayers_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("equal scores as the exchange sort leaves them")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s} << QList<float>{1, 1, 2}
            << QStringList{u"Cid"_s, u"Bob"_s, u"Ann"_s};
        QTest::newRow("already sorted stays")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s} << QList<float>{3, 2, 1}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s};
        QTest::newRow("a tenth lifts ahead")
            << QStringList{u"Ann"_s, u"Bob"_s} << QList<float>{5.0f, 5.1f}
            << QStringList{u"Bob"_s, u"Ann"_s};
        QTest::newRow("one player")
            << QStringList{u"Ann"_s} << QList<float>{0} << QStringList{u"Ann"_s};
        QTest::newRow("all equal stay")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s} << QList<float>{1, 1, 1, 1}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s};
        QTest::newRow("ascending turns round")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s} << QList<float>{1, 2, 3, 4}
            << QStringList{u"Dee"_s, u"Cid"_s, u"Bob"_s, u"Ann"_s};
        QTest::newRow("tie at the bottom turns round")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s} << QList<float>{0, 0, 5}
            << QStringList{u"Cid"_s, u"Bob"_s, u"Ann"_s};
        // Bob swaps with Ann, then Cid swaps with Ann in the second place. The leaders are not
        // exchanged with each other, so they keep their order.
        QTest::newRow("tie at the top keeps its order")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s} << QList<float>{0, 3, 3}
            << QStringList{u"Bob"_s, u"Cid"_s, u"Ann"_s};
        QTest::newRow("two ties interleaved")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s} << QList<float>{1, 2, 1, 2}
            << QStringList{u"Bob"_s, u"Dee"_s, u"Cid"_s, u"Ann"_s};
        QTest::newRow("tenths interleaved") << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s}
                                            << QList<float>{2.0f, 2.1f, 2.0f, 2.1f}
                                            << QStringList{u"Bob"_s, u"Dee"_s, u"Cid"_s, u"Ann"_s};
        QTest::newRow("ties behind a leader stay")
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s} << QList<float>{5, 1, 1, 1}
            << QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dee"_s};
        // Tells swapping at once from swapping once per pass with the greatest. In the third place
        // P3 gives way to P4 and P4 then to P8, which sends P4 to the end, so P6 reaches fourth
        // place before it. One swap per pass would leave P4 ahead of P6.
        QTest::newRow("three ties of three sizes")
            << QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s, u"P7"_s, u"P8"_s}
            << QList<float>{1, 3, 1, 2, 3, 2, 1, 3}
            << QStringList{u"P2"_s, u"P5"_s, u"P8"_s, u"P6"_s, u"P4"_s, u"P1"_s, u"P7"_s, u"P3"_s};
        QTest::newRow("no players") << QStringList() << QList<float>() << QStringList();
    }
    void sortPlayers() {
        QFETCH(QStringList, names);
        QFETCH(QList<float>, scores);
        QFETCH(QStringList, sorted);
        // Each answer names its owner, so the loop at the end shows whether a swap moved the whole
        // entry or just the name and score.
        QList<GivenPlayer> players;
        for (int i = 0; i < names.size(); ++i)
            players.append({names[i], u"answer of "_s + names[i], scores[i]});
        const auto state = StateWith(players);
        SortPlayers(*state);
        QCOMPARE(NamesOf(*state), sorted);
        for (int p = 1; p <= state->playerCount; ++p)
            QCOMPARE(state->players[p].answer, u"answer of "_s + state->players[p].name);
    }

    // The first letter of each word is raised and the rest lowered. Words are parted by space,
    // tab, NUL, VT, FF, CR and LF; an apostrophe, a hyphen or a no-break space does not start a
    // new word.
    void properCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proper");
        QTest::newRow("two words") << u"new york"_s << u"New York"_s;
        QTest::newRow("apostrophe is no separator") << u"o'neil"_s << u"O'neil"_s;
        QTest::newRow("hyphen is no separator") << u"t-rex"_s << u"T-rex"_s;
        QTest::newRow("upper case lowered") << u"mcDONALD"_s << u"Mcdonald"_s;
        QTest::newRow("tab and NUL separate")
            << u"a\tb"_s + QChar(u'\0') + u"c"_s << u"A\tB"_s + QChar(u'\0') + u"C"_s;
        QTest::newRow("VT FF CR LF separate") << u"a\vb\fc\rd\ne"_s << u"A\vB\fC\rD\nE"_s;
        QTest::newRow("no-break space is no separator") << u"a\u00A0b"_s << u"A\u00A0b"_s;
        QTest::newRow("accented") << u"\u00E9cole"_s << u"\u00C9cole"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void properCase() {
        QFETCH(QString, text);
        QFETCH(QString, proper);
        QCOMPARE(ProperCase(text), proper);
    }

    // The short cuts of the compare give what the lowered forms give.
    void sameAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << u"New York"_s << u"new YORK"_s << true;
        QTest::newRow("Latin-1 case") << u"\u00C9cole"_s << u"\u00E9COLE"_s << true;
        QTest::newRow("one longer") << u"answer"_s << u"answers"_s << false;
        QTest::newRow("differ first") << u"answer 4"_s << u"reply 5"_s << false;
        QTest::newRow("both empty") << QString() << QString() << true;
        // U+0130 is one unit but lowers to two, i and U+0307. The texts have 2 and 3 units and are
        // still the same answer, so a difference in length alone must not decide.
        QTest::newRow("lowered longer") << u"x\u0130"_s << u"Xi\u0307"_s << true;
        QTest::newRow("differ before a wide letter") << u"a\u0130"_s << u"bi\u0307"_s << false;
        QTest::newRow("differ last behind a wide letter") << u"\u0130x"_s << u"i\u0307y"_s << false;
        // Here the lengths do decide: "i" stays one unit while the other lowers to i and U+0307,
        // and the extra mark is a difference.
        QTest::newRow("wide letter in the longer's tail") << u"i"_s << u"I\u0307"_s << false;
        QTest::newRow("Greek case") << u"\u03A9mega"_s << u"\u03C9MEGA"_s << true;
        // U+039C lowers to U+03BC, not to the micro sign U+00B5, which is already lower case. Case
        // folding would make the two equal; lowering does not, and the tally goes by lowering.
        QTest::newRow("Latin-1 beside Greek") << u"\u00B5"_s << u"\u039C"_s << false;
    }
    void sameAnswer() {
        QFETCH(QString, answer);
        QFETCH(QString, other);
        QFETCH(bool, same);
        // The first check ties the row to the form the tally groups by, and the next two hold
        // IsSameAnswer to it. Both orders are tried because the texts can differ in length and
        // either may be the longer one.
        QCOMPARE(TalliedForm(answer) == TalliedForm(other), same);
        QCOMPARE(IsSameAnswer(answer, other), same);
        QCOMPARE(IsSameAnswer(other, answer), same);
    }

    // Up to three answers are named, from four on just their shared count. A space follows each
    // name and the joining text brings its own, hence two spaces before an ampersand.
    void winnersLine_data() {
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("one") << QStringList{u"Dog"_s} << 3 << u"wtg Dog "_s + kAcute;
        QTest::newRow("two") << QStringList{u"Dog"_s, u"Cat"_s} << 2
                             << u"wtg Dog  & Cat "_s + kAcute;
        QTest::newRow("three") << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1
                               << u"wtg A  & B  & C "_s + kAcute;
        QTest::newRow("four name the count")
            << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s} << 2 << u"wtg 2's "_s + kAcute;
        QTest::newRow("five") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s} << 1
                              << u"wtg 1's "_s + kAcute;
    }
    void winnersLine() {
        QFETCH(QStringList, top);
        QFETCH(int, count);
        QFETCH(QString, line);
        QCOMPARE(WinnersLine(top, qint16(count)), line);
    }

    void resultLines_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // Without an answer this is the sole line: no separator and no winners.
        QTest::newRow("none") << QStringList{QString()}
                              << QStringList{u"No answers were received."_s};
        // The heading goes by the number of different answers, not of players: three players with
        // one answer give the singular.
        QTest::newRow("one answer three times")
            << QStringList{u"Dog"_s, u"dog"_s, u"DOG"_s}
            << QStringList{u"The following answer was received:"_s, u"Dog - 3"_s, u"+o+o+o+"_s,
                           u"wtg Dog "_s + kAcute};
        // The winners are the entries whose count equals that of the first, here Red and Blue with
        // 2. Green has 1 and is listed but not named.
        QTest::newRow("two share the top")
            << QStringList{u"red"_s, u"blue"_s, u"red"_s, u"blue"_s, u"green"_s}
            << QStringList{u"The following answers were received:"_s,
                           u"Red - 2"_s,
                           u"Blue - 2"_s,
                           u"Green - 1"_s,
                           u"+o+o+o+"_s,
                           u"wtg Red  & Blue "_s + kAcute};
        // All five lead with 1, too many to name, so the last line gives the count.
        QTest::newRow("five single answers")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}
            << QStringList{u"The following answers were received:"_s,
                           u"A - 1"_s,
                           u"B - 1"_s,
                           u"C - 1"_s,
                           u"D - 1"_s,
                           u"E - 1"_s,
                           u"+o+o+o+"_s,
                           u"wtg 1's "_s + kAcute};
    }
    void resultLines() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, lines);
        const auto state = TalliedStateAnswering(answers);
        QCOMPARE(ResultLines(*state), lines);
    }

    // ResultLines changes the state it reads: the proper-case form is written back into the tally.
    // Code that runs after it finds "New York" there, not the lowered form that TallyAnswers
    // grouped by.
    void resultLinesKeepProperCaseInTally() {
        const auto state = StateWith({{u"Ann"_s, u"new york"_s}});
        TallyAnswers(*state);
        ResultLines(*state);
        QCOMPARE(state->answerTally[1].answer, u"New York"_s);
    }

    // Scoring comes before the clearing, so the scores to be kept already include this question: 1
    // + 1 = 2 for Ann and 2 + 1 = 3 for Bob.
    void clearingKeepsOnlyScores() {
        const auto state = StateWith({{u"Ann"_s, u"dog"_s, 1.0f}, {u"Bob"_s, u"cat"_s, 2.0f}});
        TallyAnswers(*state);
        ScorePlayers(*state);
        // Removals and the answer count are set by hand, since neither the tally nor the scoring
        // is being checked for them. Without values other than the defaults the checks below would
        // pass even if nothing were cleared.
        state->players[2].removalNotified = true;
        state->removedAnswerCount = 1;
        state->removedAnswers[1] = u"cat"_s;
        state->answerCount = 2;
        ClearQuestionAnswers(*state);
        QCOMPARE(state->tallyPointer, 0);
        // Resetting the pointer is not enough: the entries behind it must be emptied too, and so
        // must the text of the removed answer.
        QCOMPARE(state->answerTally[1].answer, QString());
        QCOMPARE(state->answerTally[2].count, 0);
        QCOMPARE(state->answerCount, 0);
        QCOMPARE(state->removedAnswerCount, 0);
        QCOMPARE(state->removedAnswers[1], QString());
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(state->players[p].answer, QString());
            QCOMPARE(state->players[p].points, 0);
            QCOMPARE(state->players[p].removalNotified, false);
        }
        QCOMPARE(state->players[1].score, 2.0f);
        QCOMPARE(state->players[2].score, 3.0f);
        QCOMPARE(NamesOf(*state), (QStringList{u"Ann"_s, u"Bob"_s}));
    }
};

QTEST_GUILESS_MAIN(TestTally)
#include "tst_Tally.moc"
