/*
 * Drives the League Server window from the main window's menu and checks what reaches the settings
 * file, the in-memory password store and the fake league's record of configure and test calls. A
 * test that needs a file, a stored password or the environment variable sets it before calling
 * Start, because the wiring takes them up as it is built. The league's answers are played by
 * emitting the fake's signals by hand, so a test decides when an answer comes and what it says.
 */
#include "support/FakeLeague.h"
#include "support/FakePluginLibrary.h"
#include "support/HostRig.h"
#include "support/MemoryPasswords.h"
#include "support/ModalAnswers.h"
#include "support/TestFiles.h"

#include "files/LeagueSettingsFile.h"
#include "ui/league/LeagueWiring.h"
#include "ui/league/frmLeague.h"
#include "ui/main/frmQuorvel.h"
#include "ui/standings/HistoryWiring.h"
#include "ui/standings/frmStandings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// Lets a LeagueState travel in a QVariant, as the status line test's addColumn and QFETCH need.
// The macro specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(LeagueState)

namespace {

const QString kPassword = u"Sesame-7731"_s;
// Made of user, server and database, as Fill enters them. The port has no part in it: the test
// that saves port 6543 still finds the password under this key.
const QString kKey = u"league:ann@league.example.org/quiz"_s;
// A complete league with Send=True, enough for Start to configure it without the window. The
// earlier games test also compares the file with it to show that Cancel wrote nothing.
const QByteArray kAnnsFile =
    "[League]\r\nServer=league.example.org\r\nPort=5432\r\n"
    "Database=quiz\r\nUser=ann\r\nTls=True\r\nCaFile=\r\nSend=True\r\n\r\n";

} // namespace

// Options > League Server... over the real main window, a league that
// answers when the test says and a keyring in memory.
class tst_frmLeague : public QObject, public HostRig {
    Q_OBJECT

    FakePluginLibrary library;
    std::unique_ptr<frmQuorvel> window;
    std::unique_ptr<HistoryWiring> history;
    std::unique_ptr<FakeLeague> league;
    MemoryPasswords passwords;
    // Stays empty until a test calls Start, which leaves room to prepare what the wiring reads.
    std::unique_ptr<LeagueWiring> wiring;

    QString LeagueFile() const { return LeagueSettingsFilePath(folder->path()); }

    // Calling this again plays a restart over the same folder, keyring and fake league. The new
    // wiring is built before the assignment drops the old one, so a restarting test resets wiring
    // first; otherwise two would exist over one window for a moment.
    void Start() {
        wiring =
            std::make_unique<LeagueWiring>(*window, *history, *league, passwords, folder->path());
    }

    // Ends the whole run with qFatal when there is no window: QVERIFY returns without a value and
    // so cannot be used in a function that returns a pointer.
    frmLeague* OpenWindow() {
        window->findChild<QAction*>(u"mnuLeagueServer"_s)->trigger();
        frmLeague* shown = wiring->LeagueWindow();
        if (!shown)
            qFatal("no League Server window");
        return shown;
    }

    // Matches both the widget's type and its object name, so a renamed control, or one changed to
    // another class, ends the run here instead of giving a null pointer to the caller.
    template <typename Widget> Widget* Find(QWidget* in, const char* name) const {
        auto* widget = in->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    // Leaves port, TLS and CA file as the window opened with them, which is 5432, on and empty
    // when no file was saved before.
    void Fill(frmLeague* shown, const QString& password, bool remember) {
        Find<QLineEdit>(shown, "txtServer")->setText(u"league.example.org"_s);
        Find<QLineEdit>(shown, "txtDatabase")->setText(u"quiz"_s);
        Find<QLineEdit>(shown, "txtUser")->setText(u"ann"_s);
        Find<QLineEdit>(shown, "txtPassword")->setText(password);
        Find<QCheckBox>(shown, "chkRemember")->setChecked(remember);
        Find<QCheckBox>(shown, "chkSend")->setChecked(true);
    }

    void Click(QWidget* in, const char* button) {
        QTest::mouseClick(Find<QPushButton>(in, button), Qt::LeftButton);
    }

private slots:
    void init() {
        // A value left in the shell that runs the tests would win over the keyring, so it goes
        // before anything is built.
        qunsetenv("QUORVEL_LEAGUE_PASSWORD");
        library = FakePluginLibrary{};
        window = std::make_unique<frmQuorvel>();
        // The game has to exist before Attach and HistoryWiring use it, and cleanup dropped the
        // last one, so this call comes first.
        BuildLoaded(library, *window);
        window->Attach(*game);
        history = std::make_unique<HistoryWiring>(*window, *game, folder->path(), clock);
        league = std::make_unique<FakeLeague>();
        passwords = MemoryPasswords{};
    }
    // Takes things down in the reverse order of their making, since the wiring was given
    // references to the others. Qt Test runs it after a failed test too, so a password put in the
    // environment does not reach the next test.
    void cleanup() {
        qunsetenv("QUORVEL_LEAGUE_PASSWORD");
        wiring.reset();
        league.reset();
        history.reset();
        game.reset();
        window.reset();
    }

    // With no league set nothing is configured, nothing written, nothing shown.
    void noLeagueChangesNothing() {
        Start();
        QVERIFY(league->configured.isEmpty());
        QVERIFY(!QFile::exists(LeagueFile()));
        // isVisibleTo asks whether the line would show if the main window did, so the check does
        // not depend on that window being on screen.
        QVERIFY(!window->findChild<QLabel*>(u"lblLeague"_s)->isVisibleTo(window.get()));
        frmLeague* shown = OpenWindow();
        QCOMPARE(shown->windowTitle(), u"League Server"_s);
        QVERIFY(!Find<QPushButton>(shown, "cmdTestConnection")->isEnabled());
        QVERIFY(!Find<QPushButton>(shown, "cmdSendEarlier")->isEnabled());
        QVERIFY(Find<QCheckBox>(shown, "chkTls")->isChecked());
        QCOMPARE(Find<QSpinBox>(shown, "txtPort")->value(), 5432);
        Click(shown, "cmdCancel");
        QVERIFY(!QFile::exists(LeagueFile()));
        // OK on a form without a server still writes the file, but there is no league to
        // configure. Turning TLS off also disables the CA file, which has no use without it.
        shown = OpenWindow();
        Find<QCheckBox>(shown, "chkTls")->setChecked(false);
        QVERIFY(!Find<QLineEdit>(shown, "txtCaFile")->isEnabled());
        Click(shown, "cmdOk");
        QVERIFY(QFile::exists(LeagueFile()));
        QVERIFY(league->configured.isEmpty());
    }

    // OK keeps the fields in the file, byte for byte, and the password in the
    // keyring alone: no file of the program's folder holds it.
    void okKeepsTheFieldsInTheFileAndThePasswordInTheKeyring() {
        Start();
        frmLeague* shown = OpenWindow();
        Fill(shown, kPassword, true);
        Find<QSpinBox>(shown, "txtPort")->setValue(6543);
        shown->SetCaChooser([] { return u"/home/ann/ca.pem"_s; });
        Click(shown, "cmdBrowseCa");
        Click(shown, "cmdOk");
        QCOMPARE(ReadFile(LeagueFile()),
                 "[League]\r\nServer=league.example.org\r\nPort=6543\r\nDatabase=quiz\r\n"
                 "User=ann\r\nTls=True\r\nCaFile=/home/ann/ca.pem\r\nSend=True\r\n\r\n"_ba);
        QCOMPARE(passwords.kept.at(kKey), kPassword);
        QCOMPARE(FilesHolding(folder->path(), kPassword.toUtf8()), QStringList());
        // Start found no file and configured nothing, so this one entry comes from OK.
        QCOMPARE(league->configured.size(), 1);
        QCOMPARE(league->configured[0].password, kPassword);
        QCOMPARE(league->configured[0].settings.caFile, u"/home/ann/ca.pem"_s);

        // The window shows what the file and the keyring hold.
        wiring.reset();
        Start();
        // Start alone gave the league the password, from the keyring, before a window was opened.
        QCOMPARE(league->configured.last().password, kPassword);
        shown = OpenWindow();
        QCOMPARE(Find<QLineEdit>(shown, "txtPassword")->text(), kPassword);
        QVERIFY(Find<QCheckBox>(shown, "chkRemember")->isChecked());
        QCOMPARE(Find<QSpinBox>(shown, "txtPort")->value(), 6543);
        // Clearing the box takes the password out of the keyring, yet the league is still
        // configured with it for the rest of this run.
        Find<QCheckBox>(shown, "chkRemember")->setChecked(false);
        Click(shown, "cmdOk");
        QVERIFY(passwords.kept.empty());
        QCOMPARE(league->configured.last().password, kPassword);
    }

    // A password not remembered serves for this run; without a keyring the
    // host is told once.
    void withoutAKeyringThePasswordLastsTheRun() {
        passwords.available = false;
        Start();
        QString box;
        // Has to be armed before the click that raises the box, since a modal box waits for its
        // answer.
        AnswerNextBox(this, &box);
        frmLeague* shown = OpenWindow();
        Fill(shown, kPassword, true);
        Click(shown, "cmdOk");
        // Keeps the event loop running until the box has been answered, so the test does not rely
        // on that happening before Click returns.
        QTRY_VERIFY(!box.isEmpty());
        QVERIFY(box.startsWith(u"League Server|There is no keyring"_s));
        QCOMPARE(Find<QLineEdit>(OpenWindow(), "txtPassword")->text(), kPassword);
        QCOMPARE(FilesHolding(folder->path(), kPassword.toUtf8()), QStringList());
    }

    // QUORVEL_LEAGUE_PASSWORD serves before the keyring: at start, in the test,
    // and the field only says where it comes from.
    void theEnvironmentsPasswordIsUsed() {
        WriteFile(LeagueFile(), kAnnsFile);
        // The keyring and the environment hold different passwords, so the checks below show which
        // one was used.
        passwords.kept[kKey] = u"from the keyring"_s;
        qputenv("QUORVEL_LEAGUE_PASSWORD", "from-the-script");
        Start();
        QCOMPARE(league->configured.size(), 1);
        QCOMPARE(league->configured[0].password, u"from-the-script"_s);
        QCOMPARE(league->configured[0].settings.user, u"ann"_s);
        frmLeague* shown = OpenWindow();
        auto* field = Find<QLineEdit>(shown, "txtPassword");
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), u"from QUORVEL_LEAGUE_PASSWORD"_s);
        Click(shown, "cmdTestConnection");
        QCOMPARE(league->tested.last().password, u"from-the-script"_s);
        Click(shown, "cmdOk");
        // The disabled field is empty, and OK must not take that for a cleared password: the
        // keyring's entry has to survive.
        QCOMPARE(passwords.kept.at(kKey), u"from the keyring"_s);
        QCOMPARE(FilesHolding(folder->path(), "from-the-script"), QStringList());
    }

    // The test takes the fields as they stand and returns at once; the
    // button waits for the answer, which tells what came of it.
    void testConnectionAnswersBySignal_data() {
        // An empty reason means the login was taken; other text is shown after "Not connected: ".
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << u"password authentication failed for user \"ann\""_s
                                 << u"Not connected: password authentication failed for user "
                                    "\"ann\""_s;
        QTest::newRow("taken") << QString() << u"Connected: the league server took the login."_s;
    }
    void testConnectionAnswersBySignal() {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        Start();
        frmLeague* open = OpenWindow();
        Fill(open, kPassword, false);
        auto* test = Find<QPushButton>(open, "cmdTestConnection");
        Click(open, "cmdTestConnection");
        QCOMPARE(league->tested.size(), 1);
        QCOMPARE(league->tested[0].settings.server, u"league.example.org"_s);
        QCOMPARE(league->tested[0].password, kPassword);
        QVERIFY(!test->isEnabled());
        QCOMPARE(Find<QLabel>(open, "lblTested")->text(), u"Testing the connection..."_s);
        emit league->ConnectionTested(reason);
        QCOMPARE(Find<QLabel>(open, "lblTested")->text(), shown);
        QVERIFY(test->isEnabled());
        // No test is running by now, so this answer must not replace the result already shown.
        emit league->ConnectionTested(u"a late answer"_s);
        QCOMPARE(Find<QLabel>(open, "lblTested")->text(), shown);
        // Testing saves nothing: though the form is complete, there is neither a file nor a
        // configured league until OK.
        QVERIFY(!QFile::exists(LeagueFile()));
        QVERIFY(league->configured.isEmpty());
    }

    // Send Earlier Games serves a league that is set, once in a run.
    void earlierGamesAreSentOnce() {
        WriteFile(LeagueFile(), kAnnsFile);
        Start();
        frmLeague* shown = OpenWindow();
        auto* earlier = Find<QPushButton>(shown, "cmdSendEarlier");
        QCOMPARE(earlier->text(), u"Send Earlier Games"_s);
        QVERIFY(earlier->isEnabled());
        Click(shown, "cmdSendEarlier");
        QCOMPARE(league->earlierGamesSent, 1);
        QVERIFY(!earlier->isEnabled());
        Click(shown, "cmdCancel");
        // The window was closed and opened again, so what keeps the button off must outlast a
        // single showing of it.
        QVERIFY(!Find<QPushButton>(OpenWindow(), "cmdSendEarlier")->isEnabled());
        QCOMPARE(ReadFile(LeagueFile()), kAnnsFile);
    }

    // The count shows for waiting and unreachable, but not for refused, where only the reason is
    // given: 2 with "permission denied" leaves out the 2. A default state gives empty text, which
    // also hides the line.
    void statusLineShowsTheLeaguesState_data() {
        QTest::addColumn<LeagueState>("told");
        QTest::addColumn<QString>("shown");
        using Kind = LeagueState::Kind;
        QTest::newRow("off") << LeagueState{} << QString();
        QTest::newRow("sent") << LeagueState{Kind::Sent, 0, {}} << u"League: sent"_s;
        QTest::newRow("waiting") << LeagueState{Kind::Waiting, 3, {}} << u"League: 3 waiting"_s;
        QTest::newRow("refused") << LeagueState{Kind::Refused, 2,
                                                u"permission denied for table games"_s}
                                 << u"League: refused (permission denied for table games)"_s;
        QTest::newRow("unreachable") << LeagueState{Kind::Unreachable, 2, u"connection refused"_s}
                                     << u"League: 2 waiting, not reached (connection refused)"_s;
    }
    void statusLineShowsTheLeaguesState() {
        QFETCH(LeagueState, told);
        QFETCH(QString, shown);
        WriteFile(LeagueFile(), kAnnsFile);
        Start();
        // Puts a text in the line first. Without it the "off" row would pass even if the line were
        // never cleared.
        emit league->StateChanged({LeagueState::Kind::Waiting, 9, {}});
        emit league->StateChanged(told);
        auto* line = window->findChild<QLabel*>(u"lblLeague"_s);
        QCOMPARE(line->text(), shown);
        QCOMPARE(line->isVisibleTo(window.get()), !shown.isEmpty());
    }

    // The league no longer set: its sending stops and the line goes.
    void unsettingTheLeagueStopsIt() {
        WriteFile(LeagueFile(), kAnnsFile);
        Start();
        emit league->StateChanged({LeagueState::Kind::Sent, 0, {}});
        frmLeague* shown = OpenWindow();
        Find<QCheckBox>(shown, "chkSend")->setChecked(false);
        Click(shown, "cmdOk");
        // One entry from Start, which read the file, and one from OK. The second carries settings
        // whose Set() is false, which is how the league learns to stop.
        QCOMPARE(league->configured.size(), 2);
        QVERIFY(!league->configured.last().settings.Set());
        QVERIFY(!window->findChild<QLabel*>(u"lblLeague"_s)->isVisibleTo(window.get()));
    }

    // The Standings window offers the league beside this computer's history.
    void standingsOfferTheLeague() {
        // No league file is written first, so the choice is offered even where no league is set.
        Start();
        window->findChild<QAction*>(u"mnuStandings"_s)->trigger();
        QWidget* choice = history->StandingsWindow()->findChild<QWidget*>(u"standingsSource"_s);
        QVERIFY(choice->isVisibleTo(history->StandingsWindow()));
    }
};

// The application object is made first because widgets need it, and it outlives the test object,
// which is destroyed before it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tst_frmLeague league;
    return QTest::qExec(&league, argc, argv);
}

#include "tst_frmleague.moc"
