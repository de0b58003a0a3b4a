/*
 * Checks how players' answers are grouped on a board, joined or split by the host or by look-alike
 * rules, and carried into tally, scores, log and result lines. A test builds a game state, calls
 * Update to group its answers, changes the grouping through group indexes and compares short text
 * forms of the board. Indexes hold just for the present grouping, and Update has to run again
 * after the players change. The board is a member reset before each test, while the states are
 * local.
 */
#include "support/BoardGroups.h"
#include "support/GivenPlayers.h"

#include "game/log/GameLog.h"
#include "game/model/GameState.h"
#include "game/rules/AnswerBoard.h"
#include "game/rules/ResultLines.h"
#include "game/rules/Tally.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// One player per answer, named P1, P2, ... in table order.
std::unique_ptr<GameState> Answering(const QStringList& answers) {
    QList<GivenPlayer> players;
    for (const QString& answer : answers)
        players.append({u"P"_s + QString::number(players.size() + 1), answer});
    return StateWith(players);
}

// "kept=count (text:count, ...) maker" for each group, in board order.
QStringList Shown(const AnswerBoard& board) {
    QStringList lines;
    for (const BoardGroup& group : board.Groups()) {
        QStringList texts;
        for (const BoardAnswer& answer : group.answers)
            texts << answer.text + u':' + QString::number(answer.count);
        const QString maker = group.madeBy == GroupMaker::Host   ? u" host"_s
                              : group.madeBy == GroupMaker::Rule ? u" rule"_s
                                                                 : QString();
        lines << group.kept + u'=' + QString::number(group.count) + u" ("_s + texts.join(u", "_s) +
                     u')' + maker;
    }
    return lines;
}

// "first / second: rule" for each suggestion.
QStringList Suggested(const AnswerBoard& board) {
    QStringList lines;
    for (const BoardSuggestion& suggestion : board.Suggestions())
        lines << board.Groups()[suggestion.first].kept + u" / "_s +
                     board.Groups()[suggestion.second].kept + u": "_s +
                     LookAlikeRuleText(suggestion.rule);
    return lines;
}

void Join(AnswerBoard& board, const GameState& state, const QStringList& kept) {
    // All indexes are found before SameAnswer runs, because joining changes the groups and an
    // index found earlier could then point elsewhere.
    QList<int> groups;
    for (const QString& text : kept)
        groups << GroupOf(board, text);
    board.SameAnswer(state, groups);
}

} // namespace

class TestAnswerBoard : public QObject {
    Q_OBJECT

    AnswerBoard board;

private slots:
    // Qt Test runs this before each test function and each data row. Clear() would not be enough
    // here, since it keeps the look-alike option, which would then leak from one test into the
    // next.
    void init() { board = AnswerBoard(); }

    void showsTheAnswersAsTheyWillBeTalliedAndLeavesTheTable() {
        const auto state = StateWith({{u"Ann"_s, u"Apple"_s},
                                      {u"bob"_s, u"pear"_s},
                                      {u"Cid"_s, u"APPLE"_s},
                                      {u"Dee"_s, QString()},
                                      {u"Eve"_s, u"fig"_s}});
        // Apple and APPLE fall together under the lower-case text with a count of 2, and Dee's
        // empty answer makes no group.
        board.Update(*state);
        QCOMPARE(Shown(board),
                 (QStringList{u"apple=2 (apple:2)"_s, u"pear=1 (pear:1)"_s, u"fig=1 (fig:1)"_s}));
        QCOMPARE(board.Groups()[0].players, (QStringList{u"Ann"_s, u"Cid"_s}));
        QCOMPARE(board.Groups()[1].players, QStringList{u"bob"_s});
        QVERIFY(board.Kept().isEmpty());
        // Grouping must not write back: the players keep their own spelling, and tallyPointer
        // stays at 0 because the tally is made by a separate call.
        QCOMPARE(AnswersOf(*state),
                 (QStringList{u"Apple"_s, u"pear"_s, u"APPLE"_s, QString(), u"fig"_s}));
        QCOMPARE(state->tallyPointer, qint16(0));
    }

    // The tally's exchange sort puts y ahead of x, although x came first.
    // The group of both counts as much as z, and stands first, as its
    // first text came first.
    void sameAnswerKeepsTheLargestOrTheFirstInTallyOrder_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("joined");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the largest")
            << QStringList{u"aple"_s, u"apple"_s, u"apple"_s} << QStringList{u"aple"_s, u"apple"_s}
            << QStringList{u"apple=3 (apple:2, aple:1) host"_s};
        QTest::newRow("a tie") << QStringList{u"x"_s, u"y"_s, u"z"_s, u"z"_s}
                               << QStringList{u"x"_s, u"y"_s}
                               << QStringList{u"y=2 (y:1, x:1) host"_s, u"z=2 (z:2)"_s};
    }
    void sameAnswerKeepsTheLargestOrTheFirstInTallyOrder() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, joined);
        QFETCH(QStringList, shown);
        const auto state = Answering(answers);
        board.Update(*state);
        Join(board, *state, joined);
        QCOMPARE(Shown(board), shown);
    }

    // Follows a group of three spellings from the board into tally, points, log and results. Ann
    // starts with a score of 1, so her total of 4 shows that the 3 points are added and do not
    // replace it.
    void groupsCountAsOneAnswerUnderTheKeptText() {
        const auto state = StateWith({{u"Ann"_s, u"Apple"_s, 1.0f},
                                      {u"Bob"_s, u"aple"_s},
                                      {u"Cid"_s, u"Apples"_s},
                                      {u"Dee"_s, u"pear"_s}});
        board.Update(*state);
        Join(board, *state, {u"apple"_s, u"aple"_s, u"apples"_s});
        // Choosing the kept text renames the group and nothing more: its members, their order and
        // their counts stay as they were.
        board.KeepText(*state, GroupOf(board, u"apple"_s), u"apples"_s);
        QCOMPARE(Shown(board), (QStringList{u"apples=3 (apple:1, aple:1, apples:1) host"_s,
                                            u"pear=1 (pear:1)"_s}));
        // Both calls get the same Kept(), so the points agree with the tally: 3 for each player of
        // the group, 1 for Dee.
        TallyAnswers(*state, board.Kept());
        ScorePlayers(*state, board.Kept());
        QCOMPARE(state->tallyPointer, qint16(2));
        QCOMPARE(state->answerTally[1].answer, u"apples"_s);
        QCOMPARE(state->answerTally[1].count, qint16(3));
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(state->players[p].points, qint16(3));
        QCOMPARE(state->players[1].score, 4.0f);
        QCOMPARE(state->players[4].points, qint16(1));
        // Each player keeps his own answer in the log's player lines.
        const QString block = QuestionBlockText(*state);
        // The tally part of the log uses the lower-case text and CRLF line ends. On Bob's line the
        // answer follows 3 letters and 36 spaces, so it begins at the 40th character.
        QVERIFY(block.contains(u"\r\napples - 3\r\npear - 1\r\n"_s));
        QVERIFY(block.contains(u"\r\nBob"_s + QString(36, u' ') + u"aple"_s));
        QCOMPARE(ResultLines(*state),
                 (QStringList{u"The following answers were received:"_s, u"Apples - 3"_s,
                              u"Pear - 1"_s, u"+o+o+o+"_s, u"wtg Apples \u00B4"_s}));
    }

    // A join covers the texts, not the players who sent them, so it still holds when others send
    // the same text later.
    void aLaterAnswerWithAGroupedTextJoinsItsGroup() {
        const auto state = Answering({u"apple"_s, u"aple"_s, u"pear"_s});
        board.Update(*state);
        Join(board, *state, {u"apple"_s, u"aple"_s});
        // With P3 and P4 added, aple rises to 3 and is listed first, yet the kept text stays
        // apple.
        state->players[3].answer = u"APLE"_s;
        // The table counts from 1, so the counter is raised first and then names the new slot,
        // here 4.
        state->players[++state->playerCount] = {u"P4"_s, u"Aple"_s, 0, 0.0f, false};
        board.Update(*state);
        QCOMPARE(Shown(board), QStringList{u"apple=4 (aple:3, apple:1) host"_s});
    }

    void splitUndoesTheHostsGroup() {
        const auto state = Answering({u"apple"_s, u"aple"_s, u"apple"_s});
        board.Update(*state);
        Join(board, *state, {u"apple"_s, u"aple"_s});
        // The join left a single group, so its index is 0. After the split the pair is offered to
        // the host again, unlike a split group of the rule.
        board.Split(*state, 0);
        QCOMPARE(Shown(board), (QStringList{u"apple=2 (apple:2)"_s, u"aple=1 (aple:1)"_s}));
        QVERIFY(board.Kept().isEmpty());
        QCOMPARE(Suggested(board), QStringList{u"apple / aple: a typo"_s});
    }

    // Not the typo, and not "&" for "and": those the host is offered.
    void lookAlikeAnswersCountAsOneBySureRulesOnly() {
        const auto state = Answering({u"apple"_s, u"Apples"_s, u"an apple"_s, u"aple"_s,
                                      u"salt & pepper"_s, u"Salt and pepper"_s});
        board.SetCountLookAlikeAsOne(true);
        board.Update(*state);
        // The first three differ by a plural or an article, so the rule joins them, 1 each making
        // 3. A suggestion names a group by its kept text, so the typo is offered against the whole
        // group.
        QCOMPARE(Shown(board),
                 (QStringList{u"apple=3 (apple:1, apples:1, an apple:1) rule"_s,
                              u"aple=1 (aple:1)"_s, u"salt & pepper=1 (salt & pepper:1)"_s,
                              u"salt and pepper=1 (salt and pepper:1)"_s}));
        QCOMPARE(Suggested(board), (QStringList{u"apple / aple: a typo"_s,
                                                u"salt & pepper / salt and pepper: \"&\" for "
                                                u"\"and\""_s}));
    }

    void aSplitRuleGroupStaysApartAndIsNotOfferedAgain() {
        const auto state = Answering({u"apple"_s, u"apples"_s, u"apple"_s});
        board.SetCountLookAlikeAsOne(true);
        board.Update(*state);
        board.Split(*state, 0);
        // The new text looks like both halves of the split. It joins neither, although the option
        // is on, and is offered against each.
        state->players[++state->playerCount] = {u"P4"_s, u"an apple"_s, 0, 0.0f, false};
        board.Update(*state);
        QCOMPARE(Shown(board), (QStringList{u"apple=2 (apple:2)"_s, u"apples=1 (apples:1)"_s,
                                            u"an apple=1 (an apple:1)"_s}));
        QCOMPARE(Suggested(board), (QStringList{u"apple / an apple: an article"_s,
                                                u"apples / an apple: a plural"_s}));
    }

    // On their own, apple and apples would be joined by the rule, but here each already belongs to
    // a group of the host. Both groups keep their count of 2 and their maker.
    void theRuleNeverPutsTwoGroupsOfTheHostTogether() {
        const auto state = Answering({u"apple"_s, u"x"_s, u"apples"_s, u"y"_s});
        board.Update(*state);
        Join(board, *state, {u"apple"_s, u"x"_s});
        Join(board, *state, {u"apples"_s, u"y"_s});
        board.SetCountLookAlikeAsOne(true);
        board.Update(*state);
        QCOMPARE(Shown(board), (QStringList{u"apple=2 (apple:1, x:1) host"_s,
                                            u"apples=2 (apples:1, y:1) host"_s}));
    }

    void clearForgetsTheQuestionButNotTheOption() {
        const auto state = Answering({u"apple"_s, u"aple"_s});
        board.SetCountLookAlikeAsOne(true);
        board.Update(*state);
        Join(board, *state, {u"apple"_s, u"aple"_s});
        board.Clear();
        QVERIFY(board.Groups().isEmpty() && board.Kept().isEmpty());
        QVERIFY(board.CountsLookAlikeAsOne());
        // The same answers come back apart: the join is forgotten, and a typo is not joined by the
        // rule even with the option on.
        board.Update(*state);
        QCOMPARE(Shown(board), (QStringList{u"apple=1 (apple:1)"_s, u"aple=1 (aple:1)"_s}));
    }
};

QTEST_APPLESS_MAIN(TestAnswerBoard)
#include "tst_AnswerBoard.moc"
