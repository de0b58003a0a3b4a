/*
 * Records four small games into a history file once, then checks what can be read back: standings
 * for each kind of range, the list of games with their winners, and the course of one game.
 * initTestCase does the writing and the later checks only read, so a change to one fixture game
 * shifts the expected numbers of several of them. Today is fixed at 25 March 2004, which decides
 * what this month and this year cover. Shared places and the CSV text are checked apart from the
 * history, on values given on the spot.
 */
#include "support/HistoryFiles.h"

#include "history/CsvText.h"
#include "history/History.h"
#include "history/Places.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Handed to FilterFor in place of the real date, so ThisMonth means March 2004 and ThisYear leaves
// out the game of 31 December 2003.
const QDate kToday(2004, 3, 25);

QDateTime At(int year, int month, int day, int hour = 20) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// "Ann 3 3 3 22 9": games, wins, top three, points, best.
QStringList Lines(const QList<PlayerStanding>& standings) {
    // QString::number writes six significant digits, so a sum containing 7.1f, which is slightly
    // off in binary, still comes out as 20.1 or 10.1.
    QStringList lines;
    for (const PlayerStanding& player : standings)
        lines << u"%1 %2 %3 %4 %5 %6"_s.arg(player.name)
                     .arg(player.games)
                     .arg(player.wins)
                     .arg(player.topThree)
                     .arg(QString::number(float(player.points)))
                     .arg(QString::number(float(player.best)));
    return lines;
}

// Leaves both dates empty and the number of games at 0, so it suits kinds that need neither, such
// as ThisMonth and AllTime.
GameFilter Filter(RangeKind kind) {
    return FilterFor({kind, {}, {}, 0}, kToday);
}

} // namespace

// The standings of a few games with ties, for every kind of range, on a
// history file in a temporary folder.
class tst_Standings : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Declared after folder and therefore destroyed before it, so the history is gone by the time
    // the folder with its file is removed.
    std::unique_ptr<History> history;
    // Record and RecordFinish get this same header and must end up as one game, finished and with
    // two questions. It starts at 15:00, so a range that ends on 2 March has to take in the whole
    // day.
    GameHeader finished = FixtureHeader(At(2004, 3, 2, 15));

    // QVERIFY leaves only the function it stands in. A question that cannot be recorded ends this
    // loop and fails initTestCase, after which Qt Test skips the checks.
    void Record(const GameHeader& header, const QList<QuestionRecord>& questions) {
        for (const QuestionRecord& question : questions)
            QVERIFY(history->RecordQuestion(header, question, {}));
    }

private slots:
    // A: finished, a tie for 2nd broken with Add .1. B: not finished, a tie
    // for 1st, "ann" being Ann. C: earlier this year. D: last year, a tie for 1st.
    void initTestCase() {
        history = std::make_unique<History>(folder.filePath(u"history.sqlite"_s), nullptr,
                                            [] { return At(2004, 3, 25); });
        // After the name come the running total and the points of that question: Ann has 5, gains
        // 4 and stands at 9; Di goes from 1 to 4 with 3.
        Record(finished,
               {FixtureQuestion(
                    1, {{u"Ann"_s, 5, 5}, {u"Bob"_s, 3, 3}, {u"Cy"_s, 3, 3}, {u"Di"_s, 1, 1}},
                    {{u"dog"_s, 5}, {u"cat"_s, 3}}),
                FixtureQuestion(
                    2, {{u"Ann"_s, 9, 4}, {u"Bob"_s, 7, 4}, {u"Cy"_s, 7, 4}, {u"Di"_s, 4, 3}})});
        // The final totals differ from question 2 in one place: Bob has 7.1 here and 7 there.
        // Standings must use 7.1, while the course of the game keeps 7.
        QVERIFY(history->RecordFinish(finished,
                                      {{u"Ann"_s, {}, 4, 9},
                                       {u"Bob"_s, {}, 4, 7.1f},
                                       {u"Cy"_s, {}, 4, 7},
                                       {u"Di"_s, {}, 3, 4}},
                                      {{1, u"Ann"_s, 9, u"Tiara"_s},
                                       {2, u"Bob"_s, 7.1f, u"Crown"_s},
                                       {3, u"Cy"_s, 7, u"Ring"_s}},
                                      {}));
        const GameHeader unfinished = FixtureHeader(At(2004, 3, 20));
        Record(unfinished, {FixtureQuestion(1, {{u"ann"_s, 5}, {u"Eve"_s, 5}, {u"Bob"_s, 3}})});
        QVERIFY(history->RecordRaffles(unfinished, {{u"Bob"_s, u"Teapot"_s}, {u"Eve"_s, u"Hat"_s}},
                                       {}));
        // Recorded after the March games although played before them, so "last 2 games" passes
        // only if games are ordered by their date and not by the order of recording.
        Record(FixtureHeader(At(2004, 1, 10)),
               {FixtureQuestion(1, {{u"Bob"_s, 10}, {u"Cy"_s, 2}})});
        // The third spelling of Ann. The 8 points must go to the player first recorded as Ann: 9 +
        // 5 + 8 = 22 over all time.
        Record(FixtureHeader(At(2003, 12, 31)),
               {FixtureQuestion(1, {{u"Di"_s, 8}, {u"ANN"_s, 8}})});
    }

    void standingsOfEachRange_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("lastGames");
        QTest::addColumn<QStringList>("expected");
        // Games A and B together: Bob has 7.1 + 3 = 10.1 points and no win, since he was second
        // and then third.
        const QStringList month{u"Ann 2 2 2 14 9"_s, u"Bob 2 0 2 10.1 7.1"_s, u"Cy 1 0 1 7 7"_s,
                                u"Eve 1 1 1 5 5"_s, u"Di 1 0 0 4 4"_s};
        QTest::newRow("all time") << int(RangeKind::AllTime) << QDate() << QDate() << 0
                                  << QStringList{u"Ann 3 3 3 22 9"_s, u"Bob 3 1 3 20.1 10"_s,
                                                 u"Di 2 1 1 12 8"_s, u"Cy 2 0 2 9 7"_s,
                                                 u"Eve 1 1 1 5 5"_s};
        QTest::newRow("this month")
            << int(RangeKind::ThisMonth) << QDate() << QDate() << 0 << month;
        // Without game D Ann drops from 22 to 14 and falls behind Bob's 20.1; Di drops from 12 to
        // 4 and falls behind Eve's 5.
        QTest::newRow("this year")
            << int(RangeKind::ThisYear) << QDate() << QDate() << 0
            << QStringList{u"Bob 3 1 3 20.1 10"_s, u"Ann 2 2 2 14 9"_s, u"Cy 2 0 2 9 7"_s,
                           u"Eve 1 1 1 5 5"_s, u"Di 1 0 0 4 4"_s};
        // Both days count; equal points go to the one with more wins.
        const QStringList januaryToMarch2{u"Bob 2 1 2 17.1 10"_s, u"Ann 1 1 1 9 9"_s,
                                          u"Cy 2 0 2 9 7"_s, u"Di 1 0 0 4 4"_s};
        QTest::newRow("from-to dates") << int(RangeKind::Dates) << QDate(2004, 1, 10)
                                       << QDate(2004, 3, 2) << 0 << januaryToMarch2;
        QTest::newRow("dates the wrong way round") << int(RangeKind::Dates) << QDate(2004, 3, 2)
                                                   << QDate(2004, 1, 10) << 0 << januaryToMarch2;
        // 3 March lies between games A and B. The result is an empty list, which still has to pass
        // as a successful read.
        QTest::newRow("a day without games") << int(RangeKind::Dates) << QDate(2004, 3, 3)
                                             << QDate(2004, 3, 3) << 0 << QStringList();
        QTest::newRow("last 2 games")
            << int(RangeKind::LastGames) << QDate() << QDate() << 2 << month;
        // Zero games means nobody, not a missing limit that would let every game in.
        QTest::newRow("last 0 games")
            << int(RangeKind::LastGames) << QDate() << QDate() << 0 << QStringList();
    }
    void standingsOfEachRange() {
        QFETCH(int, kind);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, lastGames);
        QFETCH(QStringList, expected);
        const StandingsRange range{RangeKind(kind), from, to, lastGames};
        const auto standings = history->Players(FilterFor(range, kToday));
        QVERIFY(standings);
        QCOMPARE(Lines(*standings), expected);
    }

    // Finish's places with their prizes; places of a game without Finish
    // from its totals, equal totals sharing one.
    void gamesShowWinnersByPlace() {
        const auto games = history->Games(Filter(RangeKind::ThisMonth));
        QVERIFY(games);
        QCOMPARE(games->size(), 2);
        // Newest game first. The reference points into games, which must stay alive until the last
        // use of latest at the end of this test.
        const GameSummary& latest = games->at(0);
        QVERIFY(!latest.finished);
        QCOMPARE(latest.players, 3);
        QCOMPARE(latest.questions, 1);
        QStringList places;
        for (const PlaceRecord& place : latest.winners)
            places << u"%1 %2 %3"_s.arg(place.place).arg(place.name, place.prize);
        // The extra parentheses keep the macro from splitting the list at its commas. The space
        // after Ann is the empty prize, since this game had no Finish.
        QCOMPARE(places, (QStringList{u"1 Ann "_s, u"1 Eve "_s, u"3 Bob "_s}));
        QCOMPARE(latest.raffles.size(), 2);
        QCOMPARE(latest.raffles[1].winner, u"Eve"_s);
        const GameSummary& earlier = games->at(1);
        QVERIFY(earlier.finished);
        QCOMPARE(earlier.questions, 2);
        places.clear();
        for (const PlaceRecord& place : earlier.winners)
            places << u"%1 %2 %3"_s.arg(place.place).arg(place.name, place.prize);
        QCOMPARE(places, (QStringList{u"1 Ann Tiara"_s, u"2 Bob Crown"_s, u"3 Cy Ring"_s}));

        const auto all = history->Players(Filter(RangeKind::AllTime));
        // Eve is fifth in the "all time" row above; this index has to follow if the fixture
        // changes that order.
        const qint64 eve = all->at(4).playerId;
        const auto evesGames = history->Games(Filter(RangeKind::AllTime), eve);
        QCOMPARE(evesGames->size(), 1);
        QCOMPARE(evesGames->first().id, latest.id);
    }

    void gameShowsItsCourse() {
        const auto games = history->Games(Filter(RangeKind::ThisMonth));
        const auto game = history->Game(games->at(1).id);
        QVERIFY(game);
        QCOMPARE(game->questions.size(), 2);
        QCOMPARE(game->questions[0].tally.size(), 2);
        QCOMPARE(game->questions[0].tally[1].answer, u"cat"_s);
        QCOMPARE(game->questions[1].players[1].name, u"Bob"_s);
        QCOMPARE(game->questions[1].players[1].total, 7.0);
        QCOMPARE(game->players.size(), 4);
        // 7.1f widened to double is not the double 7.1, and the difference is too large for
        // QCOMPARE's tolerance, so the expected value takes the same way through float.
        QCOMPARE(game->players[1].total, double(7.1f));
        QCOMPARE(game->players[2].place, 3);
        // An id that names no game still gives a result that can be read; its summary has id 0.
        QCOMPARE(history->Game(9999)->summary.id, 0);
    }

    void placesShareEqualTotals_data() {
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QList<int>>("places");
        // A place is one more than the number of higher totals: both 7s have one above them and
        // share 2, and the 4 has three above it and gets 4, so 3 stays empty.
        QTest::newRow("tie for 2nd") << QList<double>{9, 7, 7, 4} << QList<int>{1, 2, 2, 4};
        QTest::newRow("all equal") << QList<double>{3, 3, 3} << QList<int>{1, 1, 1};
        // Places come back in the order of the totals given, not sorted: 1 is the lowest of three
        // and gets 3.
        QTest::newRow("out of order") << QList<double>{1, 5, 3} << QList<int>{3, 1, 2};
        QTest::newRow("a tenth apart") << QList<double>{double(7.1f), 7} << QList<int>{1, 2};
        QTest::newRow("nobody") << QList<double>{} << QList<int>{};
    }
    void placesShareEqualTotals() {
        QFETCH(QList<double>, totals);
        QFETCH(QList<int>, places);
        QCOMPARE(PlacesByTotal(totals), places);
    }

    void csvQuotesWhatNeedsIt() {
        const QByteArray csv = CsvBytes({{u"Player"_s, u"Points"_s},
                                         {u"O'Neil, Ann"_s, u"4"_s},
                                         {u"say \"hi\""_s, u"line\r\nbreak"_s},
                                         {u"Zo\u00eb"_s, QString()}});
        // Commas, quotes and line breaks put a field in quotes, and quotes inside are doubled. An
        // empty last field leaves just the comma before the line end.
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBFPlayer,Points\r\n\"O'Neil, Ann\",4\r\n"
                                 "\"say \"\"hi\"\"\",\"line\r\nbreak\"\r\nZo\xC3\xAB,\r\n"));
    }

    // Names come from the chat: nothing a spreadsheet would run as a formula
    // reaches the file as one, and scores stay numbers.
    void csvKeepsFormulasFromRunning_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("link") << u"=HYPERLINK(\"http://x\";\"y\")"_s
                              << QByteArray("\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"");
        QTest::newRow("at") << u"@SUM(1)"_s << QByteArray("'@SUM(1)");
        QTest::newRow("plus") << u"+1"_s << QByteArray("'+1");
        QTest::newRow("sum behind a minus") << u"-1+1"_s << QByteArray("'-1+1");
        QTest::newRow("tab") << u"\tcmd"_s << QByteArray("'\tcmd");
        // The apostrophe goes in first and the quotes around it afterwards, so it stands inside
        // them.
        QTest::newRow("carriage return") << u"\r=1"_s << QByteArray("\"'\r=1\"");
        // A minus followed by a plain number stays as it is, unlike "-1+1" above; otherwise
        // negative scores would turn into text.
        QTest::newRow("negative score") << u"-3"_s << QByteArray("-3");
        QTest::newRow("negative fraction") << u"-2.5"_s << QByteArray("-2.5");
        QTest::newRow("score") << u"3"_s << QByteArray("3");
        QTest::newRow("sign inside") << u"Ann=Bob"_s << QByteArray("Ann=Bob");
    }
    void csvKeepsFormulasFromRunning() {
        QFETCH(QString, field);
        QFETCH(QByteArray, written);
        QCOMPARE(CsvBytes({{field, u"x"_s}}), "\xEF\xBB\xBF" + written + ",x\r\n");
    }
};

QTEST_GUILESS_MAIN(tst_Standings)
#include "tst_Standings.moc"
