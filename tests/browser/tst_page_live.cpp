#include "PageInBrowser.h"
#include "e2e/QuietRoomGame.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHost = u"Quiz Master"_s;
const QString hostile = u"<img src=x onerror=alert(1)>"_s;

// What the players send for the first question: two alike, the hostile
// player's own answer between them.
const QList<std::pair<QString, QString>> kAnswers{
    {u"Bob"_s, u"dog"_s}, {hostile, u"cat"_s}, {u"Ann"_s, u"dog"_s}};

const QString kScoreboard =
    u"Scoreboard\nPlace\tPlayer\tScore\n1\tBob\t2\n1\tAnn\t2\n3\t"_s + hostile + u"\t1"_s;

// A port nobody holds now, for the program to serve the page on.
quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

// The players' page in a real browser over a game the real program plays
// against a room process, served as the program serves it: from the
// program folder's quorvel-page.ini, through the program's own wiring. The
// steps follow one game, each slot one step on from the last.
class tst_PageLive : public QObject, QuietRoomGame {
    Q_OBJECT

    QTemporaryDir profile;
    PageInBrowser browser{profile.filePath(u"profile"_s)};
    QUrl Address(const QString& path) const {
        return QUrl(page->Server().PageAddress()).resolved(QUrl(path));
    }

    // Neither the text nor the document holds any answer's text, in any case.
    void CheckNoAnswerShown() {
        for (const auto& [speaker, answer] : kAnswers)
            QCOMPARE(browser.chromium
                         .Evaluate(u"document.documentElement.outerHTML.toLowerCase().includes("_s +
                                   Quoted(answer) + u")"_s)
                         .toBool(),
                     false);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        RejectMessageBoxes();
        QVERIFY(profile.isValid());
        const quint16 port = FreePort();
        QVERIFY(port != 0);
        OpenGame(
            "Name a pet.\r\nName a colour.\r\n",
            {{u"quorvel-page.ini"_s, "[Page]\r\nServe=True\r\nPort=" + QByteArray::number(port) +
                                         "\r\nShareOnNetwork=False\r\n"}});
        QCOMPARE(page->Server().Port(), port);
        QCOMPARE(browser.Start(), QString());
        browser.chromium.SetViewport({1280, 800});
        QCOMPARE(browser.Open(Address(u"/"_s)), QString());
        Click("cmdStart");
        Click("cmdStart");
    }

    void cleanup() {
        const QString failures = browser.Failures();
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }

    void cleanupTestCase() {
        browser.chromium.Stop();
        CloseGame();
    }

    // The answers have come to the host; the page holds the question only.
    void askShowsTheQuestion() {
        Click("cmdAskBtn");
        for (const auto& [speaker, answer] : kAnswers)
            QCOMPARE(room->Control({{u"command"_s, u"say"_s},
                                    {u"speaker"_s, speaker},
                                    {u"text"_s, answer},
                                    {u"to"_s, kHost}}),
                     u"0"_s);
        QTRY_COMPARE(room->Transcript().count(u"ESP from "_s), kAnswers.size());
        QVERIFY2(browser.Shows(u"Question 1\nName a pet."_s), qPrintable(browser.Text()));
        CheckNoAnswerShown();
    }

    void getAnswersShowsTheCount() {
        Click("cmdGetAnswers");
        QVERIFY2(browser.Shows(u"Question 1\nName a pet.\n3 answers received"_s),
                 qPrintable(browser.Text()));
        CheckNoAnswerShown();
    }

    void countDownShowsTallyAndScoreboard() {
        Click("cmdCountDown");
        QVERIFY2(browser.Shows(kScoreboard), qPrintable(browser.Text()));
        const QString text = browser.Text();
        // The answers under the answers board's kept text.
        QVERIFY2(text.contains(u"Tally for Question 1\nAnswer\tCount\nDog\t2\nCat\t1\n"
                               "Player\tPoints\nBob\t2\nAnn\t2\n"_s +
                               hostile + u"\t1\nScoreboard"_s),
                 qPrintable(text));
        QVERIFY2(!text.contains(u"answers received"_s), qPrintable(text));
        QVERIFY(browser.KeepScreenshot(u"live-page.png"_s));
    }

    // Shown as its characters in the tally and the scoreboard; cleanup()
    // proves that no dialog opened and nothing threw.
    void hostileNameShownAsText() {
        QCOMPARE(browser.Text().count(hostile), 2);
        QCOMPARE(browser.chromium.Evaluate(u"document.querySelectorAll('img, [onerror]').length"_s),
                 QJsonValue(0));
    }

    // Opened late, the overlay gets the game whole.
    void overlayIsTransparent() {
        browser.chromium.SetViewport({1920, 1080});
        browser.chromium.SetTransparentBackground();
        QCOMPARE(browser.Open(Address(u"/overlay"_s)), QString());
        QVERIFY2(browser.Shows(u"Name a pet."_s), qPrintable(browser.Text()));
        QVERIFY2(browser.Shows(hostile), qPrintable(browser.Text()));
        const QString wrong = browser.CheckTransparentOverlay(u"live-overlay.png"_s);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The program closed and started again on the same port, the game
    // recovered: the page joins again by itself and shows the scoreboard.
    void reconnectsAfterRecover() {
        browser.chromium.SetViewport({1280, 800});
        QCOMPARE(browser.Open(Address(u"/"_s)), QString());
        QVERIFY(browser.Shows(kScoreboard));

        CloseProgram();
        QVERIFY2(browser.Shows(u"waiting for Quorvel"_s), qPrintable(browser.Text()));
        OpenProgram();
        QVERIFY(page->Server().Serving());
        // Joined again before Recover: the program anew holds no scoreboard.
        QVERIFY2(browser.TextHolds(u"!text.includes('waiting for Quorvel') && "
                                   "!text.includes('Bob')"_s),
                 qPrintable(browser.Text()));
        RecoverGame();

        QVERIFY2(browser.Shows(kScoreboard), qPrintable(browser.Text()));
        // The refused attempts while the port was closed are the browser's
        // own console errors, not the page's.
        browser.chromium.consoleErrors.clear();
    }
};

QTEST_MAIN(tst_PageLive)
#include "tst_page_live.moc"
