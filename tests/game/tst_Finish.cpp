/*
 * Checks how a game ends: the search for a tie among the prize places, the lines that announce
 * one, the award of the prizes and the announcement of prizes with their donors. Tests that need a
 * GameState build their own, so nothing passes from one test to the next. Code that posts to the
 * room gets a RecordingPoster instead, and what it recorded is compared in order with the expected
 * lines, in two tests together with the pauses between them.
 */
#include "support/RecordingPoster.h"

#include "game/model/GameState.h"
#include "game/rules/AnnouncePrizes.h"
#include "game/rules/PlaceAward.h"
#include "game/rules/PrizeTie.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// StateWith takes the name at playerCount - 1, so a test can have at most twelve scores. Names
// follow places: the third score is Cy's.
const QStringList kNames{u"Ann"_s, u"Bob"_s, u"Cy"_s,  u"Di"_s, u"Ed"_s,  u"Flo"_s,
                         u"Gus"_s, u"Hal"_s, u"Ivy"_s, u"Jo"_s, u"Kit"_s, u"Lu"_s};

// Players Ann, Bob, Cy... with these scores, highest first, and a prize for
// each place.
std::unique_ptr<GameState> StateWith(const QList<float>& scores, int prizes) {
    auto state = std::make_unique<GameState>();
    for (float score : scores) {
        // The count goes up before it is used, so the first player lands in slot 1 with the first
        // name, Ann. Nothing is sorted here, so places are right only if the caller lists the
        // scores in descending order.
        ++state->playerCount;
        state->players[state->playerCount] = {kNames[state->playerCount - 1], {}, 0, score, false};
    }
    for (int place = 1; place <= prizes; ++place)
        state->gamePrizes[place] = {u"Prize "_s + QString::number(place), u"Donor"_s};
    state->gamePrizeCount = qint16(prizes);
    return state;
}

QString Pause(qint16 units) {
    return RecordingPoster::PauseOf(units);
}

} // namespace

class tst_Finish : public QObject {
    Q_OBJECT

private slots:
    void tieSearch_data() {
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<int>("prizes");
        QTest::addColumn<int>("place"); // 0: no tie
        QTest::addColumn<QString>("names");
        QTest::newRow("9 7 5 4 2") << QList<float>{9, 7, 5, 4, 2} << 3 << 0 << QString();
        QTest::newRow("9 7 7 4") << QList<float>{9, 7, 7, 4} << 3 << 2 << u"Bob & Cy"_s;
        // There are three prizes, but the 5s hold places 3 to 5. The tie starts at the last prize
        // place, so everyone down to place 5 belongs to it.
        QTest::newRow("across the last place")
            << QList<float>{9, 7, 5, 5, 5} << 3 << 3 << u"Cy & Di & Ed"_s;
        QTest::newRow("two places, three at 9")
            << QList<float>{9, 9, 9} << 2 << 1 << u"Ann & Bob & Cy"_s;
        QTest::newRow("9 9 5 5: first tie first")
            << QList<float>{9, 9, 5, 5} << 3 << 1 << u"Ann & Bob"_s;
        // 9.1 and 9 differ, so the search passes places 1 and 2 and finds the 5s at place 3, the
        // last one with a prize.
        QTest::newRow("9 9.1 broken, then 5 5")
            << QList<float>{9.1f, 9, 5, 5} << 3 << 3 << u"Cy & Di"_s;
        // The 2s share places 4 and 5, where no prize is left, so this counts as no tie.
        QTest::newRow("below the last place") << QList<float>{9, 7, 5, 2, 2} << 3 << 0 << QString();
        QTest::newRow("inside, stopping at the last place")
            << QList<float>{9, 7, 7, 5} << 3 << 2 << u"Bob & Cy"_s;
        QTest::newRow("inside up to the last place and on past it")
            << QList<float>{9, 7, 7, 7, 7, 2} << 3 << 2 << u"Bob & Cy & Di & Ed"_s;
        QTest::newRow("all tied down to the last player")
            << QList<float>{9, 8, 4, 4, 4, 4} << 3 << 3 << u"Cy & Di & Ed & Flo"_s;
        QTest::newRow("a tie inside leaves a later one alone")
            << QList<float>{9, 9, 7, 5, 5} << 4 << 1 << u"Ann & Bob"_s;
        QTest::newRow("tenth place")
            << QList<float>{20, 19, 18, 17, 16, 15, 14, 13, 12, 3, 3} << 10 << 10 << u"Jo & Kit"_s;
        QTest::newRow("no prizes") << QList<float>{5, 5} << 0 << 0 << QString();
        QTest::newRow("no players") << QList<float>{} << 3 << 0 << QString();
        // PlacesToAward gives 2 here, so the search has to work with two places although a third
        // prize exists.
        QTest::newRow("fewer players than prizes")
            << QList<float>{6, 6} << 3 << 1 << u"Ann & Bob"_s;
        QTest::newRow("a tenth apart is no tie") << QList<float>{5.1f, 5} << 1 << 0 << QString();
    }
    void tieSearch() {
        QFETCH(QList<float>, scores);
        QFETCH(int, prizes);
        QFETCH(int, place);
        QFETCH(QString, names);
        const auto state = StateWith(scores, prizes);
        const std::optional<TieGroup> tie = FindPrizeTie(*state, PlacesToAward(*state));
        // Place 0 in a row means that no tie may be found. The optional is then empty and must not
        // be read.
        QCOMPARE(tie.has_value(), place != 0);
        if (tie) {
            QCOMPARE(tie->place, place);
            QCOMPARE(tie->names, names);
        }
    }

    void tieLines_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("first");
        QTest::newRow("1st") << 1 << u"We have a tie for 1st place."_s;
        QTest::newRow("2nd") << 2 << u"We have a tie for 2nd place."_s;
        QTest::newRow("3rd") << 3 << u"We have a tie for 3rd place."_s;
        QTest::newRow("4th") << 4 << u"We have a tie for 4th place."_s;
        QTest::newRow("10th") << 10 << u"We have a tie for 10th place."_s;
    }
    void tieLines() {
        QFETCH(int, place);
        QFETCH(QString, first);
        QCOMPARE(TieLines({place, u"Bob & Cy"_s}),
                 (QStringList{first, u"Bob & Cy please select a die."_s}));
    }

    void placesAreTheSmallerCount() {
        QCOMPARE(PlacesToAward(*StateWith({9, 7, 5, 4}, 3)), 3);
        QCOMPARE(PlacesToAward(*StateWith({9, 7}, 3)), 2);
        QCOMPARE(PlacesToAward(*StateWith({9, 7}, 0)), 0);
    }

    void awardNamesWinnerScoreAndPrize() {
        auto state = StateWith({9, 7.1f, 5, 4, 2}, 3);
        // Delay level 2 gives a Pause(2) after the heading and after each winner, but none after
        // the closing row. The score 7.1f must be posted as 7.1, without the extra digits a float
        // shows when widened to double.
        state->delayLevel = 2;
        AwardPlaces(*state, 3);
        RecordingPoster room;
        PostPlaceWinners(*state, 3, room);
        PostWinnersCheer(room);
        QCOMPARE(room.events,
                 (QStringList{u"Winners are:"_s, Pause(2), u"Ann - 9 wins Prize 1"_s, Pause(2),
                              u"Bob - 7.1 wins Prize 2"_s, Pause(2), u"Cy - 5 wins Prize 3"_s,
                              Pause(2), u"=o=o=o=o="_s, u"WTG Winners \u00B4\u00B4"_s}));
    }

    // The heading and the closing row are posted even when there is no winner between them.
    void noPlacesAwardsNothing() {
        auto state = StateWith({9, 7}, 0);
        AwardPlaces(*state, 0);
        RecordingPoster room;
        PostPlaceWinners(*state, 0, room);
        QCOMPARE(room.Lines(), (QStringList{u"Winners are:"_s, u"=o=o=o=o="_s}));
    }

    void prizesAreAnnouncedWithDonors() {
        auto state = StateWith({}, 0);
        state->gamePrizes[1] = {u"Tiara"_s, u"Ann"_s};
        state->gamePrizes[2] = {u"Crown"_s, u"Bob"_s};
        state->gamePrizeCount = 2;
        // The pause comes before the heading, after each prize and after the closing row, but not
        // between the heading and the first prize.
        state->delayLevel = 1;
        RecordingPoster room;
        AnnouncePrizes(*state, room);
        QCOMPARE(room.events,
                 (QStringList{Pause(1), u"Todays Prizes are:"_s, u"Tiara donated by Ann"_s,
                              Pause(1), u"Crown donated by Bob"_s, Pause(1), u"=o=o=o=o="_s,
                              Pause(1), u"Thank you for the donations."_s}));
    }

    void noPrizesStillThanks() {
        RecordingPoster room;
        AnnouncePrizes(*StateWith({}, 0), room);
        QCOMPARE(room.Lines(), (QStringList{u"Todays Prizes are:"_s, u"=o=o=o=o="_s,
                                            u"Thank you for the donations."_s}));
    }
};

QTEST_GUILESS_MAIN(tst_Finish)
#include "tst_Finish.moc"
