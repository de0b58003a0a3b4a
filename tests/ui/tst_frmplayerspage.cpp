/*
 * Tests the players' page in stages: its settings window over a fake server, the season table
 * taken from a history database, and the wiring in the main window with the program's own server.
 * The window reaches its server through a set of hooks, so the fake behind them can record calls,
 * refuse a start and make up addresses. Settings pass through quorvel-page.ini in a temporary
 * folder. Each stage is a test class of its own, and main runs them all under one application
 * object.
 */
#include "support/FakePluginLibrary.h"
#include "support/HistoryFiles.h"
#include "support/HostRig.h"
#include "support/ModalAnswers.h"
#include "support/TestFiles.h"

#include "history/History.h"
#include "ui/main/frmQuorvel.h"
#include "ui/page/PageSeason.h"
#include "ui/page/PageWiring.h"
#include "ui/page/frmPlayersPage.h"
#include "ui/standings/HistoryWiring.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The server as the window drives it: what it was asked, and the addresses
// a real one would give.
struct FakeServer {
    // Holds refused starts as well as accepted ones, so its size counts attempts.
    QList<PageServerOptions> starts;
    int stops = 0;
    // While empty, starts succeed; otherwise it is the reason given back for refusing them.
    QString refusal;
    // Set from an accepted start until the next stop; the addresses are built from it.
    std::optional<PageServerOptions> serving;
    // An empty entry means that there is no problem, or no longer one.
    QStringList told;
    QList<QUrl> opened;

    // Empty while nothing is served, which is how the window comes to clear its fields. An empty
    // path leaves the address ending in a slash, so the overlay's address is the page's plus
    // "overlay".
    QString Address(const QString& path) const {
        if (!serving)
            return {};
        const QString host = serving->shareOnNetwork ? u"192.0.2.7"_s : u"127.0.0.1"_s;
        return u"http://%1:%2/%3"_s.arg(host).arg(serving->port).arg(path);
    }

    // The hooks keep a pointer to this object, so it must stay where it is while a window uses
    // them. Tests start afresh by assigning a new value to the same member, which leaves the hooks
    // valid.
    PlayersPageHooks Hooks() {
        return {.start =
                    [this](const PageServerOptions& options) {
                        starts << options;
                        // A refused start leaves serving as it was; after a stop that is empty, so
                        // no address is shown beside a problem.
                        if (refusal.isEmpty())
                            serving = options;
                        return refusal;
                    },
                .stop =
                    [this] {
                        ++stops;
                        serving.reset();
                    },
                .pageAddress = [this] { return Address(QString()); },
                .overlayAddress = [this] { return Address(u"overlay"_s); },
                .tellProblem = [this](const QString& problem) { told << problem; },
                .openInBrowser = [this](const QUrl& address) { opened << address; }};
    }
};

} // namespace

Q_DECLARE_METATYPE(quorvel::PageSettings)

// The window offscreen over a server of the test's own.
class tst_frmPlayersPage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Declared before the window and so destroyed after it, since the window's hooks point here.
    FakeServer server;
    std::unique_ptr<frmPlayersPage> window;

    template <typename Widget> Widget* Find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    // Comes back empty when there is no file, which tests use to show that nothing was written.
    QByteArray PageFile() const { return ReadFile(folder->filePath(u"quorvel-page.ini"_s)); }
    QString Shown(const char* field) const { return Find<QLineEdit>(field)->text(); }
    // Asks for a picture as well as a visible label, so an empty label does not pass for a code.
    bool QrCodeShown() const {
        auto* code = Find<QLabel>("lblQrCode");
        return code->isVisible() && !code->pixmap().isNull();
    }

    // Apply puts the settings in force before the window shows, so a server that should run from
    // the start is already asked for. A second call in a test replaces the window that init
    // opened.
    void Open(const PageSettings& settings, const QString& programFolder) {
        window = std::make_unique<frmPlayersPage>(settings, programFolder, server.Hooks());
        window->Apply();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        server = FakeServer{};
        Open(PageSettings(), folder->path());
    }
    // Closes the window while the fake server and the folder it uses still exist.
    void cleanup() { window.reset(); }

    void firstStateServesNothing() {
        QCOMPARE(window->windowTitle(), u"Players' Page"_s);
        QCOMPARE(Find<QCheckBox>("chkServe")->text(), u"Serve the Players' Page"_s);
        QVERIFY(!Find<QCheckBox>("chkServe")->isChecked());
        QCOMPARE(Find<QSpinBox>("spnPort")->value(), 8177);
        QCOMPARE(Find<QSpinBox>("spnPort")->minimum(), 1024);
        // The largest port number, and the most that the 16 bits of the server's port can hold.
        QCOMPARE(Find<QSpinBox>("spnPort")->maximum(), 65535);
        QCOMPARE(Find<QCheckBox>("chkShare")->text(), u"Share on the Local Network"_s);
        QVERIFY(!Find<QCheckBox>("chkShare")->isChecked());
        auto* address = Find<QLineEdit>("txtAddress");
        QVERIFY(address->isReadOnly());
        QCOMPARE(address->accessibleName(), u"Address"_s);
        // A form layout ties a label to its field; finding it from the field proves that the two
        // share a row. The cast relies on the window's layout being a QFormLayout.
        auto* label = qobject_cast<QLabel*>(
            static_cast<QFormLayout*>(window->layout())->labelForField(address));
        QVERIFY(label);
        QCOMPARE(label->text(), u"Address"_s);
        QVERIFY(Find<QLineEdit>("txtOverlayAddress")->isReadOnly());
        QCOMPARE(Find<QPushButton>("cmdCopy")->text(), u"Copy"_s);
        QCOMPARE(Find<QPushButton>("cmdOpenInBrowser")->text(), u"Open in Browser"_s);
        QVERIFY(!Find<QPushButton>("cmdCopy")->isEnabled());
        QVERIFY(!Find<QPushButton>("cmdOpenInBrowser")->isEnabled());
        QCOMPARE(Shown("txtAddress"), QString());
        QVERIFY(!QrCodeShown());
        QVERIFY(!Find<QLabel>("lblProblem")->isVisible());
        QCOMPARE(Find<QLabel>("lblPageCount")->text(), u"0"_s);
        QVERIFY(server.starts.isEmpty());
        QCOMPARE(PageFile(), QByteArray());
    }

    // Each choice applies at once: the server starts with it, the addresses
    // it gives are shown, the file keeps it, and the QR code shows only
    // while the page is shared.
    void choicesApplyAtOnce_data() {
        QTest::addColumn<bool>("share");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("this computer only")
            << false << 8177 << u"http://127.0.0.1:8177/"_s
            << "[Page]\r\nServe=True\r\nPort=8177\r\nShareOnNetwork=False\r\n"_ba;
        QTest::newRow("shared on another port")
            << true << 9001 << u"http://192.0.2.7:9001/"_s
            << "[Page]\r\nServe=True\r\nPort=9001\r\nShareOnNetwork=True\r\n"_ba;
    }
    void choicesApplyAtOnce() {
        QFETCH(bool, share);
        QFETCH(int, port);
        QFETCH(QString, address);
        QFETCH(QByteArray, file);
        // With serving still off, neither change may start the server. The one start after the
        // click then carries both choices, which shows that they were kept.
        Find<QSpinBox>("spnPort")->setValue(port);
        Find<QCheckBox>("chkShare")->setChecked(share);
        QVERIFY(server.starts.isEmpty());
        QTest::mouseClick(Find<QCheckBox>("chkServe"), Qt::LeftButton);
        QCOMPARE(server.starts.size(), 1);
        QCOMPARE(server.starts.last().port, quint16(port));
        QCOMPARE(server.starts.last().shareOnNetwork, share);
        QCOMPARE(Shown("txtAddress"), address);
        QCOMPARE(Shown("txtOverlayAddress"), address + u"overlay"_s);
        QCOMPARE(QrCodeShown(), share);
        QCOMPARE(PageFile(), file);
        // A successful start is reported too, with empty text, so an earlier problem can be
        // cleared wherever it is shown.
        QCOMPARE(server.told.last(), QString());
        QVERIFY(!Find<QLabel>("lblProblem")->isVisible());
    }

    // A change while served serves anew; off stops and clears the addresses.
    void changesWhileServedServeAnew() {
        // Counts one start. Sharing then adds a stop and a second start, as the server has to open
        // again with the new choice; turning serving off adds the second stop and no start.
        Find<QCheckBox>("chkServe")->setChecked(true);
        window->ShowPageCount(3);
        QCOMPARE(Find<QLabel>("lblPageCount")->text(), u"3"_s);
        Find<QCheckBox>("chkShare")->setChecked(true);
        QCOMPARE(server.stops, 1);
        QCOMPARE(server.starts.size(), 2);
        QVERIFY(server.starts.last().shareOnNetwork);
        QVERIFY(QrCodeShown());
        Find<QCheckBox>("chkServe")->setChecked(false);
        QCOMPARE(server.stops, 2);
        QCOMPARE(server.starts.size(), 2);
        QCOMPARE(Shown("txtAddress"), QString());
        QCOMPARE(Shown("txtOverlayAddress"), QString());
        QVERIFY(!QrCodeShown());
        QVERIFY(!Find<QPushButton>("cmdCopy")->isEnabled());
        // The count of 3 belonged to the server that stopped, so it falls back to 0.
        QCOMPARE(Find<QLabel>("lblPageCount")->text(), u"0"_s);
        // Sharing stays True in the file though serving is off, so it is remembered for the next
        // time.
        QCOMPARE(PageFile(), "[Page]\r\nServe=False\r\nPort=8177\r\nShareOnNetwork=True\r\n"_ba);
    }

    void copyAndOpenTakeTheAddress() {
        Find<QCheckBox>("chkServe")->setChecked(true);
        // Emptied first, so text left from elsewhere cannot pass for the copied address.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>("cmdCopy"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"http://127.0.0.1:8177/"_s);
        QTest::mouseClick(Find<QPushButton>("cmdOpenInBrowser"), Qt::LeftButton);
        QCOMPARE(server.opened, QList<QUrl>{QUrl(u"http://127.0.0.1:8177/"_s)});
    }

    // The port that cannot be opened is told with the server's reason; the
    // choice is kept, and a port that opens ends the problem.
    void aPortThatCannotBeOpenedIsTold() {
        server.refusal = u"The address is already in use"_s;
        Find<QCheckBox>("chkServe")->setChecked(true);
        const QString problem =
            u"The players' page cannot be served on port 8177: The address is already in use"_s;
        QCOMPARE(Find<QLabel>("lblProblem")->text(), problem);
        QVERIFY(Find<QLabel>("lblProblem")->isVisible());
        QCOMPARE(server.told.last(), problem);
        QCOMPARE(window->Problem(), problem);
        QCOMPARE(Shown("txtAddress"), QString());
        QVERIFY(!Find<QPushButton>("cmdOpenInBrowser")->isEnabled());
        // The refusal does not untick the choice, in the file or in the window. That is why the
        // new port below is tried at once, without another click.
        QVERIFY(PageFile().contains("Serve=True"_ba));
        QCOMPARE(server.stops, 0); // nothing was served to stop
        server.refusal.clear();
        Find<QSpinBox>("spnPort")->setValue(8178);
        QCOMPARE(server.told.last(), QString());
        QVERIFY(!Find<QLabel>("lblProblem")->isVisible());
        QCOMPARE(Shown("txtAddress"), u"http://127.0.0.1:8178/"_s);
    }

    // A file that cannot be written shows its box, and the choice still
    // applies for this run.
    void aFileThatCannotBeSavedShowsItsBox() {
        // The folder does not exist, so each attempt to write the settings there fails.
        Open(PageSettings(), folder->filePath(u"no/such/folder"_s));
        QString box;
        // Armed before the change that raises the box, as the box waits for its answer.
        AnswerNextBox(this, &box);
        Find<QCheckBox>("chkServe")->setChecked(true);
        QVERIFY(box.contains(u"quorvel-page.ini"_s));
        QCOMPARE(server.starts.size(), 1);
    }

    // The file's settings shown and served from the start.
    void servesAsTheFileSaysFromTheStart() {
        // The settings are handed over directly: serve, port 9100, share. With a fresh fake, the
        // single start counted below can come only from this Open.
        server = FakeServer{};
        Open(PageSettings{true, 9100, true}, folder->path());
        QCOMPARE(server.starts.size(), 1);
        QCOMPARE(server.starts.last().port, quint16(9100));
        QVERIFY(Find<QCheckBox>("chkServe")->isChecked());
        QVERIFY(Find<QCheckBox>("chkShare")->isChecked());
        QCOMPARE(Find<QSpinBox>("spnPort")->value(), 9100);
        QCOMPARE(Shown("txtAddress"), u"http://192.0.2.7:9100/"_s);
        QCOMPARE(PageFile(), QByteArray()); // read, not written
    }
};

// The season's top ten from the history, as the page shows it.
class tst_PageSeason : public QObject {
    Q_OBJECT

private slots:
    void topTenWithPlacesShared() {
        QTemporaryDir folder;
        // A fixed clock keeps the history from depending on the day the test is run.
        History history(folder.filePath(u"history.sqlite"_s), nullptr,
                        [] { return QDateTime(QDate(2004, 3, 25), QTime(12, 0)); });
        QCOMPARE(PageSeason(history, QDate(2004, 3, 25)).size(), 0);
        // Twelve players; the 10th and 11th tie, and the 12th is left out.
        QList<FixturePlayer> players{{u"Ann"_s, 20.1f, 20}};
        for (int p = 2; p <= 12; ++p)
            players << FixturePlayer{u"P%1"_s.arg(p, 2, 10, QChar(u'0')),
                                     float(p == 11 ? 3 : 13 - p), qint16(13 - p)};
        QVERIFY(history.RecordQuestion(FixtureHeader(QDateTime(QDate(2004, 3, 20), QTime(20, 0))),
                                       FixtureQuestion(1, players), {}));
        const QList<SeasonRow> rows = PageSeason(history, QDate(2004, 3, 25));
        // More than ten rows, because both players in place 10 are kept; cutting after ten rows
        // would drop one of two equals.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.first().place, 1);
        QCOMPARE(rows.first().name, u"Ann"_s);
        // 20.1 has no exact float value, so the text must be rounded; a whole number such as P11's
        // 3 shows no decimals.
        QCOMPARE(rows.first().points, u"20.1"_s);
        QCOMPARE(rows[9].place, 10);
        QCOMPARE(rows[10].place, 10);
        QCOMPARE(rows[10].points, u"3"_s);
    }
};

// The page's wiring in the real program's main window.
class tst_PageWiring : public QObject, public HostRig {
    Q_OBJECT

    FakePluginLibrary library;
    std::unique_ptr<frmQuorvel> window;
    std::unique_ptr<HistoryWiring> history;
    std::unique_ptr<PageWiring> page;

    // Stops short of PageWiring, so a test can write the settings file before the page's wiring
    // reads it.
    void Wire() {
        window = std::make_unique<frmQuorvel>();
        BuildLoaded(library, *window);
        window->Attach(*game);
        history = std::make_unique<HistoryWiring>(*window, *game, folder->path(), clock);
    }
    // Looked up anew on each call, since the line does not exist until there is a problem: the
    // first test expects null here.
    QLabel* PageProblemLine() const { return window->findChild<QLabel*>(u"lblPageProblem"_s); }

private slots:
    void init() {
        library = FakePluginLibrary{};
        Wire();
    }
    // Undoes the making in reverse: the page was given the history, game and window, and the
    // history the game and window.
    void cleanup() {
        page.reset();
        history.reset();
        game.reset();
        window.reset();
    }

    // Off, as at first: no port, no file, no line, and the menu opens the window.
    void theViewMenuOpensTheWindow() {
        page = std::make_unique<PageWiring>(*window, *game, *history, folder->path(), clock);
        QVERIFY(!page->Server().Serving());
        QVERIFY(!PageProblemLine());
        auto* item = window->findChild<QAction*>(u"mnuPlayersPage"_s);
        QVERIFY(item);
        QCOMPARE(item->text(), u"Players' &Page..."_s);
        QVERIFY(window->findChild<QMenu*>(u"mnuView"_s)->actions().contains(item));
        QVERIFY(!page->PlayersPageWindow().isVisible());
        item->trigger();
        QVERIFY(page->PlayersPageWindow().isVisible());
        QCOMPARE(page->PlayersPageWindow().windowTitle(), u"Players' Page"_s);
        // Opening the window writes no settings, and neither wiring has made a history database by
        // then.
        QCOMPARE(QDir(folder->path()).entryList({u"quorvel-page.ini"_s, u"history.sqlite"_s}),
                 QStringList());
    }

    // A port taken already: told in the window and the status line, and the
    // game goes on.
    void aPortTakenIsToldAndTheGameGoesOn() {
        QTcpServer taken;
        // Without a port number the system picks a free one. The listening socket holds it until
        // the test ends, so the page's server cannot open it.
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        // The picked port must be one the settings allow, or the test would meet the lower limit
        // instead of a taken port.
        QVERIFY(taken.serverPort() >= kLowestPagePort);
        WriteFile(
            folder->filePath(u"quorvel-page.ini"_s),
            u"[Page]\r\nServe=True\r\nPort=%1\r\nShareOnNetwork=False\r\n"_s.arg(taken.serverPort())
                .toLatin1());
        page = std::make_unique<PageWiring>(*window, *game, *history, folder->path(), clock);
        const QString problem = page->PlayersPageWindow().Problem();
        // The reason's wording depends on the system, so the test checks the fixed beginning and
        // then only that something follows it.
        QVERIFY(problem.startsWith(PageProblemText(taken.serverPort(), QString())));
        QVERIFY(problem.size() > PageProblemText(taken.serverPort(), QString()).size());
        QVERIFY(PageProblemLine());
        QCOMPARE(PageProblemLine()->text(), problem);
        QVERIFY(!page->Server().Serving());
        // The main window can still start a game, though the page is not served.
        QVERIFY(window->findChild<QPushButton*>(u"cmdStart"_s)->isEnabled());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tst_frmPlayersPage window;
    tst_PageSeason season;
    tst_PageWiring wiring;
    // The single bar runs each class whatever the others return, where a double bar would stop at
    // the first failure. The combined exit code is zero only when no class had a failure.
    return QTest::qExec(&window, argc, argv) | QTest::qExec(&season, argc, argv) |
           QTest::qExec(&wiring, argc, argv);
}

#include "tst_frmplayerspage.moc"
