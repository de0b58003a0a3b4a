/*
 * Runs the players' page and its overlay in a headless Chromium against a PageServer living in the
 * same process. A test hands Open() the parts of a game, which become the snapshot the server's
 * callback returns; it then waits for some text with Shows() and reads the page through Text() or
 * chromium.Evaluate(). Later changes go out through server.Broadcast(). One server and one browser
 * serve all the tests, so a viewport, colour scheme or background set by one stays for the next.
 * After each test cleanup() asks the browser for failures, so a test that provokes one on purpose
 * must clear it first.
 */
#include "PageInBrowser.h"
#include "pageserver/PageServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Parsed as HTML this makes an image that cannot load, whose onerror then opens a dialog; put in
// as text it shows as these very characters.
const QString hostile = u"<img src=x onerror=alert(1)>"_s;

// Wraps parts in the envelope the page reads, on one line. Message("change", {"winners": []})
// gives {"parts":{"winners":[]},"type":"change","version":1}, since QJsonObject keeps its keys
// sorted.
QByteArray Message(const QString& type, const QJsonObject& parts) {
    const QJsonObject message{{u"version"_s, 1}, {u"type"_s, type}, {u"parts"_s, parts}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// Text that does not parse gives an empty object, not an error, so a slip in a literal shows up
// only as missing parts.
QJsonObject Parts(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// A game under way: the third question open, the season from the history.
QJsonObject GameUnderWay() {
    // Bob and Cy tie on 8, so both hold place 2 and Di comes fourth. Scores and points are
    // strings, wins a number. The season is filled in although a running game must not show it,
    // which lets the tests tell hidden from absent.
    return Parts(R"({
        "game": {"questionFile": "trivia.txt", "state": "running"},
        "question": {"number": 3, "text": "Name a fruit"},
        "answers": {"received": 5, "countdown": false},
        "tally": null,
        "scoreboard": [{"place": 1, "name": "Ann", "score": "12.1"},
                       {"place": 2, "name": "Bob", "score": "8"},
                       {"place": 2, "name": "Cy", "score": "8"},
                       {"place": 4, "name": "Di", "score": "1"}],
        "winners": [], "raffles": [],
        "season": [{"place": 1, "name": "Ann", "points": "42", "wins": 3},
                   {"place": 2, "name": "Bob", "points": "30", "wins": 1}]})");
}

// Every part where a player's text reaches the page, each holding the hostile name.
QJsonObject HostileGame() {
    // The state is "finished" because the season is kept back while a game runs, and the answers
    // are null because the tally has taken their place.
    QJsonObject parts = Parts(R"({
        "game": {"questionFile": "trivia.txt", "state": "finished"},
        "question": {"number": 1, "text": "Name a fruit"},
        "answers": null})");
    // One record serves four lists, so it carries the fields of them all: score for the
    // scoreboard, prize for the winners and raffles, points and wins for the season.
    const QJsonObject player{{u"place"_s, 1},       {u"name"_s, hostile},  {u"score"_s, u"3"_s},
                             {u"prize"_s, hostile}, {u"points"_s, u"3"_s}, {u"wins"_s, 1}};
    parts[u"tally"_s] =
        QJsonObject{{u"question"_s, 1},
                    {u"answers"_s, QJsonArray{QJsonObject{{u"text"_s, hostile}, {u"count"_s, 1}}}},
                    {u"points"_s, QJsonArray{QJsonObject{{u"name"_s, hostile}, {u"points"_s, 3}}}}};
    for (const QString& part : {u"scoreboard"_s, u"winners"_s, u"raffles"_s, u"season"_s})
        parts[part] = QJsonArray{player};
    return parts;
}

} // namespace

// The order of the members matters: browser takes its profile path from folder, and chromium
// refers into browser, so each must be declared after what it uses. Destruction runs the other
// way, so the folder is removed only after the browser object is gone.
class PageBrowserTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    quorvel::PageServer server;
    // The whole message, envelope included, that the server's callback returns. Assign it before a
    // page joins, or the page is given the game of the test before.
    QByteArray snapshot;
    PageInBrowser browser{folder.filePath(u"profile"_s)};
    HeadlessChromium& chromium = browser.chromium;

    QString Text() { return browser.Text(); }
    bool Shows(const QString& text) { return browser.Shows(text); }
    // Sets the snapshot first, then loads the page. The address is resolved against the server's
    // own, so "/overlay?panels=tally" keeps the host and port and replaces the path and query. An
    // empty string from browser.Open() means success.
    void Open(const QString& address, const QJsonObject& parts) {
        snapshot = Message(u"snapshot"_s, parts);
        QCOMPARE(browser.Open(QUrl(server.PageAddress()).resolved(QUrl(address))), QString());
    }
    // On a free port at first, then on the same port again: as when the
    // program starts again.
    void Serve(quint16 port = 0) { QCOMPARE(server.Start({port, false}), QString()); }

private slots:
    // The callback reads the member at the time of each call, so later tests need only assign to
    // snapshot. It is set before the server starts, and the server runs before the browser does.
    void initTestCase() {
        QVERIFY(folder.isValid());
        server.SetSnapshot([this] { return snapshot; });
        Serve();
        QCOMPARE(browser.Start(), QString());
    }

    // Runs after every test function and every data row, so a dialog or script error is charged to
    // the row that caused it.
    void cleanup() {
        const QString failures = browser.Failures();
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }

    // Ends Chromium while its profile folder still exists; the folder goes later, with the test
    // object.
    void cleanupTestCase() { chromium.Stop(); }

    void snapshotShowsTheGame() {
        chromium.SetViewport({1280, 800});
        Open(u"/"_s, GameUnderWay());
        QVERIFY(Shows(u"trivia.txt"_s));
        const QString text = Text();
        // The expected strings follow the layout of the page's text: a line break between blocks
        // and table rows, a tab between cells.
        QVERIFY2(text.contains(u"Question 3\nName a fruit\n5 answers received"_s),
                 qPrintable(text));
        QVERIFY2(text.contains(u"Scoreboard\nPlace\tPlayer\tScore\n1\tAnn\t12.1\n2\tBob\t8\n"
                               "2\tCy\t8\n4\tDi\t1"_s),
                 qPrintable(text));
        // Empty lists and the null tally must leave no heading behind, and the season must stay
        // hidden although the snapshot holds it.
        for (const QString& absent : {u"waiting for Quorvel"_s, u"The countdown runs"_s, u"Tally"_s,
                                      u"Winners"_s, u"Raffles"_s, u"Season"_s})
            QVERIFY2(!text.contains(absent), qPrintable(absent));
        // A screen reader hears the scoreboard change.
        QCOMPARE(chromium.Evaluate(u"document.querySelector('[aria-live=polite]')"
                                   ".contains(document.getElementById('scoreboard-rows'))"_s),
                 QJsonValue(true));
        QVERIFY(browser.KeepScreenshot(u"page.png"_s));
    }

    // Each change on top of the game under way; its game part names the row,
    // so that the row's file name shown means the whole change is applied.
    void changesShowEachPart_data() {
        // The columns: the parts sent, the game's state sent with them, texts that must all be on
        // the page afterwards, and texts that must not. The row's name is on the page too, as the
        // file name, so it must not contain any text its own gone column lists; the comparison
        // minds case, so "season" in a name does not clash with "Season".
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("gone");

        QTest::newRow("the next question asked")
            << QByteArray(R"({"question": {"number": 4, "text": "Name a river"},
                              "answers": {"received": 0, "countdown": false}})")
            << u"running"_s << QStringList{u"Question 4\nName a river\n0 answers received"_s}
            << QStringList{u"Name a fruit"_s};
        // One answer takes the singular.
        QTest::newRow("one answer received")
            << QByteArray(R"({"answers": {"received": 1, "countdown": false}})") << u"running"_s
            << QStringList{u"1 answer received"_s} << QStringList{u"5 answers"_s};
        QTest::newRow("the countdown runs")
            << QByteArray(R"({"answers": {"received": 12, "countdown": true}})") << u"running"_s
            << QStringList{u"12 answers received\nThe countdown runs"_s} << QStringList();
        // Bob scored nothing and is still listed, with 0.
        QTest::newRow("the tally after the countdown")
            << QByteArray(R"({"answers": null,
                              "tally": {"question": 3,
                                        "answers": [{"text": "apple", "count": 4},
                                                    {"text": "pear", "count": 1}],
                                        "points": [{"name": "Ann", "points": 4},
                                                   {"name": "Bob", "points": 0}]}})")
            << u"running"_s
            << QStringList{u"Tally for Question 3\nAnswer\tCount\napple\t4\npear\t1\n"
                           "Player\tPoints\nAnn\t4\nBob\t0"_s}
            << QStringList{u"answers received"_s};
        // Two players at place 1 push the next to place 3. Di is missing from the new list and
        // must go: a part sent replaces the old one whole, it is not merged into it.
        QTest::newRow("the scoreboard with a tie first")
            << QByteArray(R"({"scoreboard": [{"place": 1, "name": "Bob", "score": "9"},
                                             {"place": 1, "name": "Ann", "score": "9"},
                                             {"place": 3, "name": "Cy", "score": "8.5"}]})")
            << u"running"_s
            << QStringList{u"Place\tPlayer\tScore\n1\tBob\t9\n1\tAnn\t9\n3\tCy\t8.5"_s}
            << QStringList{u"Di"_s};
        // The season is not in this change: it comes from the snapshot and appears now because the
        // state is no longer "running". Parts that a change leaves out are kept.
        QTest::newRow("the winners after Finish")
            << QByteArray(R"({"question": null, "answers": null,
                              "winners": [{"place": 1, "name": "Ann", "prize": "a mug"},
                                          {"place": 2, "name": "Bob", "prize": "a pen"}]})")
            << u"finished"_s
            << QStringList{u"Winners\nPlace\tPlayer\tPrize\n1\tAnn\ta mug\n2\tBob\ta pen"_s,
                           u"The Season's Top Ten\nPlace\tPlayer\tPoints\tWins\n1\tAnn\t42\t3\n"
                           "2\tBob\t30\t1"_s}
            << QStringList{u"Question 3"_s};
        // The season stays back during the raffle as well.
        QTest::newRow("each raffle drawn")
            << QByteArray(R"({"raffles": [{"name": "Cy", "prize": "a hat"},
                                          {"name": "Di", "prize": "a cap"}]})")
            << u"raffle"_s << QStringList{u"Raffles\nWinner\tPrize\nCy\ta hat\nDi\ta cap"_s}
            << QStringList{u"Season"_s};
        // The empty scoreboard takes its heading away. Ann stood both there and in the old season,
        // so her absence shows that both were replaced.
        QTest::newRow("the season between games")
            << QByteArray(R"({"question": null, "answers": null, "scoreboard": [],
                              "season": [{"place": 1, "name": "Eve", "points": "50",
                                          "wins": 4}]})")
            << u"loaded"_s
            << QStringList{u"The Season's Top Ten\nPlace\tPlayer\tPoints\tWins\n1\tEve\t50\t4"_s}
            << QStringList{u"Scoreboard"_s, u"Ann"_s};
        // The new season does reach the page, as the file name sent with it proves, so Eve's
        // absence means hidden and not merely late.
        QTest::newRow("the season kept back while a game runs")
            << QByteArray(R"({"season": [{"place": 1, "name": "Eve", "points": "50",
                                          "wins": 4}]})")
            << u"running"_s << QStringList{u"Scoreboard"_s} << QStringList{u"Eve"_s};
    }

    void changesShowEachPart() {
        QFETCH(QByteArray, parts);
        QFETCH(QString, state);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, gone);
        const QString file = QString::fromUtf8(QTest::currentDataTag()) + u".txt"_s;
        QJsonObject change = QJsonDocument::fromJson(parts).object();
        // Must come before the game part is added, which would make even a change that failed to
        // parse look filled.
        QVERIFY(!change.isEmpty());
        change[u"game"_s] = QJsonObject{{u"questionFile"_s, file}, {u"state"_s, state}};
        // The page opens on the full game first, so that the change has something to alter and to
        // leave alone.
        Open(u"/"_s, GameUnderWay());

        server.Broadcast(Message(u"change"_s, change));

        QVERIFY2(Shows(file), qPrintable(Text()));
        // Read once, after the file name has shown, so that all the checks below look at the same
        // state of the page.
        const QString text = Text();
        for (const QString& part : shown)
            QVERIFY2(text.contains(part), qPrintable(part + u"\n--- in ---\n"_s + text));
        for (const QString& part : gone)
            QVERIFY2(!text.contains(part), qPrintable(part + u"\n--- in ---\n"_s + text));
    }

    void hostileTextIsShownAsText_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("page") << u"/"_s;
        QTest::newRow("overlay") << u"/overlay"_s;
    }

    void hostileTextIsShownAsText() {
        QFETCH(QString, address);
        Open(address, HostileGame());
        QVERIFY(Shows(hostile));
        const int shown = Text().count(hostile);
        // A page that dropped the hostile entries would also be free of images, so the name must
        // be there at least this often: 7 times on the page with all its lists, twice on the
        // overlay.
        QVERIFY2(shown >= (address == u"/"_s ? 7 : 2), qPrintable(Text()));
        // Counts every image and every onerror attribute in the document, so it holds only while
        // the page has no image of its own.
        QCOMPARE(chromium.Evaluate(u"document.querySelectorAll('img, [onerror]').length"_s),
                 QJsonValue(0));
        // cleanup() proves that no dialog opened and nothing threw.
    }

    // The policy is in force and the listener hears it: an inline script is refused.
    void inlineScriptIsRefused() {
        Open(u"/"_s, GameUnderWay());
        // A script element built and appended this way runs at once unless the policy forbids it.
        // Markup set through innerHTML would not run in any case and would prove nothing.
        chromium.Evaluate(uR"(const script = document.createElement("script");
            script.textContent = "window.inlineRan = true";
            document.body.append(script);)"_s);
        // The browser reports a violation in an event of its own, after the append has returned,
        // so the test has to wait for it.
        QVERIFY(chromium.WaitUntil(u"window.violations.length > 0"_s));
        QCOMPARE(chromium.Evaluate(u"window.inlineRan === undefined"_s), QJsonValue(true));
        // Compares the start only, which also accepts the narrower script-src-elem.
        QVERIFY(
            chromium.Evaluate(u"window.violations[0]"_s).toString().startsWith(u"script-src"_s));
        // The refusal was asked for, so it is collected and dropped here, before cleanup() asks
        // again.
        browser.Failures();
    }

    void reconnectsAfterTheProgramRestarts() {
        Open(u"/"_s, GameUnderWay());
        QVERIFY(Shows(u"Name a fruit"_s));

        // Taken before Stop(), because the open page goes on trying the address it was loaded
        // from.
        const quint16 port = server.Port();
        server.Stop();
        // Waiting for the notice proves that the page saw the feed close; without it the last
        // check could pass on a page that never lost it.
        QVERIFY(Shows(u"waiting for Quorvel"_s));
        QJsonObject recovered = GameUnderWay();
        // A question the first snapshot did not have, so its text can only come from the feed
        // joined anew.
        recovered[u"question"_s] = QJsonObject{{u"number"_s, 7}, {u"text"_s, u"Name a bird"_s}};
        snapshot = Message(u"snapshot"_s, recovered);
        Serve(port);

        QVERIFY2(Shows(u"Name a bird"_s), qPrintable(Text()));
        QVERIFY(!Text().contains(u"waiting for Quorvel"_s));
        // The refused attempts while the port was closed are the browser's
        // own console errors, not the page's.
        chromium.consoleErrors.clear();
    }

    // Computed colours come back in the form rgb(r, g, b) whatever form the style sheet uses, so
    // the expected values are written that way.
    void followsTheColorScheme_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("ink");
        QTest::newRow("light") << u"light"_s << u"rgb(246, 247, 249)"_s << u"rgb(17, 20, 24)"_s;
        QTest::newRow("dark") << u"dark"_s << u"rgb(16, 19, 23)"_s << u"rgb(243, 245, 248)"_s;
    }

    void followsTheColorScheme() {
        QFETCH(QString, scheme);
        QFETCH(QString, paper);
        QFETCH(QString, ink);
        chromium.SetColorScheme(scheme);
        Open(u"/"_s, GameUnderWay());
        const QString style = u"getComputedStyle(document.documentElement)."_s;
        QCOMPARE(chromium.Evaluate(style + u"backgroundColor"_s).toString(), paper);
        QCOMPARE(chromium.Evaluate(style + u"color"_s).toString(), ink);
        // The browser is shared, so the tests that follow get the light scheme back.
        chromium.SetColorScheme(u"light"_s);
    }

    // A phone held upright and a TV: nothing runs off the side, and the type grows.
    void fitsPhoneAndTv_data() {
        // The sizes are in CSS pixels, and smallestType is the least font size allowed on the root
        // element.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("smallestType");
        QTest::newRow("phone") << QSize(360, 740) << 18;
        QTest::newRow("tv") << QSize(1920, 1080) << 36;
    }

    void fitsPhoneAndTv() {
        QFETCH(QSize, screen);
        QFETCH(int, smallestType);
        chromium.SetViewport(screen);
        QJsonObject game = HostileGame();
        // One very long word with no space to break at is what would push a narrow page wide. The
        // rest of the game is HostileGame(), so the other parts are filled too.
        game[u"question"_s] = QJsonObject{
            {u"number"_s, 2},
            {u"text"_s, u"Which word is longest: Donaudampfschifffahrtsgesellschaftskapitän?"_s}};
        Open(u"/"_s, game);
        QVERIFY(Shows(u"Donaudampf"_s));
        // A single element wider than the window raises scrollWidth: at 360 wide, one of 400 would
        // give 400 <= 360 and fail.
        QCOMPARE(chromium.Evaluate(u"document.documentElement.scrollWidth <= innerWidth"_s),
                 QJsonValue(true));
        // The computed size is text such as "18px"; parseFloat drops the unit.
        QVERIFY(
            chromium.Evaluate(u"parseFloat(getComputedStyle(document.documentElement).fontSize)"_s)
                .toDouble() >= smallestType);
        QVERIFY(browser.KeepScreenshot(u"page-"_s + QString::fromUtf8(QTest::currentDataTag()) +
                                       u".png"_s));
    }

    void overlayIsTransparent() {
        // Neither setting is undone here; the tests after this one look at text and elements, not
        // at size or background.
        chromium.SetViewport({1920, 1080});
        chromium.SetTransparentBackground();
        // The third question counted down: all three panels painted.
        QJsonObject game = GameUnderWay();
        game[u"answers"_s] = QJsonValue::Null;
        game[u"tally"_s] = Parts(R"({"tally": {"question": 3,
            "answers": [{"text": "apple", "count": 4}, {"text": "pear", "count": 1}],
            "points": [{"name": "Ann", "points": 4}]}})")[u"tally"_s];
        Open(u"/overlay"_s, game);
        QVERIFY(Shows(u"Name a fruit"_s));
        // An empty string means the picture passed; otherwise it says what was wrong.
        const QString wrong = browser.CheckTransparentOverlay(u"overlay.png"_s);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The expected panels stand in document order, not in the order asked: "tally,question" still
    // gives question,tally. Unknown names are skipped, and when no known one is left all three
    // panels appear.
    void overlayPanelsChosenInTheAddress_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("panels");
        QTest::newRow("none asked: all") << QString() << u"question,tally,scoreboard"_s;
        QTest::newRow("one") << u"?panels=scoreboard"_s << u"scoreboard"_s;
        QTest::newRow("two") << u"?panels=tally,question"_s << u"question,tally"_s;
        QTest::newRow("unknown ignored") << u"?panels=tally,chat,../ws"_s << u"tally"_s;
        QTest::newRow("only unknown: all") << u"?panels=chat"_s << u"question,tally,scoreboard"_s;
    }

    void overlayPanelsChosenInTheAddress() {
        QFETCH(QString, query);
        QFETCH(QString, panels);
        Open(u"/overlay"_s + query, GameUnderWay());
        // Lists the ids of the panels in the document, whether or not they show anything: the
        // tally is null in this game and its panel still counts.
        QCOMPARE(chromium
                     .Evaluate(u"Array.from(document.querySelectorAll('[data-panel]'), "
                               "(panel) => panel.id).join()"_s)
                     .toString(),
                 panels);
        // With the tally null, Ann can come to the overlay only through the scoreboard, so her
        // name must be there exactly when that panel is.
        QCOMPARE(Text().contains(u"Ann"_s), panels.contains(u"scoreboard"_s));
    }

    // Twelve players with scores from 19 down to 8, two more than fit. Place 10 must show and
    // place 11 must not, which pins the cut from both sides.
    void overlayScoreboardShowsTheTopTen() {
        QJsonObject game = GameUnderWay();
        QJsonArray players;
        for (int place = 1; place <= 12; ++place)
            players.append(QJsonObject{{u"place"_s, place},
                                       {u"name"_s, u"Player %1"_s.arg(place)},
                                       {u"score"_s, QString::number(20 - place)}});
        game[u"scoreboard"_s] = players;
        Open(u"/overlay?panels=scoreboard"_s, game);
        QVERIFY(Shows(u"Player 10"_s));
        QVERIFY(!Text().contains(u"Player 11"_s));
    }
};

QTEST_MAIN(PageBrowserTest)
#include "tst_page_browser.moc"
