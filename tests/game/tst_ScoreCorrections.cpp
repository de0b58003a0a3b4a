/*
 * Tests rules that change single entries of a game state: adding a tenth to a score, removing an
 * answer, deleting a player, and posting the scores. The tests build a state with StateWith, call
 * a rule, and compare what it returns with what it leaves in the state. Players stand in the table
 * from index 1, so 0 can mean that a name was not found. Posted scores go to a RecordingPoster,
 * which keeps lines and pauses in one sequence so that their order can be compared.
 */
#include "support/GivenPlayers.h"
#include "support/RecordingPoster.h"

#include "game/model/GameState.h"
#include "game/rules/ScoreCorrections.h"
#include "game/rules/ScoreReport.h"
#include "game/rules/SortPlayers.h"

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
        // QCOMPARE takes nearly equal floats as equal and would accept a neighbouring value. A
        // distance of 0 demands the very same float, which the double precision row depends on.
        QCOMPARE(qFloatDistance(player.score, after), quint32(0)); // not fuzzily
    }

    void aTenthBreaksATieInTheSort() {
        auto state = StateWith({{u"Ann"_s, {}, 5}, {u"Bob"_s, {}, 5}, {u"Cy"_s, {}, 2}});
        AddTenth(state->players[2]);
        SortPlayers(*state);
        QCOMPARE(NamesOf(*state), (QStringList{u"Bob"_s, u"Ann"_s, u"Cy"_s}));
        QCOMPARE(state->players[1].score, 5.1f);
    }

    void removeEmptiesExactlyThatAnswer() {
        auto state = StateWith(
            {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"Dog"_s}, {u"Cy"_s, u"dog"_s}, {u"Di"_s, {}}});
        state->players[3].removalNotified = true; // told before: told again
        // Player 1 answered dog, so Ann and Cy lose that answer. The comparison respects case, so
        // Bob keeps Dog, and Di, who had no answer, is not among the names returned.
        QCOMPARE(RemoveAnswer(*state, 1), (QStringList{u"Ann"_s, u"Cy"_s}));
        QCOMPARE(AnswersOf(*state), (QStringList{{}, u"Dog"_s, {}, {}}));
        QCOMPARE(state->removedAnswerCount, qint16(1));
        QCOMPARE(state->removedAnswers[1], u"dog"_s);
        QCOMPARE(state->players[1].removalNotified, true);
        QCOMPARE(state->players[2].removalNotified, false);
    }

    void removeWithoutAnAnswerTellsEveryoneWithoutOne() {
        auto state = StateWith({{u"Ann"_s, u"dog"_s}, {u"Bob"_s, {}}, {u"Cy"_s, {}}});
        QCOMPARE(RemoveAnswer(*state, 2), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(state->removedAnswers[1], QString());
        QCOMPARE(state->players[1].answer, u"dog"_s);
    }

    void theFiftyFirstRemovalStoresNothing() {
        auto state = StateWith({{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"cat"_s}});
        // A full list does not block the removal itself: Bob is still returned and his answer is
        // cleared, but the count stays at the limit.
        state->removedAnswerCount = kMaxRemovedAnswers;
        state->removedAnswers[kMaxRemovedAnswers] = u"cat"_s;
        QCOMPARE(RemoveAnswer(*state, 1), QStringList{u"Bob"_s});
        QCOMPARE(state->removedAnswerCount, qint16(kMaxRemovedAnswers));
        QCOMPARE(AnswersOf(*state), (QStringList{u"dog"_s, {}}));
    }

    void findsTheExactName() {
        const auto state = StateWith({{u"bob"_s, {}}, {u"Bob"_s, {}}});
        QCOMPARE(FindPlayerNamed(*state, u"Bob"_s), 2);
        QCOMPARE(FindPlayerNamed(*state, u"BOB"_s), 0);
    }

    void deleteMovesTheLaterPlayersUp() {
        auto state = StateWith({{u"Ann"_s, {}, 3}, {u"Bob"_s, u"x"_s, 2}, {u"Cy"_s, u"y"_s, 1}});
        // Bob and Cy move from 2 and 3 to 1 and 2, scores included, and the row left over at 3 is
        // emptied. The second call deletes the last player, with nobody behind to move.
        DeletePlayer(*state, 1);
        QCOMPARE(NamesOf(*state), (QStringList{u"Bob"_s, u"Cy"_s}));
        QCOMPARE(state->players[2].score, 1.0f);
        QCOMPARE(state->players[3].name, QString());
        QCOMPARE(state->players[3].answer, QString());
        DeletePlayer(*state, 2);
        QCOMPARE(NamesOf(*state), QStringList{u"Bob"_s});
    }

    void scoresComeLowestFirst() {
        auto state = StateWith({{u"Ann"_s, {}, 9}, {u"Bob"_s, {}, 5.1f}, {u"Cy"_s, {}, 0.1f}});
        state->delayLevel = 3;
        RecordingPoster room;
        PostScores(*state, room);
        const QString pause = RecordingPoster::PauseOf(3);
        // The table holds the highest score first, so the lines start from its end. A pause
        // follows a player's line but not the heading, so three players give three pauses.
        QCOMPARE(room.events, (QStringList{u"Scores are:"_s, u"Cy - 0.1"_s, pause, u"Bob - 5.1"_s,
                                           pause, u"Ann - 9"_s, pause, u"=o=o=o=o="_s}));
    }

    void scoresWithoutPlayers() {
        RecordingPoster room;
        PostScores(*StateWith({}), room);
        QCOMPARE(room.events, (QStringList{u"Scores are:"_s, u"=o=o=o=o="_s}));
    }
};

QTEST_GUILESS_MAIN(tst_ScoreCorrections)
#include "tst_ScoreCorrections.moc"
