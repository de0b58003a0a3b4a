/*
 * Plays a scripted quiz evening through the host's handlers and checks the JSON that a PageFeed
 * produces along the way. init hooks a feed into events and then builds the game; from there a
 * handler call moves the game on, the feed is told, and what it sends lands in messages. The tests
 * play the steps of Evening up to a named one, act once more and compare the messages or a
 * Snapshot with expected JSON. The steps build on one another, so they run in order from the
 * first. Teardown drops the game before the feed it reports to.
 */
#include "support/HostGame.h"

#include "page/GamePart.h"
#include "page/PageFeed.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Serves as a player's name through the whole evening, so markup passes through the tally, the
// scoreboard and the raffle in the ordinary expectations too.
const QString kHostile = u"<img src=x onerror=alert(1)>"_s;

// Ends the test program on bad JSON instead of returning an empty object, since an empty object
// could let a comparison or a search pass without having looked at anything.
QJsonObject MessageOf(const QByteArray& message) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("not a JSON object: %s", message.constData());
    return document.object();
}

// A message without parts gives an empty object here, because toObject turns an undefined value
// into one; callers that need parts check for that themselves.
QJsonObject PartsOf(const QByteArray& message) {
    return MessageOf(message).value(u"parts"_s).toObject();
}

// Expected JSON is parsed before it is compared, so the line breaks and the order of keys in the
// raw strings below do not matter.
QJsonObject JsonObject(const QString& text) {
    return MessageOf(text.toUtf8());
}

// Takes the list by value, so the sort works on a copy and the caller's order stays.
QStringList Sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

// What the season function hands over: the page shows the places 1 to 10.
const QList<SeasonRow> kSeasonRows{{1, u"Ann"_s, u"42"_s, 3},
                                   {2, u"Bob"_s, u"40.5"_s, 1},
                                   {10, u"Cy"_s, u"7"_s, 0},
                                   {10, u"Dee"_s, u"7"_s, 0},
                                   {12, u"Eve"_s, u"5"_s, 0}};
// Four of the five rows above: both players at place 10 stay, because the limit goes by place and
// not by the number of rows, and place 12 drops out. It is a bare array, meant to be spliced in
// behind a "season" key.
const QString kSeasonShown = uR"([{"place":1,"name":"Ann","points":"42","wins":3},
    {"place":2,"name":"Bob","points":"40.5","wins":1},
    {"place":10,"name":"Cy","points":"7","wins":0},
    {"place":10,"name":"Dee","points":"7","wins":0}])"_s;

} // namespace

// The players' page's feed, told of a real game's moments through the
// host's handlers against a room in the test's process.
class tst_PageFeed : public QObject, public HostRig {
    Q_OBJECT

    using Step = void (tst_PageFeed::*)();
    // The name does double duty: StepNamed looks a step up by it, and the data rows of
    // eachStepSendsWhatItChanged carry it as their tag.
    struct EveningStep {
        const char* name;
        Step run;
    };

    // The steps steer the host through this view: filesToOpen answers the question for a file, and
    // selectedLine says which line a button acts on.
    RecordingView view;
    FakeRoomLibrary room;
    // Stands in for chance in the raffle, so that a draw has a known winner.
    SequenceRandom chance;
    // events holds a plain pointer to this object, so it has to outlive the game that reports
    // through events.
    std::unique_ptr<PageFeed> feed;
    // What the feed sent, oldest first. Tests clear it after the lead-in steps, so that what
    // remains belongs to the action under test.
    QList<QByteArray> messages;
    // Counts the calls of the season function, which shows a needless read even when its result
    // changes nothing on the page.
    int seasonReads = 0;

    // An evening: two questions, the finish, a raffle drawn and redrawn,
    // the game put aside and recovered.
    static const QList<EveningStep>& Evening() {
        // The order is part of the script. Some handlers appear twice on purpose: "repeat" is Ask
        // with the question already asked, and "get answers again" is GetAnswers with no new
        // answer in the room.
        static const QList<EveningStep> steps{
            {"load", &tst_PageFeed::Load},
            {"start", &tst_PageFeed::Start},
            {"ask", &tst_PageFeed::Ask},
            {"get answers", &tst_PageFeed::GetFirstAnswers},
            {"get answers again", &tst_PageFeed::GetAnswers},
            {"count down", &tst_PageFeed::CountDown},
            {"ask the next", &tst_PageFeed::AskTheNext},
            {"repeat", &tst_PageFeed::Ask},
            {"get the next answers", &tst_PageFeed::GetNextAnswers},
            {"remove", &tst_PageFeed::RemoveCysAnswer},
            {"count down grouped", &tst_PageFeed::CountDownGrouped},
            {"finish", &tst_PageFeed::Finish},
            {"raffle", &tst_PageFeed::SwitchRaffleMode},
            {"draw", &tst_PageFeed::Draw},
            {"redraw", &tst_PageFeed::Redraw},
            {"back to the game", &tst_PageFeed::NextRaffleAndBack},
            {"new game", &tst_PageFeed::NewGame},
            {"recover", &tst_PageFeed::Recover},
        };
        return steps;
    }

    // Runs the steps before the given one and leaves that one out. "finish" has index 11, so
    // PlayTo(StepNamed("finish")) runs 0 to 10 and stops after "count down grouped". A caller that
    // wants the step included adds 1.
    void PlayTo(qsizetype step) {
        for (qsizetype at = 0; at < step; ++at)
            (this->*Evening()[at].run)();
    }
    static qsizetype StepNamed(const char* name) {
        const QList<EveningStep>& steps = Evening();
        for (qsizetype at = 0; at < steps.size(); ++at) {
            if (qstrcmp(steps[at].name, name) == 0)
                return at;
        }
        // A misspelt name stops the program here; a made-up index would play the wrong part of the
        // evening.
        qFatal("no step %s", name);
    }

    // The file goes into the rig's own folder and its path is queued in the view before the click.
    // The same button loads the questions at the first press and starts the game at the second,
    // which is why Start calls the same handler.
    void Load() {
        const QString path = folder->filePath(u"questions.txt"_s);
        WriteFile(path, "A pet?\r\nA colour?\r\nA fruit?\r\n");
        view.filesToOpen << path;
        game->cmdStartClick();
    }
    void Start() { game->cmdStartClick(); }
    void Ask() { game->cmdAskBtnClick(); }
    void GetAnswers() { game->cmdGetAnswersClick(); }
    // The answers dog and Dog differ in case alone and are counted as one, so Ann and Bob get 2
    // points each and the lone cat gets 1.
    void GetFirstAnswers() {
        room.Esp(u"Ann"_s, u"dog"_s);
        room.Esp(u"Bob"_s, u"Dog"_s);
        room.Esp(kHostile, u"cat"_s);
        GetAnswers();
    }
    void CountDown() { game->cmdCountDownClick(); }
    void AskTheNext() {
        game->cmdNextBtnClick();
        Ask();
    }
    // Cy answers here for the first time, which brings a new player in while a question is open.
    void GetNextAnswers() {
        room.Esp(u"Ann"_s, u"red"_s);
        room.Esp(u"Bob"_s, u"blue"_s);
        room.Esp(kHostile, u"crimson"_s);
        room.Esp(u"Cy"_s, u"pear"_s);
        GetAnswers();
    }
    void RemoveCysAnswer() {
        view.selectedLine = 3;
        game->cmdRemoveBtnClick();
    }
    // The host counts red as crimson, under the text crimson.
    void CountDownGrouped() {
        game->cmdSameAnswerClick({GroupOf(u"red"_s), GroupOf(u"crimson"_s)});
        // The group is looked up again rather than kept from the line before, since joining two
        // groups can shift the indexes.
        game->cmdKeepTextClick(GroupOf(u"crimson"_s), u"crimson"_s);
        CountDown();
    }
    void Finish() {
        // Prizes are numbered from 1. This one is set right before the finish, and Ann wins it
        // with 2 + 2 = 4 points.
        state.gamePrizes[1] = {u"Tiara"_s, u"Donor"_s};
        state.gamePrizeCount = 1;
        game->cmdFinishClick();
    }
    void SwitchRaffleMode() {
        // Two prizes are entered and the raffle starts at number 1, so the draw and the redraw are
        // both for the Teapot.
        state.rafflePrizes[1] = {u"Teapot"_s, u"Donor"_s};
        state.rafflePrizes[2] = {u"Kettle"_s, u"Donor"_s};
        state.rafflePrizeCount = 2;
        state.currentRaffle = 1;
        game->cmdRaffleBtnClick();
    }
    void Draw() {
        // The value is set afresh in both Draw and Redraw, so the second does not depend on what
        // the first left in the list. The same 0.0 gives the hostile name at the draw and Ann at
        // the redraw.
        chance.values = {0.0f};
        game->cmdAskBtnClick();
    }
    // In raffle mode the game's buttons take on other work: Ask draws and Count Down redraws,
    // replacing the winner just drawn instead of adding a second one.
    void Redraw() {
        chance.values = {0.0f};
        game->cmdCountDownClick();
    }
    // Next Raffle logs the raffle drawn.
    void NextRaffleAndBack() {
        game->cmdGetAnswersClick();
        game->cmdRaffleBtnClick();
    }
    // Hides the rig's function of the same name, so the restart test has to write HostRig::NewGame
    // to reach that one.
    void NewGame() { game->mnuNewGameClick(); }
    void Recover() { game->mnuRecoverItemClick(); }

    // Compares the text exactly, case included, and gives the index of the first group that holds
    // it, or -1 when no group does.
    int GroupOf(const QString& text) const {
        const QList<BoardGroup>& groups = game->Board().Groups();
        for (int group = 0; group < groups.size(); ++group) {
            for (const BoardAnswer& answer : groups[group].answers) {
                if (answer.text == text)
                    return group;
            }
        }
        return -1;
    }

    // Called before a game is built, so that events already points at the new feed by then. Both
    // functions capture this test object: one collects the messages, the other counts the reads
    // and hands out the fixed season rows.
    void MakeFeed() {
        feed = std::make_unique<PageFeed>(
            state, [this](const QByteArray& message) { messages << message; },
            [this] {
                ++seasonReads;
                return kSeasonRows;
            });
        events = feed.get();
    }

    // A message can carry "tally":null when the next question opens, or no tally at all.
    // QJsonValue tells null from undefined and isNull is false for a missing key, so both have to
    // be ruled out.
    bool TallySent() const {
        return std::any_of(messages.begin(), messages.end(), [](const QByteArray& message) {
            return !PartsOf(message).value(u"tally"_s).isNull() &&
                   !PartsOf(message).value(u"tally"_s).isUndefined();
        });
    }

private slots:
    // Qt Test runs this before each data row on the same test object, so what the last row left
    // behind is cleared here. The view and the room are assigned in place and keep their
    // addresses.
    void init() {
        view = RecordingView{};
        room = FakeRoomLibrary{};
        messages.clear();
        seasonReads = 0;
        raffleRandom = &chance;
        MakeFeed();
        BuildLoaded(room, view);
    }
    // The game goes first, while events and the feed still exist; then the pointer is cleared, and
    // the feed goes last. A second call does no harm, which lets a test call it midway to go on
    // without a feed.
    void cleanup() {
        game.reset();
        events = nullptr;
        feed.reset();
    }

    void aPageThatOpensBeforeTheGameGetsEveryPart() {
        const QJsonObject snapshot = MessageOf(feed->Snapshot());
        QCOMPARE(snapshot.value(u"version"_s), QJsonValue(1));
        QCOMPARE(snapshot.value(u"type"_s), QJsonValue(u"snapshot"_s));
        QCOMPARE(snapshot.value(u"parts"_s).toObject(), JsonObject(uR"({
            "game":{"questionFile":"","state":"waiting"},"question":null,"answers":null,
            "tally":null,"scoreboard":[],"winners":[],"raffles":[],"season":)"_s +
                                                                   kSeasonShown + u"}"_s));
        // Neither building the game nor taking a snapshot sends a message; a snapshot is just
        // returned to its caller.
        QCOMPARE(messages, QList<QByteArray>());
    }

    // Each step of the evening as the pages see it: the change messages hold
    // only parts that changed, they bring a page from the snapshot before
    // to the snapshot after, and the season is read only between games.
    void eachStepSendsWhatItChanged_data() {
        // "changed" names the parts the step may send, no more and no fewer. "shown" gives values
        // the page must hold afterwards, and may include parts the step left alone. "reads" is the
        // number of season reads.
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reads");
        const QString running = uR"("game":{"questionFile":"questions.txt","state":"running"})"_s;
        const QString finished = uR"("game":{"questionFile":"questions.txt","state":"finished"})"_s;
        // The sums of both questions: Ann 2 + 2, Bob 2 + 1, the hostile name 1 + 2, Cy 0. Equal
        // scores share place 2, and the next place is then 4.
        const QString closedScores = uR"("scoreboard":[{"place":1,"name":"Ann","score":"4"},
            {"place":2,"name":"Bob","score":"3"},
            {"place":2,"name":"<img src=x onerror=alert(1)>","score":"3"},
            {"place":4,"name":"Cy","score":"0"}])"_s;
        // Puts the braces around the fragment, so that rows can join pieces such as running and
        // closedScores with commas; an empty fragment becomes an empty object.
        const auto row = [](const char* step, const QStringList& changed, const QString& shown,
                            int reads) {
            QTest::newRow(step) << changed << u"{"_s + shown + u"}"_s << reads;
        };
        // The season is read once but comes out as before, so it is not among the changed parts.
        row("load", {u"game"_s},
            uR"("game":{"questionFile":"questions.txt","state":"loaded"},"question":null,
                "season":)"_s +
                kSeasonShown,
            1);
        row("start", {u"game"_s, u"season"_s}, running + uR"(,"season":[],"scoreboard":[])"_s, 0);
        // The tally is null already at the first question, so it is shown here but not sent.
        row("ask", {u"question"_s, u"answers"_s}, uR"("question":{"number":1,"text":"A pet?"},
                "answers":{"received":0,"countdown":false},"tally":null)"_s,
            0);
        // The players who came in with an answer wait for the scores.
        row("get answers", {u"answers"_s},
            uR"("answers":{"received":3,"countdown":false},"scoreboard":[])"_s, 0);
        row("get answers again", {}, {}, 0);
        // A group's size is the points of its members. Ann and Bob tie at place 1, so the next
        // player stands at place 3.
        row("count down", {u"answers"_s, u"tally"_s, u"scoreboard"_s},
            uR"("answers":null,"tally":{"question":1,
                "answers":[{"text":"Dog","count":2},{"text":"Cat","count":1}],
                "points":[{"name":"Ann","points":2},{"name":"Bob","points":2},
                          {"name":"<img src=x onerror=alert(1)>","points":1}]},
                "scoreboard":[{"place":1,"name":"Ann","score":"2"},
                              {"place":1,"name":"Bob","score":"2"},
                              {"place":3,"name":"<img src=x onerror=alert(1)>","score":"1"}])"_s,
            0);
        // Opening a question takes the last tally off the page, while the scoreboard stays as it
        // was.
        row("ask the next", {u"question"_s, u"answers"_s, u"tally"_s},
            uR"("question":{"number":2,"text":"A colour?"},
                "answers":{"received":0,"countdown":false},"tally":null)"_s,
            0);
        row("repeat", {}, uR"("question":{"number":2,"text":"A colour?"})"_s, 0);
        row("get the next answers", {u"answers"_s},
            uR"("answers":{"received":4,"countdown":false})"_s, 0);
        row("remove", {u"answers"_s}, uR"("answers":{"received":3,"countdown":false})"_s, 0);
        // Red and crimson joined give Ann and the hostile name 2 points each, and blue gives Bob
        // 1. Cy's answer was removed, yet Cy is listed with 0 points and takes place 4.
        row("count down grouped",
            {u"answers"_s, u"tally"_s, u"scoreboard"_s}, uR"("tally":{"question":2,
                "answers":[{"text":"Crimson","count":2},{"text":"Blue","count":1}],
                "points":[{"name":"Ann","points":2},{"name":"Bob","points":1},
                          {"name":"<img src=x onerror=alert(1)>","points":2},
                          {"name":"Cy","points":0}]},)"_s + closedScores,
            0);
        row("finish", {u"game"_s, u"winners"_s, u"season"_s},
            finished + uR"(,"winners":[{"place":1,"name":"Ann","prize":"Tiara"}],"season":)"_s +
                kSeasonShown,
            1);
        // The season leaves the page during a raffle without being read, just as it does when a
        // game starts.
        row("raffle", {u"game"_s, u"season"_s},
            uR"("game":{"questionFile":"questions.txt","state":"raffle"},"season":[],
                "raffles":[])"_s,
            0);
        row("draw", {u"raffles"_s},
            uR"("raffles":[{"name":"<img src=x onerror=alert(1)>","prize":"Teapot"}])"_s, 0);
        row("redraw", {u"raffles"_s}, uR"("raffles":[{"name":"Ann","prize":"Teapot"}])"_s, 0);
        row("back to the game", {u"game"_s, u"season"_s},
            finished + u",\"season\":"_s + kSeasonShown, 1);
        // The last question and its tally stood through the finish and the raffle, and go only
        // now. The season is read again, but it was on the page already and is not sent.
        row("new game",
            {u"game"_s, u"question"_s, u"tally"_s, u"scoreboard"_s, u"winners"_s, u"raffles"_s},
            uR"("game":{"questionFile":"","state":"waiting"},"question":null,"answers":null,
                "tally":null,"scoreboard":[],"winners":[],"raffles":[])"_s,
            1);
        // Scores and the redrawn raffle come back, but no question, tally or winners, and the game
        // counts as running although it was put aside when finished.
        row("recover", {u"game"_s, u"scoreboard"_s, u"raffles"_s, u"season"_s},
            running + u","_s + closedScores +
                uR"(,"raffles":[{"name":"Ann","prize":"Teapot"}],"question":null,
                    "tally":null,"winners":[],"season":[])"_s,
            0);
    }
    void eachStepSendsWhatItChanged() {
        QFETCH(QStringList, changed);
        QFETCH(QString, shown);
        QFETCH(int, reads);
        const qsizetype step = StepNamed(QTest::currentDataTag());
        PlayTo(step);
        // This object plays the browser: it starts from a snapshot and then applies the messages
        // one by one, as a page would.
        QJsonObject page = PartsOf(feed->Snapshot());
        messages.clear();
        seasonReads = 0;
        (this->*Evening()[step].run)();

        QStringList sent;
        for (const QByteArray& message : messages) {
            QCOMPARE(MessageOf(message).value(u"version"_s), QJsonValue(1));
            QCOMPARE(MessageOf(message).value(u"type"_s), QJsonValue(u"change"_s));
            const QJsonObject parts = PartsOf(message);
            QVERIFY(!parts.isEmpty());
            for (auto part = parts.begin(); part != parts.end(); ++part) {
                // Compared before it is inserted, so a part sent again with the value the page
                // holds fails here. The same part may come twice in one step if its value has
                // moved on, and is then noted once in sent.
                QVERIFY2(page.value(part.key()) != part.value(), qPrintable(part.key()));
                page.insert(part.key(), part.value());
                if (!sent.contains(part.key()))
                    sent << part.key();
            }
            QVERIFY(!message.contains(folder->path().toUtf8()));
        }
        QCOMPARE(Sorted(sent), Sorted(changed));
        // The whole page has to match, so a part that changed without being sent fails here even
        // if the row does not mention it.
        QCOMPARE(page, PartsOf(feed->Snapshot()));
        const QJsonObject expected = JsonObject(shown);
        for (auto part = expected.begin(); part != expected.end(); ++part)
            QCOMPARE(page.value(part.key()), part.value());
        // Checked after the second snapshot, so a snapshot that read the season itself would show
        // up as one read too many.
        QCOMPARE(seasonReads, reads);
    }

    // Add .1 and Delete Player change the scoreboard at once; the tally stays
    // as the room was told it.
    void theScoreboardFollowsTheCorrections_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a tenth") << u"count down"_s << false << 1 << QStringList{u"scoreboard"_s}
                                 << uR"({"scoreboard":[{"place":1,"name":"Bob","score":"2.1"},
                                        {"place":2,"name":"Ann","score":"2"},
                                        {"place":3,"name":"<img src=x onerror=alert(1)>",
                                         "score":"1"}]})"_s;
        QTest::newRow("a player deleted")
            << u"count down"_s << true << 2 << QStringList{u"scoreboard"_s}
            << uR"({"scoreboard":[{"place":1,"name":"Ann","score":"2"},
                   {"place":1,"name":"Bob","score":"2"}],
                   "tally":{"question":1,
                   "answers":[{"text":"Dog","count":2},{"text":"Cat","count":1}],
                   "points":[{"name":"Ann","points":2},{"name":"Bob","points":2},
                             {"name":"<img src=x onerror=alert(1)>","points":1}]}})"_s;
        // Cy, who came in with this question, shows up with the scores.
        QTest::newRow("a player deleted, the question open")
            << u"get the next answers"_s << true << 1 << QStringList{u"answers"_s, u"scoreboard"_s}
            << uR"({"answers":{"received":3,"countdown":false},
                   "scoreboard":[{"place":1,"name":"Ann","score":"2"},
                   {"place":2,"name":"<img src=x onerror=alert(1)>","score":"1"},
                   {"place":3,"name":"Cy","score":"0"}]})"_s;
    }
    void theScoreboardFollowsTheCorrections() {
        QFETCH(QString, after);
        QFETCH(bool, deleting);
        QFETCH(int, line);
        QFETCH(QStringList, changed);
        QFETCH(QString, shown);
        // The added 1 plays the named step too.
        PlayTo(StepNamed(qPrintable(after)) + 1);
        messages.clear();
        view.selectedLine = line;
        deleting ? game->mnuDeleteItemClick() : game->cmdAddBtnClick();
        // A correction gives one message with its parts together; with the question open, answers
        // and scoreboard arrive in the same one.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(Sorted(PartsOf(messages.first()).keys()), Sorted(changed));
        const QJsonObject page = PartsOf(feed->Snapshot());
        const QJsonObject expected = JsonObject(shown);
        for (auto part = expected.begin(); part != expected.end(); ++part)
            QCOMPARE(page.value(part.key()), part.value());
    }

    // The program ends during the game and starts again: its pages come back
    // to the scoreboard that File > Recover rebuilt.
    void aRestartedProgramShowsTheRecoveredScoreboard() {
        PlayTo(StepNamed("finish"));
        const QJsonObject before = PartsOf(feed->Snapshot());
        // The game is dropped before the state and the feed are replaced beneath it. The folder
        // stays, so what the first game wrote there is what the second has to work from.
        game.reset();
        state = GameState{};
        view = RecordingView{};
        MakeFeed();
        HostRig::NewGame(view, folder->path());
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        Recover();
        const QJsonObject after = PartsOf(feed->Snapshot());
        QCOMPARE(after[u"scoreboard"_s], before[u"scoreboard"_s]);
        QCOMPARE(after[u"game"_s],
                 JsonObject(uR"({"questionFile":"questions.txt","state":"running"})"_s));
    }

    // Escaping is JSON's work: the name's characters arrive as they are.
    void aHostileNameIsSentAsItsCharacters() {
        PlayTo(StepNamed("get answers again"));
        CountDown();
        // Searches the raw bytes, because parsing would turn an escaped form back into the same
        // characters and hide the difference.
        QVERIFY(feed->Snapshot().contains(R"("name":"<img src=x onerror=alert(1)>")"));
    }

    // The page's tally is the one the room was told, line for line.
    void theTallyIsTheRoomsResult() {
        PlayTo(StepNamed("finish"));
        // Both questions posted this heading, so the search runs from the end to find the second
        // result. The lines between it and the closing row should be "Crimson - 2" and "Blue - 1".
        const qsizetype first = room.posted.lastIndexOf(u"The following answers were received:"_s);
        const qsizetype end = room.posted.indexOf(u"+o+o+o+"_s, first);
        QVERIFY(first >= 0 && end > first);
        QStringList told;
        const QJsonArray answers = PartsOf(feed->Snapshot())[u"tally"_s][u"answers"_s].toArray();
        for (const QJsonValue& answer : answers)
            told << answer[u"text"_s].toString() + u" - "_s +
                        QString::number(answer[u"count"_s].toInt());
        QCOMPARE(told, room.posted.mid(first + 1, end - first - 1));
    }

    // The room, the game log and the scores are the same whether the page
    // follows the game or not.
    void thePageChangesNothingTheGameWrites() {
        struct Evening {
            QStringList posted;
            QByteArray log;
            QStringList scores;
        };
        const auto play = [this] {
            PlayTo(StepNamed("back to the game"));
            Evening evening{room.posted, {}, {}};
            QFile log(state.logFilePath);
            // Each evening runs in a folder of its own, which the log names.
            if (log.open(QIODevice::ReadOnly))
                evening.log = log.readAll().replace(folder->path().toUtf8(), "FOLDER");
            for (int player = 1; player <= state.playerCount; ++player)
                evening.scores << state.players[player].name + u' ' +
                                      QString::number(state.players[player].score);
            return evening;
        };
        const Evening followed = play();
        // Clears events as well, and no feed is made afterwards, so the second evening runs with
        // nobody following. State, view, room and chance start afresh, to leave the feed as the
        // one difference.
        cleanup();
        state = GameState{};
        view = RecordingView{};
        room = FakeRoomLibrary{};
        chance = SequenceRandom{};
        BuildLoaded(room, view);
        const Evening alone = play();
        // Without this, two logs that could not be opened would compare as equal.
        QVERIFY(!followed.log.isEmpty());
        QCOMPARE(followed.posted, alone.posted);
        QCOMPARE(followed.log, alone.log);
        QCOMPARE(followed.scores, alone.scores);
    }

    // The pages learn the results with the room: once its last result line
    // is out, not while the lines are still being posted.
    void theTallyComesAfterTheLastResultLine() {
        PlayTo(StepNamed("get answers again"));
        QStringList postedBeforeTally;
        // Set after the lead-in steps, so it sees the lines of the countdown alone. A line is
        // noted while no tally has gone out; if the last one noted is also the last one posted,
        // the tally came after it.
        room.onPosted = [&](const QString& line) {
            if (!TallySent())
                postedBeforeTally << line;
        };
        CountDown();
        QVERIFY(TallySent());
        QCOMPARE(postedBeforeTally.constLast(), room.posted.constLast());
        QVERIFY(room.posted.contains(u"The following answers were received:"_s));
    }

    // Every message and every snapshot until Count Down sends the tally, the
    // countdown's lines included: no answer, nor the chat, nor a folder.
    void nothingOfAnAnswerBeforeTheQuestionCloses() {
        QList<QByteArray> beforeClose;
        // Takes a snapshot at each posted line, which catches moments inside a handler that the
        // test could not reach between two calls.
        room.onPosted = [&](const QString&) {
            if (!TallySent())
                beforeClose << feed->Snapshot();
        };
        Load();
        Start();
        room.Say(u"Dee"_s, u"only the chat knows tamarind"_s);
        Ask();
        room.Esp(u"Ann"_s, u"Zebra"_s);
        room.Esp(u"Bob"_s, u"quokka"_s);
        room.Esp(kHostile, u"narwhal"_s);
        GetAnswers();
        room.Esp(u"Cy"_s, u"okapi"_s);
        view.selectedLine = 1;
        game->cmdRemoveBtnClick();
        beforeClose << feed->Snapshot();
        CountDown();
        QVERIFY(TallySent());
        for (const QByteArray& message : messages) {
            // The first message with a tally object marks the close; what was sent before it must
            // hold no answer, while that message itself may.
            if (!PartsOf(message).value(u"tally"_s).isObject())
                beforeClose << message;
            else
                break;
        }
        // Guards against passing with next to nothing collected.
        QVERIFY(beforeClose.size() > 10);
        for (const QByteArray& message : beforeClose) {
            // The words occur in no question or name, so a hit can come from an answer or the chat
            // alone. Messages are lowered first, since Zebra is sent with a capital.
            for (const char* secret : {"zebra", "quokka", "narwhal", "okapi", "tamarind"})
                QVERIFY2(!message.toLower().contains(secret), message.constData());
            QVERIFY(!message.contains(folder->path().toUtf8()));
        }
        // The same search finds the answers once the question has closed.
        QVERIFY(feed->Snapshot().contains("Zebra"));
        QVERIFY(!feed->Snapshot().contains("tamarind"));
    }

    void theQuestionFileIsNamedWithoutItsFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << u"/home/host/quiz/trivia.txt"_s << u"trivia.txt"_s;
        // A backslash separates folders here whatever system the test runs on; QFileInfo would
        // take the whole text for a file name outside Windows.
        QTest::newRow("a Windows folder") << u"C:\\Quiz\\Friday\\trivia.txt"_s << u"trivia.txt"_s;
        QTest::newRow("no folder") << u"trivia.txt"_s << u"trivia.txt"_s;
        QTest::newRow("none loaded") << QString() << QString();
    }
    void theQuestionFileIsNamedWithoutItsFolder() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(QuestionFileName(path), name);
    }
};

QTEST_MAIN(tst_PageFeed)
#include "tst_PageFeed.moc"
