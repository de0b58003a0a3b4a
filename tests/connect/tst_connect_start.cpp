/*
 * Starts the whole program inside a test and checks how it finds, starts, tells of and ends its
 * chat client. Build wires link, client, window, setup and game over a temporary folder, and Load
 * then runs the start-up choice through the callback given to GameHost. Windows and boxes open
 * during that call, so a test queues its answers before the call or click that opens them. Results
 * are read from the status label, the connect file, the password store, /proc and the lines an IRC
 * bot received. Close takes the program down in a fixed order and may run twice.
 */
#include "irc/IrcBot.h"
#include "irc/NgircdProcess.h"
#include "support/FastTicker.h"
#include "support/FixedClock.h"
#include "support/MemoryPasswords.h"
#include "support/ModalAnswers.h"
#include "support/TestFiles.h"

#include "codec/Windows1252.h"
#include "connect/ConnectFile.h"
#include "connect/OwnChatClient.h"
#include "connect/PasswordStore.h"
#include "game/host/GameHost.h"
#include "game/host/PanelStates.h"
#include "game/model/GameState.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "ui/connect/ClientSetup.h"
#include "ui/connect/frmConnect.h"
#include "ui/connect/frmIrc.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

// The dialog is given "quiz" without the sign; the connect file and the status line are expected
// to show "#quiz".
const QString kChannel = QStringLiteral("#quiz");
const QString kHost = QStringLiteral("QuizHost");
// Tests search files, command line, chat and status texts for this string, so it has to be one
// that cannot turn up there by chance.
const QString kPassword = QStringLiteral("Sesame-7731");

// Filled by position, as in {port, password} or {port, {}, true, channel, caFile}, so a change in
// the order of the fields changes what the tests type in.
struct IrcAnswer {
    quint16 port = 0;
    QString password;
    bool tls = false;
    QString channel = QStringLiteral("quiz");
    QString caFile = {};
};

// Finds the fields by object name, so renaming a widget in the dialog breaks this helper. The
// click on cmdConnect comes last and acts at once: an answer to any box it raises must be queued
// before this call.
void FillIrcDialog(frmIrc* dialog, const IrcAnswer& answer) {
    dialog->findChild<QLineEdit*>(QStringLiteral("txtServer"))
        ->setText(QStringLiteral("127.0.0.1"));
    dialog->findChild<QCheckBox*>(QStringLiteral("chkTls"))->setChecked(answer.tls);
    // Set after the TLS box, so that the answer's port has the last word whatever toggling the box
    // does to this field.
    dialog->findChild<QSpinBox*>(QStringLiteral("txtPort"))->setValue(answer.port);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtNick"))->setText(kHost);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtChannel"))->setText(answer.channel);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtCaFile"))->setText(answer.caFile);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(answer.password);
    // Ticked for each answer, even one with an empty password. The two keyring tests rely on this
    // to make the dialog turn to the password store.
    dialog->findChild<QCheckBox*>(QStringLiteral("chkRemember"))->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdConnect")),
                      Qt::LeftButton);
}

void Choose(frmConnect* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// An ended process keeps its /proc entry until its parent has reaped it, so a false result right
// after Close also shows that Stop waited for its child. A pid of 0, as for no process, counts as
// not existing.
bool ProcessExists(qint64 pid) {
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

// Quorvel started where no chat client runs: the Connect Quorvel window and
// each of its choices, the IRC dialog, the status line, and the client that
// Quorvel starts, against the real rehearsal room and a real ngircd.
class tst_ConnectStart : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;
    // Made anew for each test but kept across a second Build, which is how a test restarts the
    // program over the files it left.
    std::unique_ptr<QTemporaryDir> folder;
    GameState state;
    FastTicker timer1;
    FastTicker secondTimer;
    FixedClock clock;
    // Outlives Build like the folder, so a password can be put in before the program exists and
    // read after it has used the store.
    MemoryPasswords passwords;
    // From here to game, each object is declared after those it uses. Destruction in reverse order
    // then matches the order in Close, even if a test ends early.
    std::unique_ptr<WadapiLibrary> library;
    std::unique_ptr<WApi> link;
    std::unique_ptr<OwnChatClient> client;
    std::unique_ptr<frmQuorvel> window;
    std::unique_ptr<ClientSetup> setup;
    std::unique_ptr<GameHost> game;
    std::unique_ptr<NgircdProcess> server;
    std::vector<std::unique_ptr<IrcBot>> bots;
    // Gathers every status signalled since init, also those replaced on the label before a test
    // could read it. Build does not clear it.
    QStringList shownStatuses;
    // Holds the answers of one test, so that none outlives it.
    std::unique_ptr<QObject> answers;

    // A program over the test's folder, as main builds it.
    void Build(ConnectChoice noClient = ConnectChoice::Ask) {
        // Makes Build usable twice in one test. The old program must be gone before the state is
        // cleared, since its unload step may still work on that state.
        Close();
        state = GameState{};
        library = std::make_unique<WadapiLibrary>();
        link = std::make_unique<WApi>(*library, [] { return QStringLiteral("quorvel"); });
        link->SetCaptureTimeout(2s);
        // The programs are looked for beside the test's own executable. The first list is for the
        // room, with a fixed seed for its two bots; the second is for the IRC bridge. The short
        // delays keep the polling tests quick.
        client = std::make_unique<OwnChatClient>(ClientPrograms{
            QCoreApplication::applicationDirPath(),
            {QStringLiteral("--bots"), QStringLiteral("2"), QStringLiteral("--seed"),
             QStringLiteral("1"), QStringLiteral("--bot-delay-ms"), QStringLiteral("1:5")},
            {QStringLiteral("--burst"), QStringLiteral("100"), QStringLiteral("--line-ms"),
             QStringLiteral("1"), QStringLiteral("--reconnect-ms"), QStringLiteral("20:200")},
        });
        // Connected before anything can start a client, so the first status is caught too.
        connect(client.get(), &OwnChatClient::statusChanged, this,
                [this](const QString& status) { shownStatuses << status; });
        window = std::make_unique<frmQuorvel>();
        setup = std::make_unique<ClientSetup>(*client, passwords, folder->path(), *link, *window,
                                              noClient);
        // The last callback runs during Load and reads setup at that moment. So setup has to exist
        // before Load and must not go before game does.
        game = std::make_unique<GameHost>(
            state, *window, *link,
            GameEnvironment{folder->path(), timer1, secondTimer, clock, [] { return false; },
                            nullptr, [this] { return setup->StartAtStart(); }});
        window->Attach(*game);
    }

    // The end of main: the unload step, the link, then the client.
    void Close() {
        // The checks for null let Close run before the first Build, and again from cleanup after a
        // test has already called it.
        if (game)
            game->Unload();
        if (link)
            link->Close();
        if (client)
            client->Stop();
        // Users go before what they use: game calls into setup, setup works with window, client
        // and link, and link stands on library.
        game.reset();
        setup.reset();
        window.reset();
        client.reset();
        link.reset();
        library.reset();
    }

    // Reads the label itself, so the tests check what the host sees and not what the client
    // signalled.
    QString Status() const {
        return window->findChild<QLabel*>(QStringLiteral("lblConnection"))->text();
    }

    // A capture that brings no value reads as an empty text.
    QString ChatText() { return link->CaptureChatText().value_or(QString()); }

    // An empty password starts a server that asks for none. Ann joins the channel before the host
    // comes, so nothing the host says there can be missed. A failed check here returns from this
    // helper alone; callers must look at currentTestFailed.
    void StartServer(const QString& password = {}) {
        QVERIFY2(!NgircdProcess::Binary().isEmpty(), "ngircd is missing");
        server = std::make_unique<NgircdProcess>();
        QVERIFY(server->Start(password));
        bots.push_back(std::make_unique<IrcBot>(QStringLiteral("Ann")));
        QVERIFY(bots.back()->LogIn(server->Port(), password));
        QVERIFY(bots.back()->Join(kChannel));
    }

    // Looks at what has arrived so far and does not wait, so callers poll it.
    bool AnnHeard(const QByteArray& line) const {
        return bots.front()->TextsFrom(kHost, kChannel).contains(line);
    }

    bool AnnSawTheHostQuit() const {
        // Searches the raw lines: an IRC server relays a quit with the source nick!user@host in
        // front, so the host's line starts with ":QuizHost!".
        const QList<QByteArray>& lines = bots.front()->Lines();
        return std::any_of(lines.begin(), lines.end(), [](const QByteArray& line) {
            return line.startsWith(":QuizHost!") && line.contains(" QUIT ");
        });
    }

    // The window's IRC choice and the dialog, answered.
    void ChooseIrc(const IrcAnswer& answer) {
        // Queues both answers ahead, in the order in which the windows open: the click on cmdIrc
        // brings up the dialog.
        AnswerModal<frmConnect>(answers.get(),
                                [](frmConnect* connect) { Choose(connect, "cmdIrc"); });
        // The answer is captured by value because the callback runs after this method has
        // returned.
        AnswerModal<frmIrc>(answers.get(),
                            [answer](frmIrc* dialog) { FillIrcDialog(dialog, answer); });
    }

    void LoadRunning() { QCOMPARE(game->Load(), GameHost::LoadResult::Running); }

private slots:
    void initTestCase() {
        // The client puts its own socket under this directory, so the tests stay clear of a room
        // in the user's real session.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // A value inherited from the shell would spoil the later check that the program leaves
        // this variable empty.
        qunsetenv("QUORVEL_IRC_PASSWORD");
    }

    void init() {
        // One test points this variable at its own room. Left set, it would send the later tests
        // to a socket that is gone.
        qunsetenv("WADAPI_SOCKET");
        folder = std::make_unique<QTemporaryDir>();
        // Also puts back the available and letsGo switches that single tests turn off.
        passwords = MemoryPasswords{};
        shownStatuses.clear();
        answers = std::make_unique<QObject>();
    }

    void cleanup() {
        // Answers go first, so that none is left to act on a window while the program closes. The
        // server goes last, so the client can still take its leave.
        answers.reset();
        Close();
        bots.clear();
        server.reset();
    }

    void startsTheRehearsalRoom_data() {
        QTest::addColumn<bool>("askedInTheWindow");
        QTest::newRow("chosen in the window") << true;
        QTest::newRow("chosen on the command line") << false;
    }

    void startsTheRehearsalRoom() {
        QFETCH(bool, askedInTheWindow);
        Build(askedInTheWindow ? ConnectChoice::Ask : ConnectChoice::Room);
        bool windowShown = false;
        // Queued in both rows. In the command line row no window may open, so the callback must
        // not run and windowShown stays false.
        AnswerModal<frmConnect>(
            answers.get(),
            [&windowShown](frmConnect* connect) {
                windowShown = true;
                Choose(connect, "cmdRoom");
            },
            100);
        LoadRunning();
        QCOMPARE(windowShown, askedInTheWindow);
        QVERIFY(client->IsRunning());
        QCOMPARE(Status(), QStringLiteral("Rehearsal Room"));
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblConnection"))
                     ->accessibleName()
                     .isEmpty());
        QVERIFY(ChatText().contains(QStringLiteral("Room: Welcome to the Quorvel room.")));
        QVERIFY(link->SendChat(ChatRoom, QString(), QStringLiteral("Hello, room")));
        // The choice is recorded in both rows, also when it came from the command line and no
        // window asked for it.
        QCOMPARE(ReadConnectFile(folder->path()).lastChoice, ConnectChoice::Room);
        // Pid and socket path are taken now, because Close destroys the client that knows the pid.
        const qint64 room = client->ProcessId();
        const QString socket = OwnChatClient::OwnSocketName();
        QVERIFY(socket.startsWith(runtime.path()));
        QVERIFY(QFile::exists(socket));
        Close();
        QVERIFY(!ProcessExists(room));
        QVERIFY(!QFile::exists(socket));
    }

    void quitEndsAsWithoutAClient() {
        Build();
        QString box;
        AnswerModal<frmConnect>(answers.get(), [this, &box](frmConnect* connect) {
            // Queued inside the callback, before the click: the box comes up while Load is still
            // running, and nothing after Load could answer it.
            AnswerNextBox(answers.get(), &box);
            Choose(connect, "cmdQuit");
        });
        QCOMPARE(game->Load(), GameHost::LoadResult::EndProgram);
        // The answered box is given as text with a '|' before the message. Starting the pattern
        // with '|' demands that the message is exactly this one, with nothing in front of it.
        QVERIFY2(box.endsWith(QStringLiteral("|Run-time error '10001':\n\nFailed to initialize "
                                             "DDE layer")),
                 qPrintable(box));
        QVERIFY(!client->IsRunning());
    }

    // The password opens the server and is found in none of the places
    // others could read: not on the bridge's command line, in no file, not
    // in the chat text nor in the status line.
    void hostsOnIrcWithoutShowingThePassword() {
        StartServer(kPassword);
        // A failed check inside StartServer ends only that helper, so the test has to stop itself
        // here.
        QVERIFY(!QTest::currentTestFailed());
        Build();
        ChooseIrc({server->Port(), kPassword});
        LoadRunning();
        // Load returns as soon as the bridge runs; the join follows later through signals, hence
        // the polling.
        QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("IRC: joined #quiz"), 10000);
        game->Post(QStringLiteral("Hello players"));
        QTRY_VERIFY(AnnHeard("Hello players"));
        const qint64 bridge = client->ProcessId();
        const QByteArray commandLine = ReadFile(QStringLiteral("/proc/%1/cmdline").arg(bridge));
        // Shows that the command line was really read; an empty read would make the next check
        // pass without meaning.
        QVERIFY(commandLine.contains("--nick"));
        QVERIFY(!commandLine.contains(kPassword.toUtf8()));
        QVERIFY(qEnvironmentVariableIsEmpty("QUORVEL_IRC_PASSWORD"));
        QVERIFY(!ChatText().contains(kPassword));
        QCOMPARE(FilesHolding(folder->path(), kPassword.toUtf8()), QStringList());
        QCOMPARE(FilesHolding(runtime.path(), kPassword.toUtf8()), QStringList());
        const ConnectRecord record = ReadConnectFile(folder->path());
        QCOMPARE(record.lastChoice, ConnectChoice::Irc);
        QCOMPARE(record.irc.channel, kChannel);
        QVERIFY(record.rememberPassword);
        // The store is the one place where the password is meant to be, under a key made from the
        // connection's fields.
        QCOMPARE(passwords.Read(PasswordKey(record.irc)), kPassword);
        Close();
        QVERIFY(!ProcessExists(bridge));
        // The server passes the quit on in its own time, after the bridge has already ended, so
        // this is polled.
        QTRY_VERIFY(AnnSawTheHostQuit());
        // Checked after Close, so the statuses of the shutdown are covered as well.
        QVERIFY(!shownStatuses.join(u'\n').contains(kPassword));
    }

    // The next start offers IRC first, with the fields and the remembered
    // password as they were.
    void offersTheLastChoiceFirst() {
        // Written before Build, so the program finds the file as if an earlier run had left it.
        // The server named in it is not contacted, because the dialog is rejected.
        ConnectRecord record;
        record.lastChoice = ConnectChoice::Irc;
        record.irc = {{QStringLiteral("irc.example.org"), 6697, true, kHost, kChannel, {}}};
        record.rememberPassword = true;
        QVERIFY(!WriteConnectFile(folder->path(), record).IsError());
        passwords.kept[PasswordKey(record.irc)] = kPassword;
        Build();
        QString ircDefault;
        QString shownPassword;
        QString box;
        // Each step queues the answer to the next before it acts: choose IRC, read and reject the
        // dialog, quit from the window that comes back, then take the closing box. All of it
        // happens within Load, so capturing the locals by reference holds.
        AnswerModal<frmConnect>(answers.get(), [&](frmConnect* connect) {
            const auto* irc = connect->findChild<QPushButton*>(QStringLiteral("cmdIrc"));
            ircDefault = irc->isDefault() ? QStringLiteral("default") : QStringLiteral("not");
            AnswerModal<frmIrc>(answers.get(), [&](frmIrc* dialog) {
                shownPassword = dialog->Request().password;
                AnswerModal<frmConnect>(answers.get(), [&](frmConnect* again) {
                    AnswerNextBox(answers.get(), &box);
                    Choose(again, "cmdQuit");
                });
                dialog->reject();
            });
            Choose(connect, "cmdIrc");
        });
        QCOMPARE(game->Load(), GameHost::LoadResult::EndProgram);
        QCOMPARE(ircDefault, QStringLiteral("default"));
        QCOMPARE(shownPassword, kPassword);
        QVERIFY(box.contains(QStringLiteral("10001")));
    }

    // The bridge's refusal is told once, in the status line and a box, with
    // the server's reason; the bridge does not try again.
    void RefusedOnce(const QString& reason) {
        // Qt Test runs only slots without parameters, so this helper is not taken for a test
        // although it stands among the slots.
        QString box;
        AnswerNextBox(answers.get(), &box);
        QTRY_VERIFY_WITH_TIMEOUT(!box.isEmpty(), 10000);
        QVERIFY2(box.contains(reason), qPrintable(box));
        QVERIFY2(Status().startsWith(QStringLiteral("IRC: refused (") + reason),
                 qPrintable(Status()));
        QVERIFY(Status().endsWith(QStringLiteral("; not trying again")));
        QString second;
        // Leaves an answer waiting through the pause. A second box would fill the text, so an
        // empty text afterwards means that none came.
        AnswerNextBox(answers.get(), &second);
        // A few of the bridge's 20 ms to 200 ms waits.
        QTest::qWait(300);
        QCOMPARE(second, QString());
        // Searches the whole history, since a short-lived "reconnecting" could already be gone
        // from the label.
        QVERIFY(!shownStatuses.join(u'\n').contains(QStringLiteral("reconnecting")));
        QVERIFY(!shownStatuses.join(u'\n').contains(QStringLiteral("joined")));
    }

    void showsARefusalWithoutThePassword() {
        StartServer(QStringLiteral("right"));
        QVERIFY(!QTest::currentTestFailed());
        Build();
        // The server wants "right" and the dialog sends another password, so the login must fail.
        ChooseIrc({server->Port(), kPassword});
        LoadRunning();
        RefusedOnce(QStringLiteral("Access denied: Bad password?"));
        QVERIFY(!shownStatuses.join(u'\n').contains(kPassword));
    }

    // TLS is on in the dialog at first. The server's certificate is signed
    // by an authority of its own: the CA file of the dialog, kept in the
    // connect file, lets the host in; without it the server is refused.
    void checksTheServersCertificate_data() {
        QTest::addColumn<bool>("withAuthority");
        QTest::newRow("the server's authority") << true;
        QTest::newRow("the system's only") << false;
    }

    void checksTheServersCertificate() {
        QFETCH(bool, withAuthority);
        // Set up without StartServer, because OfferTls has to come before Start and no bot is
        // needed here.
        server = std::make_unique<NgircdProcess>();
        QVERIFY2(server->OfferTls(), "openssl could not make a certificate");
        QVERIFY(server->Start());
        Build();
        bool tlsAtFirst = false;
        const QString authority = withAuthority ? server->AuthorityPath() : QString();
        AnswerModal<frmConnect>(answers.get(),
                                [](frmConnect* connect) { Choose(connect, "cmdIrc"); });
        AnswerModal<frmIrc>(answers.get(), [&](frmIrc* dialog) {
            // Read before FillIrcDialog sets the box, otherwise the test would see its own value
            // and not the dialog's default.
            tlsAtFirst = dialog->Request().fields.tls;
            FillIrcDialog(dialog, {server->TlsPort(), {}, true, QStringLiteral("quiz"), authority});
        });
        LoadRunning();
        QVERIFY(tlsAtFirst);
        // In the second row both sides are empty: no CA file was typed in and none may be
        // recorded.
        QCOMPARE(ReadConnectFile(folder->path()).irc.caFile, authority);
        if (withAuthority) {
            QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("IRC: joined #quiz"), 10000);
            return;
        }
        // Only the prefix is fixed here; the next line looks for "certificate" in the rest of the
        // reason.
        RefusedOnce(QStringLiteral("TLS: "));
        QVERIFY2(Status().contains(QStringLiteral("certificate")), qPrintable(Status()));
    }

    // The room goes, after the link, before the bridge comes: never two.
    void connectsToIrcInsteadOfTheRoom() {
        StartServer();
        QVERIFY(!QTest::currentTestFailed());
        Build(ConnectChoice::Room);
        LoadRunning();
        const qint64 room = client->ProcessId();
        auto* item = window->findChild<QAction*>(QStringLiteral("mnuConnectIrc"));
        QVERIFY(item && item->isEnabled());
        AnswerModal<frmIrc>(answers.get(), [this](frmIrc* dialog) {
            FillIrcDialog(dialog, {server->Port(), {}});
        });
        // The trigger returns after the dialog has been answered and the clients exchanged, so the
        // next two checks need no polling.
        item->trigger();
        QVERIFY(!ProcessExists(room));
        QVERIFY(client->ProcessId() != room);
        QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("IRC: joined #quiz"), 10000);
        // Goes through the same link object that served the room, which shows that it now leads to
        // the bridge.
        QVERIFY(link->SendChat(ChatRoom, QString(), QStringLiteral("On IRC now")));
        QTRY_VERIFY(AnnHeard("On IRC now"));
        MarkGameStarted(state, *window, true); // as a game's start does
        QVERIFY(!item->isEnabled());
    }

    void asksEachTimeWithoutAKeyring() {
        passwords.available = false;
        Build(ConnectChoice::Room);
        LoadRunning();
        QString box;
        AnswerModal<frmIrc>(answers.get(), [this, &box](frmIrc* dialog) {
            AnswerNextBox(answers.get(), &box);
            // Port 1 stands in for a server: the test looks at the box and the next dialog and
            // does not wait for a join.
            FillIrcDialog(dialog, {1, kPassword});
        });
        window->findChild<QAction*>(QStringLiteral("mnuConnectIrc"))->trigger();
        QVERIFY(box.contains(QStringLiteral("no keyring")));
        // A start value that differs from the expected empty text: if the dialog did not open, the
        // comparison below would fail.
        QString shownPassword = QStringLiteral("unset");
        AnswerModal<frmIrc>(answers.get(), [&shownPassword](frmIrc* dialog) {
            shownPassword = dialog->Request().password;
            dialog->reject();
        });
        window->findChild<QAction*>(QStringLiteral("mnuConnectIrc"))->trigger();
        QCOMPARE(shownPassword, QString());
        QCOMPARE(FilesHolding(folder->path(), kPassword.toUtf8()), QStringList());
    }

    // A password the host no longer wants remembered but the keyring keeps:
    // the host is told it is still there.
    void keptPasswordThatWillNotGoIsTold() {
        // Makes the store refuse to give up a password, so the removal fails and has to be told.
        passwords.letsGo = false;
        // The key holds the nick and server that FillIrcDialog types in; with another key there
        // would be no kept password to remove.
        passwords.kept[QStringLiteral("irc:QuizHost@127.0.0.1")] = kPassword;
        Build(ConnectChoice::Room);
        LoadRunning();
        QString box;
        AnswerModal<frmIrc>(answers.get(), [this, &box](frmIrc* dialog) {
            AnswerNextBox(answers.get(), &box);
            // The empty password is what asks for the removal, since the helper leaves the
            // remember box ticked.
            FillIrcDialog(dialog, {1, {}});
        });
        window->findChild<QAction*>(QStringLiteral("mnuConnectIrc"))->trigger();
        QVERIFY2(box.contains(QStringLiteral("still kept")), qPrintable(box));
    }

    // A CA file that the bridge cannot read is told in the bridge's own
    // words, and the window asks again.
    void tellsWhyTheBridgeDidNotStart() {
        Build();
        QString box;
        QString endBox;
        AnswerModal<frmConnect>(answers.get(),
                                [](frmConnect* connect) { Choose(connect, "cmdIrc"); });
        // The click in FillIrcDialog sets off the rest, so the answers to the error box, to the
        // window that returns and to the closing box are all arranged before it.
        AnswerModal<frmIrc>(answers.get(), [&](frmIrc* dialog) {
            AnswerNextBox(answers.get(), &box);
            AnswerModal<frmConnect>(answers.get(), [&](frmConnect* again) {
                AnswerNextBox(answers.get(), &endBox);
                Choose(again, "cmdQuit");
            });
            FillIrcDialog(dialog, {1,
                                   {},
                                   true,
                                   QStringLiteral("quiz"),
                                   folder->filePath(QStringLiteral("none.pem"))});
        });
        QCOMPARE(game->Load(), GameHost::LoadResult::EndProgram);
        QVERIFY2(box.contains(QStringLiteral(
                     "quorvel-irc did not start: --tls-ca needs a PEM file of certificates.")),
                 qPrintable(box));
        QVERIFY(endBox.contains(QStringLiteral("10001")));
    }

    // The box says why the room ended, never the line it served with.
    void tellsWhyItsOwnRoomEnded_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("reason");
        // SIGKILL cannot be caught, so the room ends by the signal; SIGTERM lets it close in its
        // own way, and the reason differs.
        QTest::newRow("killed") << int(SIGKILL)
                                << QStringLiteral("it stopped on a signal or crashed");
        QTest::newRow("asked to end") << int(SIGTERM) << QStringLiteral("it was closed");
    }

    void tellsWhyItsOwnRoomEnded() {
        QFETCH(int, signal);
        QFETCH(QString, reason);
        Build(ConnectChoice::Room);
        LoadRunning();
        QString box;
        AnswerNextBox(answers.get(), &box);
        kill(pid_t(client->ProcessId()), signal);
        QTRY_VERIFY(!box.isEmpty());
        QVERIFY2(box.contains(QStringLiteral("The rehearsal room has ended: ") + reason),
                 qPrintable(box));
        // "serving" belongs to the line a room writes to standard error once it is ready.
        QVERIFY(!box.contains(QStringLiteral("serving")));
        QString second;
        AnswerNextBox(answers.get(), &second);
        QTest::qWait(100);
        QCOMPARE(second, QString());
    }

    // A room that the host started without Quorvel is told as soon as it
    // closes, as one that Quorvel started.
    void tellsAtOnceThatAHandStartedRoomClosed() {
        const QString socket = runtime.filePath(QStringLiteral("by-hand.socket"));
        QProcess room;
        room.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel-room"));
        room.setArguments({QStringLiteral("--headless"), QStringLiteral("--bots"),
                           QStringLiteral("0"), QStringLiteral("--socket"), socket});
        room.setStandardOutputFile(QProcess::nullDevice());
        room.start();
        QVERIFY(room.waitForStarted());
        QByteArray said;
        // The output is added up across polls, because one read may bring only part of the line.
        // Build must wait for it, or the program could look for the room before it serves.
        QTRY_VERIFY((said += room.readAllStandardError()).contains("serving"));
        qputenv("WADAPI_SOCKET", QFile::encodeName(socket));
        Build();
        LoadRunning();
        // The program found the room through the variable, so its own client was not started and
        // Close will not end this room.
        QVERIFY(!client->HasStarted());
        QString box;
        AnswerNextBox(answers.get(), &box);
        room.terminate();
        QVERIFY(room.waitForFinished());
        QTRY_VERIFY(!box.isEmpty());
        QVERIFY2(box.contains(QStringLiteral("|The chat client closed the connection.")),
                 qPrintable(box));
        QVERIFY(box.contains(QStringLiteral("The game stays as it is.")));
        QCOMPARE(Status(), QStringLiteral("Not connected"));
    }

    // The host hears once that the room has gone; the game stays, and after
    // a new start with a new room Recover brings it back.
    void recoversAfterTheClientEnded() {
        const QString questions = folder->filePath(QStringLiteral("questions.txt"));
        QFile file(questions);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two questions with Windows line ends: one is played before the room goes, the other is
        // left for the recovered game.
        file.write(ToWindows1252(QStringLiteral("Name a pet.\r\nName a colour.\r\n")));
        file.close();
        Build(ConnectChoice::Room);
        LoadRunning();
        window->SetFileChooser([&questions](const QString&) { return questions; });
        // The game counts as running after the second click, as the next check shows.
        game->cmdStartClick();
        game->cmdStartClick();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        game->cmdAskBtnClick();
        // Gives the bots, which wait 1 to 5 ms, time to answer before the countdown closes the
        // question.
        QTest::qWait(100);
        game->cmdCountDownClick();
        const qint16 players = state.playerCount;
        // Without players the later comparisons of the count would hold for an empty game too.
        QVERIFY(players > 0);
        QString box;
        AnswerNextBox(answers.get(), &box);
        kill(pid_t(client->ProcessId()), SIGKILL);
        QTRY_VERIFY(box.contains(QStringLiteral("The rehearsal room has ended")));
        QCOMPARE(Status(), QStringLiteral("Not connected"));
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(state.playerCount, players);
        // Build clears the state, so what Recover shows afterwards must come from the files in the
        // folder.
        Build(ConnectChoice::Room);
        LoadRunning();
        // The chooser was set on the old window and went with it.
        window->SetFileChooser([&questions](const QString&) { return questions; });
        game->mnuRecoverItemClick();
        QCOMPARE(state.gamePhase, GamePhase::GameRunning);
        QCOMPARE(state.playerCount, players);
        // One question was asked before the room ended, so the recovered game stands at number 2.
        QCOMPARE(state.questionNumber, qint16(2));
    }
};

// Supplies main with a QApplication, which the widgets need. The include after it brings in the
// moc output for a Q_OBJECT class declared in a source file.
QTEST_MAIN(tst_ConnectStart)
#include "tst_connect_start.moc"
