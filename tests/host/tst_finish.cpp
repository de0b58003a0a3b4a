/*
 * Checks what the Finish button does: it reports a tie that touches a prize place, or posts the
 * scores and awards the prizes, or posts the stored winners again once the game is finished. The
 * tests write scores and prizes straight into state with SetScores, click through Finish() and
 * compare the lines posted by that click. A tie leaves the game open, so a player can be raised
 * with Add and Finish clicked again to reach the next tie or the award.
 */
#include "support/HostGame.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Player n takes the name at n - 1, so a row may hold eleven scores at most.
const QStringList kNames{u"Ann"_s, u"Bob"_s, u"Cy"_s,  u"Di"_s, u"Ed"_s, u"Flo"_s,
                         u"Gus"_s, u"Hal"_s, u"Ivy"_s, u"Jo"_s, u"Kit"_s};
const QString kCheer = u"WTG Winners \u00B4\u00B4"_s;

} // namespace

// Finish through the handlers, from a table of players sorted as the
// countdown leaves them.
class tst_Finish : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;

    // Scores must be given highest first, as nothing here sorts them and a player's position
    // stands for his place. Slot 0 of players and gamePrizes is not used, so the count is raised
    // before it serves as an index.
    void SetScores(const QList<float>& scores, int prizes) {
        state.playerCount = 0;
        for (float score : scores) {
            ++state.playerCount;
            state.players[state.playerCount] = {kNames[state.playerCount - 1], {}, 0, score, false};
        }
        for (int place = 1; place <= prizes; ++place)
            state.gamePrizes[place] = {u"Prize "_s + QString::number(place), u"Donor"_s};
        state.gamePrizeCount = qint16(prizes);
    }

    QStringList Finish() {
        const qsizetype before = room.posted.size();
        game->cmdFinishClick();
        return room.posted.mid(before);
    }

private slots:
    void init() {
        view = RecordingView{};
        room = FakeRoomLibrary{};
        BuildLoaded(room, view);
        LoadAndStartGame(*this, view);
        // A question without answers still goes through a countdown, after which Finish is
        // enabled.
        PlayQuestion(*this, room, {});
    }

    void finish_data() {
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<int>("prizes");
        QTest::addColumn<QString>("tieBox"); // empty: the places are awarded
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("9 7 5 4 2, no tie") << QList<float>{9, 7, 5, 4, 2} << 3 << QString()
                                           << QStringList{u"Scores are:"_s,
                                                          u"Ed - 2"_s,
                                                          u"Di - 4"_s,
                                                          u"Cy - 5"_s,
                                                          u"Bob - 7"_s,
                                                          u"Ann - 9"_s,
                                                          u"=o=o=o=o="_s,
                                                          u"Winners are:"_s,
                                                          u"Ann - 9 wins Prize 1"_s,
                                                          u"Bob - 7 wins Prize 2"_s,
                                                          u"Cy - 5 wins Prize 3"_s,
                                                          u"=o=o=o=o="_s,
                                                          kCheer};
        // Equal scores matter where they reach a prize place: Bob and Cy hold 2nd and 3rd, and
        // both places have prizes.
        QTest::newRow("9 7 7 4, tie for 2nd")
            << QList<float>{9, 7, 7, 4} << 3 << u"Bob & Cy"_s
            << QStringList{u"We have a tie for 2nd place."_s, u"Bob & Cy please select a die."_s};
        // Cy, Di and Ed share 3rd place, and one prize is left for the three.
        QTest::newRow("9 7 5 5 5, tie across the last place")
            << QList<float>{9, 7, 5, 5, 5} << 3 << u"Cy & Di & Ed"_s
            << QStringList{u"We have a tie for 3rd place."_s,
                           u"Cy & Di & Ed please select a die."_s};
        QTest::newRow("two places, three at 9")
            << QList<float>{9, 9, 9} << 2 << u"Ann & Bob & Cy"_s
            << QStringList{u"We have a tie for 1st place."_s,
                           u"Ann & Bob & Cy please select a die."_s};
        // Ties are reported one at a time: Cy and Di share 3rd place as well but are not named
        // yet.
        QTest::newRow("9 9 5 5, tie for 1st first")
            << QList<float>{9, 9, 5, 5} << 3 << u"Ann & Bob"_s
            << QStringList{u"We have a tie for 1st place."_s, u"Ann & Bob please select a die."_s};
        // Di and Ed are level in 4th place with no prize at stake, so the award goes ahead. The
        // score report still lists them, starting from the end of the table.
        QTest::newRow("9 7 5 2 2, tie below the places")
            << QList<float>{9, 7, 5, 2, 2} << 3 << QString()
            << QStringList{u"Scores are:"_s,
                           u"Ed - 2"_s,
                           u"Di - 2"_s,
                           u"Cy - 5"_s,
                           u"Bob - 7"_s,
                           u"Ann - 9"_s,
                           u"=o=o=o=o="_s,
                           u"Winners are:"_s,
                           u"Ann - 9 wins Prize 1"_s,
                           u"Bob - 7 wins Prize 2"_s,
                           u"Cy - 5 wins Prize 3"_s,
                           u"=o=o=o=o="_s,
                           kCheer};
        QTest::newRow("tie for 10th")
            << QList<float>{20, 19, 18, 17, 16, 15, 14, 13, 12, 3, 3} << 10 << u"Jo & Kit"_s
            << QStringList{u"We have a tie for 10th place."_s, u"Jo & Kit please select a die."_s};
        // Without prizes there is no place to tie for, so two equal scores do not hold up the
        // award, and the list of winners is empty.
        QTest::newRow("no places")
            << QList<float>{5, 5} << 0 << QString()
            << QStringList{u"Scores are:"_s,  u"Bob - 5"_s,   u"Ann - 5"_s, u"=o=o=o=o="_s,
                           u"Winners are:"_s, u"=o=o=o=o="_s, kCheer};
    }
    void finish() {
        QFETCH(QList<float>, scores);
        QFETCH(int, prizes);
        QFETCH(QString, tieBox);
        QFETCH(QStringList, lines);
        SetScores(scores, prizes);
        QCOMPARE(Finish(), lines);
        // After the award Add is off, so the click cannot move a score under the winners; after a
        // tie it stays on, as it is the way to break the tie.
        const bool awarded = tieBox.isEmpty();
        QCOMPARE(state.gameFinished, awarded);
        if (awarded) {
            QVERIFY(view.messages.isEmpty());
            QCOMPARE(view.captions[Button::Finish], u"Repeat"_s);
            QVERIFY(!view.enabled[Button::Add] && !view.enabled[Button::Ask]);
        } else {
            QCOMPARE(view.messages, (QList<QPair<QString, QString>>{{tieBox, u"Tie Scores"_s}}));
            QCOMPARE(view.captions[Button::Finish], u"Finish"_s);
            QVERIFY(view.enabled[Button::Add] && view.enabled[Button::Finish]);
        }
        QCOMPARE(view.pointers.last(), Pointer::Default);
    }

    // The score report's lines are paced by the delay level, the award waits
    // two units more before its winners; a tie posts without pauses.
    void theAwardWaitsTwoUnitsAfterTheScores_data() {
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<int>("ticks");
        // two score lines, the wait of 1 + 2 units, the heading and one winner
        QTest::newRow("award") << QList<float>{9, 7} << (2 + 3 + 2) * 2;
        QTest::newRow("tie") << QList<float>{9, 9} << 0;
    }
    void theAwardWaitsTwoUnitsAfterTheScores() {
        QFETCH(QList<float>, scores);
        QFETCH(int, ticks);
        SetScores(scores, 1);
        state.delayLevel = 1;
        const int before = timer1.fired;
        Finish();
        // timer1 counts on from init, so the difference is taken. For 9 and 7 there are 2 units
        // for the scores, 3 for the wait and 2 for the heading and winner: 7 units of 2 ticks make
        // 14.
        QCOMPARE(timer1.fired - before, ticks);
    }

    void aBrokenTieShowsTheNextOne() {
        SetScores({9, 9, 5, 5}, 3);
        Finish();
        view.selectedLine = 1;
        game->cmdAddBtnClick();
        QCOMPARE(room.posted.last(), u"Bob - score increased from 9 to 9.1"_s);
        QCOMPARE(Finish(), (QStringList{u"We have a tie for 3rd place."_s,
                                        u"Cy & Di please select a die."_s}));
        view.selectedLine = 3;
        game->cmdAddBtnClick();
        const QStringList awarded = Finish();
        QCOMPARE(
            awarded.mid(awarded.indexOf(u"Winners are:"_s)),
            (QStringList{u"Winners are:"_s, u"Bob - 9.1 wins Prize 1"_s, u"Ann - 9 wins Prize 2"_s,
                         u"Di - 5.1 wins Prize 3"_s, u"=o=o=o=o="_s, kCheer}));
        // The stored winner is text that already includes the score.
        QCOMPARE(state.placeWinners[3].winner, u"Di - 5.1"_s);
    }

    void repeatPostsTheStoredWinnersOnly() {
        SetScores({9, 7, 5}, 2);
        Finish();
        // Renamed after the award, so Ann in the repeated lines shows that they come from the
        // stored winners. The scores and the closing cheer are not posted again.
        state.players[1].name = u"Changed"_s;
        state.delayLevel = 1;
        const QStringList repeated = Finish();
        QCOMPARE(repeated, (QStringList{u"Winners are:"_s, u"Ann - 9 wins Prize 1"_s,
                                        u"Bob - 7 wins Prize 2"_s, u"=o=o=o=o="_s}));
        QCOMPARE(view.captions[Button::Finish], u"Repeat"_s);
        QCOMPARE(state.gameFinished, true);
    }
};

QTEST_GUILESS_MAIN(tst_Finish)
#include "tst_finish.moc"
