/*
 * Plays quiz games through the host's button and menu handlers and checks with SQL what
 * HistoryRecorder has written to history.sqlite. The game reports to the recorder, the recorder
 * writes to the History, and QueryRows reads the file back, so the checks see what reached the
 * file. KeepHistory sets up that chain once a game exists; it is taken down starting with the
 * game. Restart does both in the same folder. Two further tests cover the season lines and the
 * posting of announcements.
 */
#include "support/FakeRoomLibrary.h"
#include "support/HistoryFiles.h"
#include "support/HostGame.h"
#include "support/SequenceRandom.h"

#include "history/History.h"
#include "recorder/HistoryRecorder.h"
#include "recorder/SeasonLines.h"

#include <QDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Neither query names a game, so both serve only histories that hold one. Seat follows the
// standings, not the order of joining: the expected rows fall by total, and Cy with 5 points comes
// before Bob with 3.
const QString kScores = u"SELECT s.number, p.name, s.answer, s.points, s.total"
                        u" FROM scores s JOIN players p ON p.id = s.player_id"
                        u" ORDER BY s.number, s.seat"_s;
// Totals can carry tenths that are not exact in binary; rounding to three places lets 3.1 come out
// as that text.
const QString kFinalTable = u"SELECT p.name, round(gp.total, 3), gp.place"
                            u" FROM game_players gp JOIN players p ON p.id = gp.player_id"
                            u" ORDER BY gp.seat"_s;

PlayerStanding Standing(const QString& name, double points, int wins) {
    return {0, name, 3, wins, wins, points, points};
}

} // namespace

// The game played through its handlers against a room in the test's
// process, with its history kept in a real file of the program folder.
class tst_HistoryRecorder : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakeRoomLibrary room;
    SequenceRandom chance;
    std::unique_ptr<History> history;
    std::unique_ptr<HistoryRecorder> recorder;
    QStringList notices;

    QString HistoryPath() const { return folder->filePath(u"history.sqlite"_s); }
    QStringList Rows(const QString& sql) const { return QueryRows(HistoryPath(), sql); }

    void KeepHistory() {
        // Both callbacks use this object: notices gathers what the history tells the host, and the
        // time is asked of the clock at the call, so a test can move the clock afterwards.
        history = std::make_unique<History>(
            HistoryPath(), [this](const QString& text) { notices << text; },
            [this] { return clock.Now(); });
        recorder = std::make_unique<HistoryRecorder>(*history, clock);
        game->AddEvents(*recorder);
    }

    // A new run of the program in the same folder.
    void Restart() {
        // The game was handed the recorder and the recorder the history, so each goes before what
        // it uses. Clearing state and view as well leaves the files in the folder to carry the
        // game over.
        game.reset();
        recorder.reset();
        history.reset();
        state = GameState{};
        view = RecordingView{};
        NewGame(view, folder->path());
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        KeepHistory();
    }

    // An answer earns as many points as players gave it, upper and lower case alike: dog brings
    // Ann and Bob 2 each, cat brings Cy 1. With red for Ann and Cy and blue for Bob the totals are
    // Ann 4, Bob 3, Cy 3.
    void PlayTwoQuestions() {
        LoadAndStartGame(*this, view);
        PlayQuestion(*this, room,
                     {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"Dog"_s}, {u"Cy"_s, u"cat"_s}});
        game->cmdNextBtnClick();
        PlayQuestion(*this, room,
                     {{u"Ann"_s, u"red"_s}, {u"Cy"_s, u"red"_s}, {u"Bob"_s, u"blue"_s}});
    }

    // Bob and Cy tie for the second of two places: Add .1 lifts Bob.
    void FinishBreakingTheTie() {
        state.gamePrizes[1] = {u"Tiara"_s, u"Donor"_s};
        state.gamePrizes[2] = {u"Crown"_s, u"Donor"_s};
        state.gamePrizeCount = 2;
        game->cmdFinishClick();
        // Lines count from 0, so 1 is Bob, below Ann. The first Finish meets the tie at 3 points;
        // with Bob at 3.1 the second one can give out both places.
        view.selectedLine = 1;
        game->cmdAddBtnClick();
        game->cmdFinishClick();
    }

    void DrawOneRaffle() {
        // Prize slots count from 1, and so does currentRaffle. The test that checks the winner
        // reads the name from state.raffleWinners and fixes none.
        state.rafflePrizes[1] = {u"Teapot"_s, u"Donor"_s};
        state.rafflePrizeCount = 1;
        state.currentRaffle = 1;
        DrawRaffle(*this, chance, 0.5f);
    }

    void PlayEvening() {
        PlayTwoQuestions();
        FinishBreakingTheTie();
        DrawOneRaffle();
    }

private slots:
    void init() {
        view = RecordingView{};
        room = FakeRoomLibrary{};
        notices.clear();
        raffleRandom = &chance;
        BuildLoaded(room, view);
        KeepHistory();
    }
    void cleanup() {
        game.reset();
        recorder.reset();
        history.reset();
    }

    void gameEntersAtItsFirstClosedQuestion() {
        LoadAndStartGame(*this, view);
        // COUNT(*) on an existing table gives a row even when it is 0, so the empty list means
        // there is no games table to count yet.
        QCOMPARE(Rows(u"SELECT COUNT(*) FROM games"_s), QStringList());
        PlayQuestion(*this, room,
                     {{u"Ann"_s, u"dog"_s}, {u"Bob"_s, u"Dog"_s}, {u"Cy"_s, u"cat"_s}});
        QCOMPARE(Rows(u"SELECT start_line, question_file, host, started_at, finished FROM games"_s),
                 QStringList{u"3:07pm, Tuesday, March 2, 2004|"_s +
                             folder->filePath(u"questions.txt"_s) +
                             u"|Quiz Master|2004-03-02T15:07:00|0"_s});
        QCOMPARE(Rows(u"SELECT number, question_index, text FROM questions"_s),
                 QStringList{u"1|1|A pet?"_s});
        QCOMPARE(Rows(u"SELECT number, rank, answer, count FROM tallies"_s),
                 (QStringList{u"1|1|dog|2"_s, u"1|2|cat|1"_s}));
        QCOMPARE(Rows(kScores),
                 (QStringList{u"1|Ann|dog|2|2"_s, u"1|Bob|Dog|2|2"_s, u"1|Cy|cat|1|1"_s}));
        // Ann and Bob share first place, so Cy is third and nobody second.
        QCOMPARE(Rows(kFinalTable), (QStringList{u"Ann|2|1"_s, u"Bob|2|1"_s, u"Cy|1|3"_s}));

        game->cmdNextBtnClick();
        PlayQuestion(*this, room,
                     {{u"Ann"_s, u"red"_s}, {u"Cy"_s, u"red"_s}, {u"Bob"_s, u"blue"_s}});
        QCOMPARE(Rows(u"SELECT COUNT(*) FROM games"_s), QStringList{u"1"_s});
        QCOMPARE(Rows(kScores).mid(3),
                 (QStringList{u"2|Ann|red|2|4"_s, u"2|Bob|blue|1|3"_s, u"2|Cy|red|2|3"_s}));
        QCOMPARE(Rows(kFinalTable), (QStringList{u"Ann|4|1"_s, u"Bob|3|2"_s, u"Cy|3|2"_s}));
        QCOMPARE(notices, QStringList());
    }

    // The places as awarded after the tie was broken, the totals with the
    // tenth, and the raffle's winner once the host moved on from it.
    void finishAndRafflesAreKept() {
        PlayEvening();
        QCOMPARE(Rows(u"SELECT finished FROM games"_s), QStringList{u"1"_s});
        QCOMPARE(Rows(u"SELECT pl.place, p.name, round(pl.score, 3), pl.prize FROM places pl"
                      u" JOIN players p ON p.id = pl.player_id"_s),
                 (QStringList{u"1|Ann|4|Tiara"_s, u"2|Bob|3.1|Crown"_s}));
        QCOMPARE(Rows(kFinalTable), (QStringList{u"Ann|4|1"_s, u"Bob|3.1|2"_s, u"Cy|3|3"_s}));
        QCOMPARE(Rows(u"SELECT number, winner, prize FROM raffles"_s),
                 QStringList{u"1|"_s + state.raffleWinners[1].name + u"|Teapot"_s});
    }

    void recoveredGameGoesOnInTheSameRecord() {
        PlayTwoQuestions();
        Restart();
        // Recover leads straight into the third question, with no Next before it. Kiwi lifts Ann
        // from 4 to 6 and Cy from 3 to 5, while Bob keeps 3 and drops behind Cy.
        game->mnuRecoverItemClick();
        PlayQuestion(*this, room, {{u"Ann"_s, u"kiwi"_s}, {u"Cy"_s, u"kiwi"_s}});
        QCOMPARE(Rows(u"SELECT COUNT(*) FROM games"_s), QStringList{u"1"_s});
        QCOMPARE(Rows(u"SELECT number, question_index FROM questions"_s),
                 (QStringList{u"1|1"_s, u"2|2"_s, u"3|3"_s}));
        QCOMPARE(Rows(kFinalTable), (QStringList{u"Ann|6|1"_s, u"Cy|5|2"_s, u"Bob|3|3"_s}));
        QCOMPARE(notices, QStringList());
    }

    // Recover after New Game goes on in the record of the game put aside;
    // the next Start begins a game of its own, and the record of the first
    // keeps what it had.
    void newGameStartsASecondGameInTheHistory() {
        const QString games =
            u"SELECT g.start_line, COUNT(q.number), g.finished FROM games g"
            u" JOIN questions q ON q.game_id = g.id GROUP BY g.id ORDER BY g.id"_s;
        const QString scores = u"SELECT s.game_id, s.number, p.name, s.total FROM scores s"
                               u" JOIN players p ON p.id = s.player_id"
                               u" ORDER BY s.game_id, s.number, s.seat"_s;
        PlayTwoQuestions();
        game->mnuNewGameClick();
        game->mnuRecoverItemClick();
        PlayQuestion(*this, room, {{u"Ann"_s, u"fig"_s}, {u"Cy"_s, u"fig"_s}});
        QCOMPARE(Rows(games), QStringList{u"3:07pm, Tuesday, March 2, 2004|3|0"_s});
        const QStringList firstScores = Rows(scores);

        game->mnuNewGameClick();
        // An hour later, so the second game's start line reads 4:07pm and differs from the first.
        clock.now = clock.now.addSecs(3600);
        LoadAndStartGame(*this, view);
        PlayQuestion(*this, room, {{u"Ann"_s, u"kiwi"_s}, {u"Di"_s, u"kiwi"_s}});
        QCOMPARE(Rows(games), (QStringList{u"3:07pm, Tuesday, March 2, 2004|3|0"_s,
                                           u"4:07pm, Tuesday, March 2, 2004|1|0"_s}));
        // Sorted by game first, the new rows can only follow the old ones, and the old ones must
        // be unchanged to the last total. Ann starts again at 2: totals do not run on between
        // games.
        QCOMPARE(Rows(scores), firstScores + (QStringList{u"2|1|Ann|2"_s, u"2|1|Di|2"_s}));
        QCOMPARE(notices, QStringList());
    }

    // The history of the run before is damaged: it is set aside, and the
    // recovered game comes into the new one whole, from its log.
    void historyStartedAfreshTakesTheGameFromItsLog() {
        PlayTwoQuestions();
        Restart();
        // Restart has already made the new History, so the damage must be found when the history
        // is used, not when the object is made.
        WriteFile(HistoryPath(), "not a database, not at all");
        game->mnuRecoverItemClick();
        PlayQuestion(*this, room, {{u"Ann"_s, u"kiwi"_s}, {u"Cy"_s, u"kiwi"_s}});
        QCOMPARE(notices.size(), 1);
        QCOMPARE(QDir(folder->path()).entryList({u"history-damaged-*.sqlite"_s}).size(), 1);
        QCOMPARE(Rows(u"SELECT COUNT(*) FROM games"_s), QStringList{u"1"_s});
        // Three questions with three players each: Bob gave no answer to the third, yet has a row
        // for it.
        QCOMPARE(Rows(kScores).size(), 9);
        QCOMPARE(Rows(kFinalTable), (QStringList{u"Ann|6|1"_s, u"Cy|5|2"_s, u"Bob|3|3"_s}));
        QCOMPARE(view.messages.size(), 0); // the notice is the history's own
    }

    // Whether the history is kept, cannot be kept or is started afresh, the
    // room hears the same lines and the log holds the same bytes.
    void historyChangesNoLineAndNoByte_data() {
        QTest::addColumn<QByteArray>("historyBytes");
        QTest::newRow("a new history") << QByteArray();
        QTest::newRow("a damaged history") << QByteArray("damaged");
    }
    void historyChangesNoLineAndNoByte() {
        QFETCH(QByteArray, historyBytes);
        if (!historyBytes.isEmpty())
            WriteFile(HistoryPath(), historyBytes);
        PlayEvening();
        const QStringList kept = room.posted;
        const QByteArray keptLog = ReadFile(folder->filePath(u"quorvel.log"_s));
        // Shows that the first evening was recorded; without it, two evenings with no history
        // would compare equal.
        QVERIFY(!Rows(u"SELECT * FROM games"_s).isEmpty());
        const QString keptFolder = folder->path();

        room = FakeRoomLibrary{};
        view = RecordingView{};
        // A new folder and a game with no recorder: this second evening is the measure for the
        // first, so KeepHistory must stay out here.
        BuildLoaded(room, view);
        PlayEvening();
        QCOMPARE(room.posted, kept);
        // The log holds the path of its folder, so the old path is swapped for the new before the
        // bytes are compared.
        QCOMPARE(ReadFile(folder->filePath(u"quorvel.log"_s)),
                 QByteArray(keptLog).replace(keptFolder.toUtf8(), folder->path().toUtf8()));
        QVERIFY(!QFileInfo::exists(HistoryPath()));
    }

    void seasonLinesNameTheTopPlaces_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("top 1") << 1
                               << QStringList{u"Season standings: 1st Ann 42 points, 3 wins"_s,
                                              u"=o=o=o=o="_s};
        QTest::newRow("a tie at the last place brings both")
            << 2
            << QStringList{u"Season standings: 1st Ann 42 points, 3 wins"_s,
                           u"2nd Bob 40.1 points, 1 win"_s, u"2nd Cy 40.1 points, 0 wins"_s,
                           u"=o=o=o=o="_s};
        QTest::newRow("more than played")
            << 10
            << QStringList{u"Season standings: 1st Ann 42 points, 3 wins"_s,
                           u"2nd Bob 40.1 points, 1 win"_s, u"2nd Cy 40.1 points, 0 wins"_s,
                           u"4th Di 1 point, 0 wins"_s, u"=o=o=o=o="_s};
    }
    void seasonLinesNameTheTopPlaces() {
        QFETCH(int, top);
        QFETCH(QStringList, lines);
        // 40.1f widened to double is about 40.0999985, which must still be printed as 40.1. The
        // list is passed in falling order of points.
        const QList<PlayerStanding> standings{
            Standing(u"Ann"_s, 42, 3), Standing(u"Bob"_s, double(40.1f), 1),
            Standing(u"Cy"_s, double(40.1f), 0), Standing(u"Di"_s, 1, 0)};
        QCOMPARE(SeasonLines(standings, top), lines);
        // With nobody to name, even the closing ornament line is left out.
        QCOMPARE(SeasonLines({}, top), QStringList());
    }

    // Posted as a step of its own, paced, with the game buttons held; not
    // while a game step runs.
    void announcementWaitsForGameSteps() {
        LoadAndStartGame(*this, view);
        const QMap<Button, bool> buttons = view.enabled;
        const qsizetype before = room.posted.size();
        game->BeginBusy();
        // A refused announcement is dropped, not put off: after EndBusy the room still has no new
        // line.
        QVERIFY(!game->PostAnnouncement({u"one"_s, u"two"_s}));
        game->EndBusy();
        QCOMPARE(room.posted.size(), before);
        state.delayLevel = 1;
        const int ticks = timer1.fired;
        QVERIFY(game->PostAnnouncement({u"one"_s, u"two"_s}));
        QCOMPARE(room.posted.mid(before), (QStringList{u"one"_s, u"two"_s}));
        QVERIFY(timer1.fired > ticks);
        QCOMPARE(view.enabled, buttons);
        QVERIFY(view.menuEnabled[Menu::File] && view.macroButtonsEnabled);
        QVERIFY(!game->StepRunning());
    }
};

QTEST_GUILESS_MAIN(tst_HistoryRecorder)
#include "tst_HistoryRecorder.moc"
