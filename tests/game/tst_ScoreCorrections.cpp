/*
 * Checks adding a tenth to a score, removing an answer, finding and deleting players, and posting
 * the scores. The tests build a GameState with StateWith, in which players count from 1, call the
 * rule and compare what it returns or posts with what it changed. Where two rules must agree both
 * are run: the tally says whether two answers are one before RemoveAnswer acts on them, and
 * SortPlayers follows AddTenth. Posted lines and pauses land in one RecordingPoster list, so their
 * order is checked too.
 */
#include "support/GivenPlayers.h"
#include "support/RecordingPoster.h"

#include "game/model/GameState.h"
#include "game/rules/ScoreCorrections.h"
#include "game/rules/ScoreReport.h"
#include "game/rules/SortPlayers.h"
#include "game/rules/Tally.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class tst_ScoreCorrections : public QObject {
    Q_OBJECT

private slots:
    void addTenth_data() {
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("line");
        QTest::addColumn<float>("after");
        QTest::newRow("2.9") << 2.9f << u"Ann - score increased from 2.9 to 3"_s << 3.0f;
        QTest::newRow("0") << 0.0f << u"Ann - score increased from 0 to 0.1"_s << 0.1f;
        QTest::newRow("5") << 5.0f << u"Ann - score increased from 5 to 5.1"_s << 5.1f;
        QTest::newRow("twice from 7.1")
            << 7.1f << u"Ann - score increased from 7.1 to 7.2"_s << float(double(7.1f) + 0.1);
        // A sum in single precision would round this one up a step.
        QTest::newRow("summed in double precision")
            << 0x1.a374p-14f << u"Ann - score increased from 0.0001000054 to 0.1001"_s
            << 0x1.9a0276p-4f;
    }
    void addTenth() {
        QFETCH(float, score);
        QFETCH(QString, line);
        QFETCH(float, after);
        PlayerEntry player{u"Ann"_s, {}, 0, score, false};
        QCOMPARE(AddTenth(player), line);
        // QCOMPARE on two floats accepts a relative difference of about 1 in 100000, which would
        // hide a sum rounded one step off. The distance counts representable values, so 0 demands
        // the very same float.
        QCOMPARE(qFloatDistance(player.score, after), quint32(0)); // not fuzzily
    }

    // Bob goes from 5 to 5.1 and passes Ann, who was level with him and listed first.
    void aTenthBreaksATieInTheSort() {
        auto state = StateWith({{u"Ann"_s, {}, 5}, {u"Bob"_s, {}, 5}, {u"Cy"_s, {}, 2}});
        AddTenth(state->players[2]);
        SortPlayers(*state);
        QCOMPARE(NamesOf(*state), (QStringList{u"Bob"_s, u"Ann"_s, u"Cy"_s}));
        QCOMPARE(state->players[1].score, 5.1f);
    }

    // Remove takes out what the tally would count as the removed answer.
    void removeEmptiesTheSameAnswerAsTheTallyCountsIt_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("together");
        QTest::newRow("the same text") << u"cat"_s << u"cat"_s << true;
        QTest::newRow("capital first") << u"cat"_s << u"Cat"_s << true;
        QTest::newRow("all capitals") << u"cat"_s << u"CAT"_s << true;
        QTest::newRow("removed in capitals") << u"CAT"_s << u"cat"_s << true;
        QTest::newRow("beyond ASCII") << u"caf\u00e9"_s << u"CAF\u00c9"_s << true;
        QTest::newRow("a space before") << u"cat"_s << u" cat"_s << false;
        QTest::newRow("a space after") << u"cat"_s << u"cat "_s << false;
        QTest::newRow("another word") << u"cat"_s << u"cats"_s << false;
    }
    void removeEmptiesTheSameAnswerAsTheTallyCountsIt() {
        QFETCH(QString, removed);
        QFETCH(QString, other);
        QFETCH(bool, together);
        auto state = StateWith(
            {{u"Ann"_s, removed}, {u"Bob"_s, other}, {u"Cy"_s, u"dog"_s}, {u"Di"_s, removed}});
        // The span starts at index 0, which holds no player, so offset 1 and length 2 pick Ann and
        // Bob. One tally entry means their answers count as the same, and the removal below must
        // then empty both.
        QCOMPARE(TallyOf(std::span(state->players).subspan(1, 2)).size(), together ? 1 : 2);
        state->players[4].removalNotified = true; // told before: told again
        const QStringList told =
            together ? QStringList{u"Ann"_s, u"Bob"_s, u"Di"_s} : QStringList{u"Ann"_s, u"Di"_s};
        QCOMPARE(RemoveAnswer(*state, 1), told);
        QCOMPARE(AnswersOf(*state), (QStringList{{}, together ? QString() : other, u"dog"_s, {}}));
        QCOMPARE(state->removedAnswerCount, qint16(1));
        QCOMPARE(state->removedAnswers[1], removed);
        QCOMPARE(state->players[2].removalNotified, together);
        QCOMPARE(state->players[3].removalNotified, false);
    }

    // An empty answer is matched like any other: Bob's also fits Cy, and both are named, while Ann
    // keeps hers.
    void removeWithoutAnAnswerTellsEveryoneWithoutOne() {
        auto state = StateWith({{u"Ann"_s, u"dog"_s}, {u"Bob"_s, {}}, {u"Cy"_s, {}}});
        QCOMPARE(RemoveAnswer(*state, 2), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(state->removedAnswers[1], QString());
        QCOMPARE(state->players[1].answer, u"dog"_s);
    }

    // A full list does not stop the removal itself. Bob's answer is still emptied and he is still
    // named, but the count stays at its limit.
    void theFiftyFirstRemovalStoresNothing() {
        auto state = StateWith({{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"cat"_s}});
        state->removedAnswerCount = kMaxRemovedAnswers;
        state->removedAnswers[kMaxRemovedAnswers] = u"cat"_s;
        QCOMPARE(RemoveAnswer(*state, 1), QStringList{u"Bob"_s});
        QCOMPARE(state->removedAnswerCount, qint16(kMaxRemovedAnswers));
        QCOMPARE(AnswersOf(*state), (QStringList{u"dog"_s, {}}));
    }

    // The match is by exact case, unlike the comparison of answers. 0 can mean that nobody was
    // found because players count from 1.
    void findsTheExactName() {
        const auto state = StateWith({{u"bob"_s, {}}, {u"Bob"_s, {}}});
        QCOMPARE(FindPlayerNamed(*state, u"Bob"_s), 2);
        QCOMPARE(FindPlayerNamed(*state, u"BOB"_s), 0);
    }

    // Deleting the first of three moves 2 to 1 and 3 to 2, and the entry left over at 3 must be
    // emptied or Cy would be there twice. The second call deletes the last player, behind whom
    // nobody moves up.
    void deleteMovesTheLaterPlayersUp() {
        auto state = StateWith({{u"Ann"_s, {}, 3}, {u"Bob"_s, u"x"_s, 2}, {u"Cy"_s, u"y"_s, 1}});
        DeletePlayer(*state, 1);
        QCOMPARE(NamesOf(*state), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(state->players[2].score, 1.0f);
        QCOMPARE(state->players[3].name, QString());
        QCOMPARE(state->players[3].answer, QString());
        DeletePlayer(*state, 2);
        QCOMPARE(NamesOf(*state), QStringList{u"Bob"_s});
    }

    // The players stand highest first and are posted from the last one back. A pause follows each
    // player's line, including the last, but not the heading.
    void scoresComeLowestFirst() {
        auto state = StateWith({{u"Ann"_s, {}, 9}, {u"Bob"_s, {}, 5.1f}, {u"Cy"_s, {}, 0.1f}});
        state->delayLevel = 3;
        RecordingPoster room;
        PostScores(*state, room);
        const QString pause = RecordingPoster::PauseOf(3);
        QCOMPARE(room.events, (QStringList{u"Scores are:"_s, u"Cy - 0.1"_s, pause, u"Bob - 5.1"_s,
                                           pause, u"Ann - 9"_s, pause, u"=o=o=o=o="_s}));
    }

    void scoresWithoutPlayers() {
        RecordingPoster room;
        // The temporary state lives until the end of this statement, long enough for the call.
        PostScores(*StateWith({}), room);
        QCOMPARE(room.events, (QStringList{u"Scores are:"_s, u"=o=o=o=o="_s}));
    }
};

QTEST_GUILESS_MAIN(tst_ScoreCorrections)
#include "tst_ScoreCorrections.moc"
