/*
 * Drives the season standings window and the main window's history menus through their widgets,
 * found by object name, and compares tables, labels, charts and exported CSV bytes with fixed
 * expectations. The first class fills one history file before its tests run; init opens a new
 * window over it for each test and cleanup takes the window away. The league is a fake that keeps
 * a list of what it was asked, and the tests emit its answers themselves, so they decide when an
 * answer comes and whether it is late or a failure. The second class builds the whole main window
 * and reaches the history through its menu actions.
 */
#include "support/FakeLeague.h"
#include "support/FakePluginLibrary.h"
#include "support/HistoryFiles.h"
#include "support/HostRig.h"
#include "support/ModalAnswers.h"
#include "support/TestFiles.h"

#include "history/History.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "ui/main/frmQuorvel.h"
#include "ui/shared/FileDialogs.h"
#include "ui/standings/HistoryWiring.h"
#include "ui/standings/SortedTable.h"
#include "ui/standings/frmStandings.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The fixed day that the window and the history take as today. Both recorded games lie in March
// 2004, so RangeKind::ThisYear must find the two of them whatever the real date is.
const QDate kToday(2004, 3, 25);

// Most points first, and equal points by name: Ann comes before P03 at 9, Cy before P05 at 7. The
// 15 rows are the 4 players of one game and the 11 of the other. Bob's 7.1 comes from the finish
// of his game, not from his question points, and "Di, Jr." is quoted for its comma.
const QByteArray kPlayersCsv = "\xEF\xBB\xBFPlayer,Games,Wins,Top 3,Points,Average,Best Game\r\n"
                               "Zo\xC3\xAB,1,1,1,11,11.0,11\r\n"
                               "P02,1,0,1,10,10.0,10\r\n"
                               "Ann,1,1,1,9,9.0,9\r\n"
                               "P03,1,0,1,9,9.0,9\r\n"
                               "P04,1,0,0,8,8.0,8\r\n"
                               "Bob,1,0,1,7.1,7.1,7.1\r\n"
                               "Cy,1,0,1,7,7.0,7\r\n"
                               "P05,1,0,0,7,7.0,7\r\n"
                               "P06,1,0,0,6,6.0,6\r\n"
                               "P07,1,0,0,5,5.0,5\r\n"
                               "\"Di, Jr.\",1,0,0,4,4.0,4\r\n"
                               "P08,1,0,0,4,4.0,4\r\n"
                               "P09,1,0,0,3,3.0,3\r\n"
                               "P10,1,0,0,2,2.0,2\r\n"
                               "P11,1,0,0,1,1.0,1\r\n";

// The newest game comes first. Its winners carry no prizes, as no finish was recorded for it and
// its places come from the question's totals. The byte order mark stands in a literal of its own
// because the D of Date is a hexadecimal digit and would be read as part of the \xBF escape.
const QByteArray kGamesCsv =
    "\xEF\xBB\xBF"
    "Date,Question File,Host,Players,Questions,Winners,Raffle Winners\r\n"
    "2004-03-20 20:00,questions.txt,Quiz Master,11,1,\"1st Zo\xC3\xAB, 2nd P02, 3rd P03\",\r\n"
    "2004-03-02 15:07,questions.txt,Quiz Master,4,2,"
    "\"1st Ann (Tiara), 2nd Bob (Crown), 3rd Cy (Ring)\",Eve (Teapot)\r\n";

// The Q columns hold the points won in each question and Total the final standing, so a row need
// not add up: Bob has 3 + 4 = 7 in questions but 7.1 in total, from the tie broken at the finish.
const QByteArray kGameCsv = "\xEF\xBB\xBFPlace,Player,Total,Q1,Q2\r\n"
                            "1,Ann,9,5,4\r\n"
                            "2,Bob,7.1,3,4\r\n"
                            "3,Cy,7,3,4\r\n"
                            "4,\"Di, Jr.\",4,1,3\r\n";

// Two hosts' games in the league, Ann and Zo\u00eb tied on points.
const QList<PlayerStanding> kLeaguePlayers{{7, u"Zo\u00eb"_s, 2, 1, 2, 14, 8},
                                           {3, u"Ann"_s, 2, 1, 2, 14, 9},
                                           {5, u"Bob"_s, 1, 0, 1, 6, 6}};

// Sets one winner and leaves the raffle winners at their default, which is why that column is
// empty in kLeagueGamesCsv.
GameSummary LeagueGame(qint64 id, QDateTime startedAt, QString file, QString host, int players,
                       int questions, PlaceRecord winner) {
    GameSummary game;
    game.id = id;
    game.startedAt = std::move(startedAt);
    game.questionFile = std::move(file);
    game.host = std::move(host);
    game.players = players;
    game.questions = questions;
    game.winners = {std::move(winner)};
    return game;
}

// Newest first, so row 0 of the games table is game 42 and row 1 is game 41. One question file has
// a Unix path and the other a Windows path; the export must cut both to the bare file name.
QList<GameSummary> LeagueGames() {
    return {LeagueGame(42, QDateTime(QDate(2004, 3, 22), QTime(21, 30)), u"/home/bob/eve.txt"_s,
                       u"hostbob"_s, 2, 8, {1, u"Zo\u00eb"_s, 8, u"Teapot"_s}),
            LeagueGame(41, QDateTime(QDate(2004, 3, 21), QTime(20, 0)), u"C:\\Quiz\\week12.txt"_s,
                       u"quizann"_s, 3, 10, {1, u"Ann"_s, 9, {}})};
}

// A prize follows the winner's name in brackets and is left out when empty. With a single winner
// there is no comma in the field, so nothing is quoted.
const QByteArray kLeagueGamesCsv =
    "\xEF\xBB\xBF"
    "Date,Question File,Host,Players,Questions,Winners,Raffle Winners\r\n"
    "2004-03-22 21:30,eve.txt,hostbob,2,8,1st Zo\xC3\xAB (Teapot),\r\n"
    "2004-03-21 20:00,week12.txt,quizann,3,10,1st Ann,\r\n";

} // namespace

// The standings window offscreen over a history file of two games: a
// finished one with a tie broken and a raffle, and one of eleven players.
class tst_frmStandings : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Filled once in initTestCase and only read by the tests, so their order does not matter. It
    // is declared after the folder that holds its file and is therefore destroyed before that
    // folder is removed.
    std::unique_ptr<History> history;
    std::unique_ptr<History> newerHistory;
    FileDialogFolder dialogFolder{QDir::tempPath()};
    std::unique_ptr<frmStandings> window;
    // One entry for each post the room took, holding the lines of that post.
    QList<QStringList> posted;
    // The answer of the posting hook: false refuses the post and leaves the posted list as it was.
    bool roomFree = true;
    std::unique_ptr<FakeLeague> league;
    // The window asks for this through a lambda that reads the member at that moment, so a test
    // must set it before ChooseLeague clicks the button.
    bool leagueSet = true;

    // Ends the whole test program when no child has this name and type, so callers use the result
    // without a null check.
    template <typename Widget> Widget* Find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    SortedTable* Table(const char* name) const { return Find<SortedTable>(name); }

    // Puts in a chooser that returns a path in the temporary folder, so no dialog opens, then
    // clicks the real button and returns the bytes written. The tab in front decides which table
    // is exported, so switch tabs before calling this. The chooser stays set for the rest of the
    // window's life.
    QByteArray ExportedCsv(const char* name) {
        const QString path = folder.filePath(QLatin1String(name));
        window->SetCsvChooser([path](const QString&) { return path; });
        QTest::mouseClick(Find<QPushButton>("cmdExportCsv"), Qt::LeftButton);
        return ReadFile(path);
    }

    // The single click comes first because an item view takes a double click on a cell it has not
    // seen pressed as a mere press. Positions are relative to the viewport, so the events go there
    // and not to the table itself.
    void DoubleClickRow(QTableView* table, int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Compares the whole text of the first column and gives the first match in the order of the
    // view's model, or -1 when there is none.
    int RowNamed(QTableView* table, const QString& text) const {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, 0).data().toString() == text)
                return row;
        }
        return -1;
    }

    QLabel* Status() const { return Find<QLabel>("lblStatus"); }

    // Attaches a new fake league and clicks its button. With a league set the window asks for
    // players and games at once, so the questions are already in the fake's lists when this
    // returns.
    void ChooseLeague() {
        league = std::make_unique<FakeLeague>();
        window->AttachLeague(*league, [this] { return leagueSet; });
        QTest::mouseClick(Find<QRadioButton>("optLeague"), Qt::LeftButton);
    }

    // Called again within a test, it builds the new window before the old one is destroyed by the
    // assignment. The tables are filled before the window shows, and the wait matters because
    // clicks and geometry need a window that is really exposed. A failed QVERIFY here leaves only
    // this helper, not the test that called it.
    void Open(History& shown) {
        window = std::make_unique<frmStandings>(shown,
                                                StandingsHooks{[] { return kToday; },
                                                               [this](const QStringList& lines) {
                                                                   if (roomFree)
                                                                       posted << lines;
                                                                   return roomFree;
                                                               }},
                                                dialogFolder);
        window->Refresh();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    // Runs once, before the first test. A failure here keeps Qt Test from running the tests of
    // this class, as they would have no games to show.
    void initTestCase() {
        history = std::make_unique<History>(folder.filePath(u"history.sqlite"_s), nullptr,
                                            [] { return QDateTime(kToday, QTime(12, 0)); });
        // The same header goes to all four calls for this game, which makes them parts of one game
        // rather than four: the games table has two rows in all.
        const GameHeader finished = FixtureHeader(QDateTime(QDate(2004, 3, 2), QTime(15, 7)));
        const QString di = u"Di, Jr."_s;
        // Each player is given a running total and then the points of this question, so Ann stands
        // at 5 here and at 9 with 4 points in the next. The last list is the tally of answers,
        // which becomes the three bars of the chart.
        QVERIFY(history->RecordQuestion(
            finished,
            FixtureQuestion(1, {{u"Ann"_s, 5, 5}, {u"Bob"_s, 3, 3}, {u"Cy"_s, 3, 3}, {di, 1, 1}},
                            {{u"dog"_s, 5}, {u"cat"_s, 3}, {u"owl"_s, 1}}),
            {}));
        QVERIFY(history->RecordQuestion(
            finished,
            FixtureQuestion(2, {{u"Ann"_s, 9, 4}, {u"Bob"_s, 7, 4}, {u"Cy"_s, 7, 4}, {di, 4, 3}}),
            {}));
        // Bob and Cy both stand at 7 after the second question. The finish gives Bob 7.1, which
        // puts him second, and this total replaces his 7 in the tables, the exports and the list
        // of winners.
        QVERIFY(history->RecordFinish(
            finished,
            {{u"Ann"_s, {}, 4, 9}, {u"Bob"_s, {}, 4, 7.1f}, {u"Cy"_s, {}, 4, 7}, {di, {}, 3, 4}},
            {{1, u"Ann"_s, 9, u"Tiara"_s},
             {2, u"Bob"_s, 7.1f, u"Crown"_s},
             {3, u"Cy"_s, 7, u"Ring"_s}},
            {}));
        // Eve won a raffle without being in the standings: she appears in the raffle column but is
        // not one of the 15 players.
        QVERIFY(history->RecordRaffles(finished, {{u"Eve"_s, u"Teapot"_s}}, {}));
        QList<FixturePlayer> eleven{{u"Zo\u00eb"_s, 11, 11}};
        // p = 2 gives P02 with 10 points and p = 11 gives P11 with 1. The names are padded to two
        // digits so that they sort as text in the order of their numbers, and the casts are needed
        // because braces refuse to narrow an int.
        for (int p = 2; p <= 11; ++p)
            eleven << FixturePlayer{u"P%1"_s.arg(p, 2, 10, QChar(u'0')), float(12 - p),
                                    qint16(12 - p)};
        // Neither a finish nor a raffle is recorded for this game, so it covers a game that has
        // questions only.
        QVERIFY(history->RecordQuestion(FixtureHeader(QDateTime(QDate(2004, 3, 20), QTime(20, 0))),
                                        FixtureQuestion(1, eleven, {{u"dog"_s, 6}, {u"cat"_s, 5}}),
                                        {}));
    }

    void init() {
        posted.clear();
        roomFree = true;
        Open(*history);
    }
    // The window goes first, as it was given the history and the league by reference and must not
    // outlive either.
    void cleanup() {
        window.reset();
        newerHistory.reset();
        league.reset();
        leagueSet = true;
    }

    void playersAndGamesExportAsShown() {
        QCOMPARE(Table("tblPlayers")->RowCount(), 15);
        QCOMPARE(ExportedCsv("players.csv"), kPlayersCsv);
        Find<QTabWidget>("tabStandings")->setCurrentIndex(1);
        QCOMPARE(Table("tblGames")->RowCount(), 2);
        QCOMPARE(ExportedCsv("games.csv"), kGamesCsv);
    }

    // The save fails as every save of the program's files does, with the
    // box that names the file.
    void exportThatCannotBeWrittenShowsItsBox() {
        const QString path = folder.filePath(u"no/such/folder/players.csv"_s);
        window->SetCsvChooser([path](const QString&) { return path; });
        QObject answers;
        QString box;
        // Must be set up before the click: the box is modal, so the click does not return until
        // something has answered it.
        AnswerNextBox(&answers, &box);
        QTest::mouseClick(Find<QPushButton>("cmdExportCsv"), Qt::LeftButton);
        QCOMPARE(box, u"Program Error|Path not found\n76\nError with file "_s +
                          QDir::toNativeSeparators(path));
        // A failed save leaves the status line empty, so nothing there suggests that a file was
        // written.
        QCOMPARE(Find<QLabel>("lblStatus")->text(), QString());
    }

    // A season of games: the longest winners, far down the table, are shown
    // whole, not cut.
    void longTextFarDownIsWhole() {
        const QString longest =
            u"1st Annabel-Louise (Golden Teapot), 2nd Bartholomew (Crown), 3rd Cy (Ring)"_s;
        // With 300 rows in a table 200 pixels high the last one is far out of view, so a column
        // width taken from the visible rows would be too small for it.
        QList<TableRow> rows(300, TableRow{{u"1st Ann"_s, {}}, {u"Eve (Teapot)"_s, {}}});
        rows.last()[0].text = longest;
        SortedTable table("tblSeason");
        table.resize(400, 200);
        table.show();
        // The last argument gives one id per row; nothing is opened here, so all of them can be 1.
        table.Show({u"Winners"_s, u"Raffle Winners"_s}, rows, QList<qint64>(rows.size(), 1));
        // The column must be wider than the text alone, since the cell needs room for its margins
        // too.
        QVERIFY(table.columnWidth(0) > table.fontMetrics().horizontalAdvance(longest));
    }

    // A click on a header sorts by that column, numbers as numbers.
    void columnsSortByTheirValues() {
        SortedTable* players = Table("tblPlayers");
        // Column 4 is Points. Sorted as text, 10 would follow 1 and P02 would come second; sorted
        // as numbers, P10 with 2 points does.
        players->sortByColumn(4, Qt::AscendingOrder);
        const QList<QStringList> shown = players->ShownText();
        // ShownText gives the headers as its first row, so the first player is at index 1.
        QCOMPARE(shown[1].first(), u"P11"_s);
        QCOMPARE(shown[2].first(), u"P10"_s);
        QCOMPARE(shown.last().first(), u"Zo\u00eb"_s);
        players->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(players->ShownText()[1].first(), u"Ann"_s);
    }

    void rangesChooseTheGames() {
        auto* range = Find<QComboBox>("cboRange");
        QVERIFY(!Find<QSpinBox>("spnLastGames")->isVisible());
        // Works only while the entries of the box stand in the order of the RangeKind values.
        range->setCurrentIndex(int(RangeKind::LastGames));
        QVERIFY(Find<QSpinBox>("spnLastGames")->isVisible());
        Find<QSpinBox>("spnLastGames")->setValue(1);
        // The last single game is the newest one, with eleven players, so the four of the earlier
        // game drop out.
        QCOMPARE(Table("tblPlayers")->RowCount(), 11);
        QCOMPARE(Table("tblGames")->RowCount(), 1);
        range->setCurrentIndex(int(RangeKind::Dates));
        Find<QDateEdit>("dtpFrom")->setDate(QDate(2004, 3, 1));
        // The end date is included: the game began at 15:07 on this very day and must still be
        // found.
        Find<QDateEdit>("dtpTo")->setDate(QDate(2004, 3, 2));
        QCOMPARE(Table("tblPlayers")->RowCount(), 4);
        QCOMPARE(Find<QLabel>("lblStatus")->text(), QString());
        Find<QDateEdit>("dtpFrom")->setDate(QDate(2003, 1, 1));
        Find<QDateEdit>("dtpTo")->setDate(QDate(2003, 12, 31));
        QCOMPARE(Table("tblPlayers")->RowCount(), 0);
        QCOMPARE(Find<QLabel>("lblStatus")->text(), u"No game was played in this range."_s);
        // With nothing to post, the click must replace the note about the empty range with one
        // about the post.
        QTest::mouseClick(Find<QPushButton>("cmdPostToRoom"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>("lblStatus")->text(),
                 u"Nothing to post: no game was played in this range."_s);
        range->setCurrentIndex(int(RangeKind::ThisYear));
        QCOMPARE(Table("tblPlayers")->RowCount(), 15);
    }

    // A player's games, then one game's course: the table, a line of totals
    // for each of its top ten, and a bar for each answer of the question.
    void doubleClicksOpenAPlayersGamesAndAGame() {
        SortedTable* players = Table("tblPlayers");
        // Cy played only in the finished game, so his list has one row and row 0 is sure to be the
        // game that kGameCsv describes.
        DoubleClickRow(players, RowNamed(players, u"Cy"_s));
        QCOMPARE(Find<QTabWidget>("tabStandings")->currentIndex(), 1);
        QCOMPARE(Find<QLabel>("lblGamesOf")->text(), u"Games of Cy"_s);
        SortedTable* games = Table("tblGames");
        QCOMPARE(games->RowCount(), 1);
        DoubleClickRow(games, 0);
        QCOMPARE(Find<QTabWidget>("tabStandings")->currentIndex(), 2);
        QCOMPARE(ExportedCsv("game.csv"), kGameCsv);
        QChart* totals = Find<QChartView>("chtTotals")->chart();
        QCOMPARE(totals->series().size(), 4);
        auto* ann = qobject_cast<QLineSeries*>(totals->series().first());
        QCOMPARE(ann->name(), u"Ann"_s);
        // Each point is a question number and the running total after it: 5 after the first
        // question, then 5 + 4 = 9.
        QCOMPARE(ann->points(), (QList<QPointF>{{1, 5}, {2, 9}}));
        QCOMPARE(Find<QListWidget>("lstQuestions")->count(), 2);
        QChart* tally = Find<QChartView>("chtTally")->chart();
        auto* bars = qobject_cast<QBarSeries*>(tally->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->barSets().first()->count(), 3);
        // The bars keep the order of the recorded tally, dog 5, cat 3, owl 1, so index 1 is cat.
        QCOMPARE(bars->barSets().first()->at(1), 3.0);
        Find<QListWidget>("lstQuestions")->setCurrentRow(1);
        QCOMPARE(Find<QChartView>("chtTally")->chart()->title(), u"Question 2: Question text 2"_s);

        // Lifts the limit to Cy's games; without it the eleven player game could not be opened
        // from the table.
        QTest::mouseClick(Find<QPushButton>("cmdAllGames"), Qt::LeftButton);
        QCOMPARE(games->RowCount(), 2);
        DoubleClickRow(games, 0);
        const QList<QAbstractSeries*> lines = Find<QChartView>("chtTotals")->chart()->series();
        // Eleven played but only the top ten are drawn.
        QCOMPARE(lines.size(), 10);
        QSet<QRgb> colours;
        for (QAbstractSeries* line : lines)
            colours << qobject_cast<QLineSeries*>(line)->color().rgb();
        // The set drops duplicates, so a count of ten means that no two lines share a colour.
        QCOMPARE(colours.size(), 10);
    }

    // A history that cannot be read is never taken for a range without
    // games: the window says why its tables are empty, also when asked to post.
    void unreadableHistoryIsToldAsSuch() {
        const QString newer = folder.filePath(u"newer.sqlite"_s);
        {
            // The block ends this object's life before the History below opens the same file.
            HistoryDatabase db(HistoryMigrations());
            QVERIFY(db.Open(newer));
            // SQLite keeps this number in the file itself, and the history compares it with its
            // own schema version. It has to stay above that version, so raise it if the migrations
            // ever reach 7.
            QVERIFY(db.Run(u"PRAGMA user_version = 7"_s));
        }
        newerHistory = std::make_unique<History>(newer, nullptr,
                                                 [] { return QDateTime(kToday, QTime(12, 0)); });
        // Replaces the window that init opened over the good history.
        Open(*newerHistory);
        QCOMPARE(Table("tblPlayers")->RowCount(), 0);
        QCOMPARE(Table("tblGames")->RowCount(), 0);
        const QString status = Find<QLabel>("lblStatus")->text();
        QVERIFY2(status.contains(u"cannot be read"_s) && status.contains(u"newer version"_s),
                 qPrintable(status));
        QTest::mouseClick(Find<QPushButton>("cmdPostToRoom"), Qt::LeftButton);
        // Posting keeps the reason on show instead of saying that no game was played in the range.
        QCOMPARE(Find<QLabel>("lblStatus")->text(), status);
        QVERIFY(posted.isEmpty());
    }

    // The window opens whole on the screen, and an evening of eleven shows
    // all its players' points at once.
    void opensWholeOnTheScreen() {
        QVERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()),
                 qPrintable(u"%1 %2"_s.arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        SortedTable* games = Table("tblGames");
        DoubleClickRow(games, RowNamed(games, u"2004-03-20 20:00"_s));
        SortedTable* points = Table("tblGame");
        QCOMPARE(points->RowCount(), 11);
        const int last = points->RowCount() - 1;
        // The bottom edge of the last row must lie inside the viewport, so all eleven rows are
        // seen without scrolling.
        QVERIFY(points->rowViewportPosition(last) + points->rowHeight(last) <=
                points->viewport()->height());
    }

    // This computer's history is the window's own until a league is attached,
    // and stays the default after.
    void thisComputerIsTheDefault() {
        QVERIFY(!Find<QWidget>("standingsSource")->isVisibleTo(window.get()));
        league = std::make_unique<FakeLeague>();
        window->AttachLeague(*league, [] { return true; });
        QVERIFY(Find<QWidget>("standingsSource")->isVisibleTo(window.get()));
        QVERIFY(Find<QRadioButton>("optThisComputer")->isChecked());
        window->Refresh();
        // After attaching a league a refresh still reads this computer's history, byte for byte as
        // before, and the next check shows that the league was asked nothing.
        QCOMPARE(ExportedCsv("players.csv"), kPlayersCsv);
        QVERIFY(league->playersAsked.isEmpty() && league->gamesAsked.isEmpty());
    }

    // League asks for the range and shows what comes: the players, and the
    // games with each one's host, exported and posted as shown. Only the
    // answer to the last question asked is shown, none that was not asked
    // for, and none once the host went back to this computer.
    void leagueTablesComeWhenTheLeagueAnswers() {
        ChooseLeague();
        QCOMPARE(league->playersAsked.size(), 1);
        QCOMPARE(league->gamesAsked.size(), 1);
        // A range with no count of games asks with a limit of -1; the last games range puts the
        // number of the spin box there instead.
        QCOMPARE(league->gamesAsked[0].limit, -1);
        QCOMPARE(Table("tblPlayers")->RowCount(), 0);
        QCOMPARE(Status()->text(), u"Reading the league..."_s);

        Find<QComboBox>("cboRange")->setCurrentIndex(int(RangeKind::LastGames));
        Find<QSpinBox>("spnLastGames")->setValue(2);
        QCOMPARE(league->gamesAsked.last().limit, 2);
        const int asked = int(league->gamesAsked.size());
        // These answers carry no mark of the question they belong to, so the window can only tell
        // them apart by counting. The loop starts at 1 and so answers every question but the last:
        // with three asked it sends two stale answers. Each holds one player, which would show as
        // a row if it were taken.
        for (int answer = 1; answer < asked; ++answer) {
            emit league->PlayersRead({QList<PlayerStanding>{kLeaguePlayers[2]}, {}});
            emit league->GamesRead({QList<GameSummary>{}, {}});
        }
        QCOMPARE(Table("tblPlayers")->RowCount(), 0);
        QCOMPARE(Status()->text(), u"Reading the league..."_s);
        emit league->PlayersRead({kLeaguePlayers, {}});
        QCOMPARE(Table("tblPlayers")->RowCount(), 3);
        // Players alone do not end the reading; the status clears only when the games have come as
        // well.
        QCOMPARE(Status()->text(), u"Reading the league..."_s);
        emit league->GamesRead({LeagueGames(), {}});
        QCOMPARE(Status()->text(), QString());
        emit league->PlayersRead({QList<PlayerStanding>{kLeaguePlayers[2]}, {}}); // not asked for
        QCOMPARE(Table("tblPlayers")->RowCount(), 3);
        Find<QTabWidget>("tabStandings")->setCurrentIndex(1);
        QCOMPARE(ExportedCsv("league-games.csv"), kLeagueGamesCsv);

        Find<QSpinBox>("spnTop")->setValue(2);
        QTest::mouseClick(Find<QPushButton>("cmdPostToRoom"), Qt::LeftButton);
        // Zoë and Ann both have 14 points and share first place, in the order the league gave
        // them. Bob comes third and is beyond the top 2.
        QCOMPARE(posted, (QList<QStringList>{{u"Season standings: 1st Zo\u00eb 14 points, 1 win"_s,
                                              u"1st Ann 14 points, 1 win"_s, u"=o=o=o=o="_s}}));

        // The chosen range holds for both sources, so it is set back before the counts of this
        // computer are checked.
        Find<QComboBox>("cboRange")->setCurrentIndex(int(RangeKind::AllTime));
        QTest::mouseClick(Find<QRadioButton>("optThisComputer"), Qt::LeftButton);
        QCOMPARE(Table("tblPlayers")->RowCount(), 15);
        // Answers the questions that changing the range left open, after the source has changed.
        // Three league players in the table would show that they were taken.
        emit league->PlayersRead({kLeaguePlayers, {}});
        emit league->GamesRead({LeagueGames(), {}});
        QCOMPARE(Table("tblPlayers")->RowCount(), 15);
        QCOMPARE(Table("tblGames")->RowCount(), 2);
        QCOMPARE(Status()->text(), QString());
    }

    // A league game's course is drawn as this computer's: the same game read
    // here, given as the league's answer, exports and charts the same. Until
    // it comes the page says so; a late answer for another game is left
    // out, and a failure says why, with no course of an earlier game left.
    void leagueGameShowsItsCourseWhenItComes() {
        ChooseLeague();
        emit league->PlayersRead({kLeaguePlayers, {}});
        emit league->GamesRead({LeagueGames(), {}});
        SortedTable* games = Table("tblGames");
        DoubleClickRow(games, 0);
        // Opens a second game before the first was answered, so two questions are open and only
        // the later one is still wanted.
        DoubleClickRow(games, 1);
        QCOMPARE(league->gameAsked.size(), 2);
        const qint64 earlier = league->gameAsked[0];
        const qint64 shown = league->gameAsked[1];
        QVERIFY(earlier != shown);
        QCOMPARE(Find<QTabWidget>("tabStandings")->currentIndex(), 2);
        QCOMPARE(Find<QLabel>("lblGame")->text(), u"Reading the league..."_s);
        QCOMPARE(Table("tblGame")->RowCount(), 0);

        const HistoryRead<QList<GameSummary>> local = history->Games(FilterFor({}, kToday));
        QVERIFY(local && local->size() == 2);
        // The list is newest first, so its last entry is the finished game of March 2, whose
        // export is already known as kGameCsv.
        HistoryRead<GameDetail> course = history->Game(local->last().id);
        QVERIFY(course);
        // The host is changed so that the heading can only come from this answer and not from this
        // computer's history.
        course.value->summary.host = u"quizann"_s;
        // Unlike the lists, a game's answer carries the id it was asked by, so a late one is told
        // by its id and not by counting.
        emit league->GameRead(earlier, course);
        QCOMPARE(Find<QLabel>("lblGame")->text(), u"Reading the league..."_s);
        emit league->GameRead(shown, course);
        QVERIFY(Find<QLabel>("lblGame")->text().endsWith(u" - quizann"_s));
        QCOMPARE(ExportedCsv("league-game.csv"), kGameCsv);
        QCOMPARE(Find<QChartView>("chtTotals")->chart()->series().size(), 4);
        QCOMPARE(Find<QListWidget>("lstQuestions")->count(), 2);
        QVERIFY(!Find<QChartView>("chtTally")->chart()->series().isEmpty());

        DoubleClickRow(games, 0);
        // A failed read holds no value and a reason, and the reason must reach the page word for
        // word.
        emit league->GameRead(league->gameAsked.last(),
                              {std::nullopt, u"The league cannot be read: timeout"_s});
        QCOMPARE(Find<QLabel>("lblGame")->text(), u"The league cannot be read: timeout"_s);
        // The game shown just before had four rows, two questions and a tally, so these checks
        // prove that the failure cleared them.
        QCOMPARE(Table("tblGame")->RowCount(), 0);
        QCOMPARE(Find<QListWidget>("lstQuestions")->count(), 0);
        QVERIFY(Find<QChartView>("chtTally")->chart()->series().isEmpty());
    }

    // A league player's games are asked for by his id in the league, over
    // the range chosen, until All Players or this computer again.
    void leaguePlayersGamesComeWhenTheLeagueAnswers() {
        ChooseLeague();
        emit league->PlayersRead({kLeaguePlayers, {}});
        emit league->GamesRead({LeagueGames(), {}});
        SortedTable* players = Table("tblPlayers");
        SortedTable* games = Table("tblGames");
        DoubleClickRow(players, RowNamed(players, u"Bob"_s));
        // Bob's id in kLeaguePlayers is 5. The league is asked by this id and not by his name or
        // his row.
        QCOMPARE(league->gamesOfAsked.last(), 5);
        QCOMPARE(Find<QTabWidget>("tabStandings")->currentIndex(), 1);
        QCOMPARE(Find<QLabel>("lblGamesOf")->text(), u"Games of Bob"_s);
        QCOMPARE(Status()->text(), u"Reading the league..."_s);
        QCOMPARE(games->RowCount(), 0);
        // Leaves out game 42 and answers with game 41 alone.
        emit league->GamesRead({LeagueGames().mid(1), {}});
        QCOMPARE(games->RowCount(), 1);
        QCOMPARE(Status()->text(), QString());

        Find<QComboBox>("cboRange")->setCurrentIndex(int(RangeKind::ThisYear));
        // Choosing another range asks again for the same player instead of falling back to
        // everyone's games.
        QCOMPARE(league->gamesOfAsked.last(), 5);
        QCOMPARE(Find<QLabel>("lblGamesOf")->text(), u"Games of Bob"_s);
        QTest::mouseClick(Find<QPushButton>("cmdAllGames"), Qt::LeftButton);
        // An id of 0 asks for the games of all players.
        QCOMPARE(league->gamesOfAsked.last(), 0);
        QCOMPARE(Find<QLabel>("lblGamesOf")->text(), u"All games"_s);

        // The new range asked for the players afresh, and Bob's row has to be in the table before
        // it can be double-clicked.
        emit league->PlayersRead({kLeaguePlayers, {}});
        DoubleClickRow(players, RowNamed(players, u"Bob"_s));
        // Going back to this computer must drop the player as well, since his id belongs to the
        // league.
        QTest::mouseClick(Find<QRadioButton>("optThisComputer"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>("lblGamesOf")->text(), u"All games"_s);
        QCOMPARE(games->RowCount(), 2);
    }

    // A league that cannot be read is never taken for one without games.
    void leagueFailureIsTold_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("playersFailure");
        QTest::addColumn<QString>("gamesFailure");
        QTest::addColumn<QString>("shown");
        const QString refused = u"The league cannot be read: password authentication failed"_s;
        QTest::newRow("players refused") << true << refused << QString() << refused;
        QTest::newRow("games refused") << true << QString() << refused << refused;
        QTest::newRow("no league set")
            << false << QString() << QString()
            << u"No league is set: Options > League Server... sets one."_s;
    }
    void leagueFailureIsTold() {
        QFETCH(bool, set);
        QFETCH(QString, playersFailure);
        QFETCH(QString, gamesFailure);
        QFETCH(QString, shown);
        // Has to come before ChooseLeague, whose click makes the window look at it.
        leagueSet = set;
        ChooseLeague();
        if (set) {
            // Both branches name their type because a bare brace list cannot be an operand of the
            // conditional operator.
            emit league->PlayersRead(
                playersFailure.isEmpty()
                    ? HistoryRead<QList<PlayerStanding>>{kLeaguePlayers, {}}
                    : HistoryRead<QList<PlayerStanding>>{std::nullopt, playersFailure});
            emit league->GamesRead(
                gamesFailure.isEmpty()
                    ? HistoryRead<QList<GameSummary>>{LeagueGames(), {}}
                    : HistoryRead<QList<GameSummary>>{std::nullopt, gamesFailure});
        } else {
            // Without a league set no question may be sent, so there is nothing to answer in this
            // case.
            QVERIFY(league->playersAsked.isEmpty() && league->gamesAsked.isEmpty());
        }
        QCOMPARE(Status()->text(), shown);
        // The players are shown even when only the games failed. The condition groups as (no
        // players failure and a league set), which gives 3 rows, and otherwise 0.
        QCOMPARE(Table("tblPlayers")->RowCount(), playersFailure.isEmpty() && set ? 3 : 0);
    }

    void postsTheTopPlacesWhileTheRoomIsFree() {
        // The number counts places and not people: Ann and P03 share third place with 9 points, so
        // a top 3 posts four players.
        Find<QSpinBox>("spnTop")->setValue(3);
        QTest::mouseClick(Find<QPushButton>("cmdPostToRoom"), Qt::LeftButton);
        QCOMPARE(posted,
                 (QList<QStringList>{{u"Season standings: 1st Zo\u00eb 11 points, 1 win"_s,
                                      u"2nd P02 10 points, 0 wins"_s, u"3rd Ann 9 points, 1 win"_s,
                                      u"3rd P03 9 points, 0 wins"_s, u"=o=o=o=o="_s}}));
        roomFree = false;
        QTest::mouseClick(Find<QPushButton>("cmdPostToRoom"), Qt::LeftButton);
        // The refused post adds nothing, so the one entry is still the post from before.
        QCOMPARE(posted.size(), 1);
        QVERIFY(Find<QLabel>("lblStatus")->text().startsWith(u"Not posted"_s));
    }
};

// The menu items of the main window that reach the history.
class tst_HistoryMenus : public QObject, public HostRig {
    Q_OBJECT

    FakePluginLibrary library;
    std::unique_ptr<frmQuorvel> window;
    // Built over the main window and the game by reference, so it has to be destroyed before
    // either of them.
    std::unique_ptr<HistoryWiring> history;

private slots:
    // Starts each test with a new library and window. The game is attached to the window before
    // the wiring is built over both.
    void init() {
        library = FakePluginLibrary{};
        window = std::make_unique<frmQuorvel>();
        BuildLoaded(library, *window);
        window->Attach(*game);
        history = std::make_unique<HistoryWiring>(*window, *game, folder->path(), clock);
    }
    void cleanup() {
        // The wiring goes first, as it refers to both the game and the window.
        history.reset();
        game.reset();
        window.reset();
    }

    void standingsOpenFromTheViewMenu() {
        // The standings window does not exist until its menu item is first chosen.
        QVERIFY(!history->StandingsWindow());
        window->findChild<QAction*>(u"mnuStandings"_s)->trigger();
        QVERIFY(history->StandingsWindow());
        QVERIFY(history->StandingsWindow()->isVisible());
        QCOMPARE(window->findChild<QMenu*>(u"mnuView"_s)->title(), u"&View"_s);
    }

    // Export CSV opens in the documents folder or where the last export went,
    // never where the host cannot write, wherever Load and the editors open
    // (here in a read-only folder, as an installed starter kit's); Cancel
    // changes nothing and shows nothing.
    void exportOpensWhereTheHostCanWrite() {
        QTemporaryDir documents;
        QTemporaryDir exports;
        const QString readOnly = folder->filePath(u"kit"_s);
        // The second argument decides whether a folder can be written to. It refuses just this one
        // path, so the test needs no real file permissions.
        window->Folders().exports = FileDialogFolder(
            documents.path(), [readOnly](const QString& start) { return start != readOnly; });
        // Points Load and the editors at the read-only folder, to show that the export does not
        // follow them there.
        window->Folders().questions = FileDialogFolder(readOnly);
        window->Folders().editors.Chosen(readOnly + u"/evening.txt"_s);
        window->findChild<QAction*>(u"mnuStandings"_s)->trigger();
        auto* exportCsv = history->StandingsWindow()->findChild<QPushButton*>(u"cmdExportCsv"_s);
        auto* status = history->StandingsWindow()->findChild<QLabel*>(u"lblStatus"_s);
        QString openedIn;
        QString box;
        ::AnswerNextBox(this, &box);

        // Like the message box, the file dialog is modal, so its answer is arranged before the
        // click. The first click has no earlier export to go by and must open in the documents
        // folder.
        AnswerNextFileDialog(this, &openedIn, exports.filePath(u"players.csv"_s));
        QTest::mouseClick(exportCsv, Qt::LeftButton);
        QCOMPARE(openedIn, documents.path());
        QVERIFY(QFile::exists(exports.filePath(u"players.csv"_s)));
        const QString saved = status->text();

        // Without a file to choose, the dialog is cancelled. It must have opened where the last
        // export went and must leave the status text as it was.
        AnswerNextFileDialog(this, &openedIn);
        QTest::mouseClick(exportCsv, Qt::LeftButton);
        QCOMPARE(openedIn, exports.path());
        QCOMPARE(status->text(), saved);

        // Makes the read-only folder the last place chosen, so the next dialog has to fall back to
        // the documents folder.
        window->Folders().exports.Chosen(readOnly + u"/players.csv"_s);
        AnswerNextFileDialog(this, &openedIn);
        QTest::mouseClick(exportCsv, Qt::LeftButton);
        QCOMPARE(openedIn, documents.path());
        // Only the first export wrote a file; the two cancelled ones left nothing behind.
        QCOMPARE(QDir(exports.path()).entryList(QDir::Files), QStringList{u"players.csv"_s});
        QCOMPARE(box, QString());
    }

    // The archive is offered first; each log chosen is listed with what
    // became of it.
    void importListsEveryLog() {
        QDir(folder->path()).mkdir(u"logs"_s);
        const QString good = folder->filePath(u"logs/quorvel-2004-03-02-1507.log"_s);
        // A log with its heading and no closed question: it is recognised as a game log but has
        // nothing to add.
        WriteFile(good, "****   Welcome to Bexmoor Quorvel   ****\r\n"
                        "****   Quorvel Version 3.0.0   ****\r\n"
                        "3:07pm, Tuesday, March 2, 2004\r\n"
                        "C:\\Quiz\\questions.txt\r\n"
                        "Host=Quiz Master\r\n"
                        "\r\n");
        // Has the extension of a log but the content of an exported table, so only reading it can
        // tell that it is no game log.
        const QString csv = folder->filePath(u"players.log"_s);
        WriteFile(csv, "\xEF\xBB\xBFPlayer,Games,Wins\r\nAnn,1,1\r\n");
        QString offered;
        // Stands in for the file dialog and keeps the folder it was offered. It returns a log that
        // can be read, one that does not exist and one that is no log, so each outcome occurs
        // once.
        history->SetLogChooser([&](const QString& start) {
            offered = start;
            return QStringList{good, folder->filePath(u"gone.log"_s), csv};
        });
        QCOMPARE(window->findChild<QAction*>(u"mnuImportLogs"_s)->text(),
                 u"&Import Game Logs..."_s);
        window->findChild<QAction*>(u"mnuImportLogs"_s)->trigger();
        QCOMPARE(offered, folder->filePath(u"logs"_s));
        auto* list = window->findChild<QTableWidget*>(u"tblImported"_s);
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 3);
        // The rows do not follow the order of choice: gone.log comes first, then players.log, then
        // the log that could be read.
        QCOMPARE(list->item(0, 1)->text(), u"Cannot be read: File not found"_s);
        QCOMPARE(list->item(1, 1)->text(), u"Not a game log"_s);
        QCOMPARE(list->item(2, 1)->text(),
                 u"Nothing to add: no question was closed in this game"_s);
        QCOMPARE(window->findChild<QLabel*>(u"lblSummary"_s)->text(),
                 u"0 games added, 1 log added nothing, 1 log could not be read, 1 file not a game "
                 u"log."_s);
    }
};

// The application object must exist before any widget is made. The results are joined with | and
// not ||, so both classes run even if one fails, and the exit code is zero only when both pass.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tst_frmStandings standings;
    tst_HistoryMenus menus;
    return QTest::qExec(&standings, argc, argv) | QTest::qExec(&menus, argc, argv);
}

#include "tst_frmstandings.moc"
