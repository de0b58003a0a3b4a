/*
 * Drives the plug-in library against a chat room in a process of its own, and checks both what the
 * library reports and what the room's transcript shows. A typical test starts a room, connects
 * with Open or OpenRegistered, makes library calls, and compares the lists that the three
 * callbacks fill. Statuses arrive inside the call and are compared at once; chat text and notices
 * come only when the event loop runs, so tests wait for them. Faults are set through the room's
 * control socket, which adds nothing to those lists. The library finds its client through
 * environment variables, which must be set before it connects.
 */
#include "RoomProcess.h"

#include "PeerCredentials.h"
#include "wadapi.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QLocalServer>
#include <QScopeGuard>
#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Holds copies of the callback's strings, so a notice can be checked after the callback has
// returned.
struct Notice {
    QByteArray text1;
    short number;
    QByteArray text2;
};

// The callbacks are plain function pointers with no argument for an object, so what they get is
// kept in globals. init empties them before each test.
QByteArrayList statuses;
QByteArrayList texts;
QList<Notice> notices;

// Called inside the library call, so the list follows the order of the calls.
void OnStatus(const char* status) {
    statuses << QByteArray(status);
}
void OnNotify(const char* text1, short number, const char* text2) {
    notices << Notice{text1, number, text2};
}
// Uses the given length instead of stopping at a zero byte, so a zero byte in the text stays
// visible to chatTextHoldsNoZeroByte.
void OnText(const char* text, int length) {
    texts << QByteArray(text, length);
}

const char* const kPlugin = "quorvel";
// Each permission bit of the group and of others; a private folder has none of them set.
const QFileDevice::Permissions kOthersOrGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;

// Saves the variables now and puts them back when the returned guard is destroyed, so the caller
// must keep it in a named variable. An unset variable is saved as nullopt and unset again, not set
// to an empty text.
auto RestoreEnvironment() {
    QList<std::pair<const char*, std::optional<QByteArray>>> saved;
    for (const char* name : {"TMPDIR", "USER", "XDG_RUNTIME_DIR", "WADAPI_SOCKET"})
        saved.append(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    return qScopeGuard([saved] {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    });
}

// The variable stays set afterwards, so a test of the default socket name must unset it first.
// Returns 0 when connected.
short Open(const QString& socket) {
    qputenv("WADAPI_SOCKET", socket.toUtf8());
    return InitDDE(kPlugin, OnStatus, OnNotify, OnText);
}

// Mode 0 with a blank target speaks to the whole room, like the "room line" row below.
void Post(const char* line) {
    DapiCommunicate(kPlugin, 0, " ", line);
}

// The count is sent along even for commands that are given none, as 0.
QJsonObject Command(const char* command, int count = 0) {
    return QJsonObject{{QStringLiteral("command"), QLatin1String(command)},
                       {QStringLiteral("count"), count}};
}

} // namespace

class tst_Wadapi : public QObject {
    Q_OBJECT

    std::unique_ptr<RoomProcess> room;

    // A room that has taken the hello and the registration.
    void OpenRegistered(const QStringList& arguments = {}) {
        // The two statuses are those of InitDDE and DapiRegister. They are cleared, so a test's
        // list starts with its own first call.
        room = std::make_unique<RoomProcess>();
        QVERIFY(room->Start(arguments));
        QCOMPARE(Open(room->SocketPath()), short(0));
        DapiRegister(kPlugin);
        QCOMPARE(statuses, QByteArrayList({"0", "0"}));
        statuses.clear();
    }

private slots:
    void init() {
        statuses.clear();
        texts.clear();
        notices.clear();
        // Set anew before each test, so a longer or shorter wait chosen by one test does not reach
        // the next.
        qputenv("WADAPI_TIMEOUT_MS", "5000");
    }

    void cleanup() {
        // The link is closed before the room ends; in the other order the library could take the
        // room's end for a lost connection and report it. Both steps also do for tests that opened
        // no link or room.
        KillDDE();
        room.reset();
    }

    void registrationComesFirst() {
        room = std::make_unique<RoomProcess>();
        QVERIFY(room->Start());
        QCOMPARE(Open(room->SocketPath()), short(0));
        Post("too early");
        DapiRegister(kPlugin);
        Post("in time");
        // In order: InitDDE 0, the early post 10, the registration 0, the later post 0. The early
        // line is refused, not kept for later, as the transcript shows.
        QCOMPARE(statuses, QByteArrayList({"0", "10", "0", "0"}));
        QVERIFY(!room->Transcript().contains(QStringLiteral("too early")));
        QVERIFY(room->Transcript().contains(QStringLiteral("Quiz Master: in time\r\n")));
    }

    void postsShowInTheHostsView_data() {
        QTest::addColumn<short>("mode");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("room line") << short(0) << QByteArray(" ") << QByteArray("Hello all")
                                   << QStringLiteral("Quiz Master: Hello all\r\n");
        QTest::newRow("ESP") << short(2) << QByteArray("Ann Lee") << QByteArray("psst")
                             << QStringLiteral("ESP to Ann Lee: psst\r\n");
        // In Windows-1252 these bytes are an accented e, the euro sign and an acute accent. 0x80
        // is the euro sign there but a control character in Latin-1, so the row tells the two
        // apart. The empty target arrives as an empty C string, not as null.
        QTest::newRow("Windows-1252 text")
            << short(0) << QByteArray() << QByteArray("caf\xe9 \x80 \xb4")
            << QStringLiteral("Quiz Master: caf\u00e9 \u20ac \u00b4\r\n");
    }
    void postsShowInTheHostsView() {
        QFETCH(short, mode);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        OpenRegistered();
        DapiCommunicate(kPlugin, mode, target.constData(), line.constData());
        QCOMPARE(statuses, QByteArrayList{"0"});
        // Only the end is compared, because the transcript also holds the room's earlier lines.
        QVERIFY2(room->Transcript().endsWith(shown), qPrintable(room->Transcript()));
    }

    void sendAndUnregister() {
        OpenRegistered();
        DapiSend(kPlugin, "sent whole");
        DapiUnregister(kPlugin);
        Post("after leaving");
        // The send, the unregistering and the refused post, in that order. The transcript must
        // still end with the sent line.
        QCOMPARE(statuses, QByteArrayList({"0", "0", "10"}));
        QVERIFY(room->Transcript().endsWith(QStringLiteral("Quiz Master: sent whole\r\n")));
    }

    void statusReplies_data() {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QByteArray>("calls"); // p: post, r: register
        QTest::addColumn<QByteArrayList>("expected");
        QTest::addColumn<int>("postedLines");
        // The first two posts are answered 6 and the third 0, so only one line reaches the
        // transcript.
        QTest::newRow("busy twice")
            << Command("busy", 2) << QByteArray("ppp") << QByteArrayList{"6", "6", "0"} << 1;
        QTest::newRow("refused once")
            << Command("fail", 1) << QByteArray("pp") << QByteArrayList{"-1", "0"} << 1;
        // Both posts get 10 until the registration, answered 0, lets the last post through.
        QTest::newRow("10 until registered again") << Command("unregister") << QByteArray("pprp")
                                                   << QByteArrayList{"10", "10", "0", "0"} << 1;
    }
    void statusReplies() {
        QFETCH(QJsonObject, fault);
        QFETCH(QByteArray, calls);
        QFETCH(QByteArrayList, expected);
        QFETCH(int, postedLines);
        OpenRegistered();
        // The room answers before the calls begin, so the fault is in place for the first of them.
        QCOMPARE(room->Control(fault), QStringLiteral("0"));
        for (const char call : calls) {
            if (call == 'r')
                DapiRegister(kPlugin);
            else
                Post("the line");
        }
        QCOMPARE(statuses, expected);
        QCOMPARE(room->Transcript().count(QStringLiteral("Quiz Master: the line\r\n")),
                 postedLines);
    }

    void chatTextComesFromTheEventLoop() {
        OpenRegistered();
        // 0x81 has no character in Windows-1252, yet all three bytes must come back unchanged in
        // the chat text.
        Post("\x81\x80\xe9");
        DapiGetAllText(kPlugin);
        QCOMPARE(statuses, QByteArrayList({"0", "0"}));
        QVERIFY2(texts.isEmpty(), "the text callback ran inside the library call");
        QTRY_COMPARE(texts.size(), 1);
        QVERIFY(texts[0].startsWith("Room: Welcome to the Quorvel room.\r\n"));
        QVERIFY(texts[0].endsWith("Quiz Master: \x81\x80\xe9\r\n"));
    }

    void lateChatText() {
        OpenRegistered({QStringLiteral("--late-text"), QStringLiteral("30")});
        DapiGetAllText(kPlugin);
        // The call is answered with 0 although the text has still to come; the callback gets it
        // later.
        QCOMPARE(statuses, QByteArrayList{"0"});
        QTRY_COMPARE(texts.size(), 1);
        QVERIFY(texts[0].startsWith("Room: "));
    }

    // A zero byte that a player sent would end the text for a plug-in that
    // reads it as a C string.
    void chatTextHoldsNoZeroByte() {
        OpenRegistered();
        // QStringLiteral takes its length from the literal, so the zero survives and the text has
        // three characters. It must come back as "a b", with a space for the zero.
        QCOMPARE(room->Control({{QStringLiteral("command"), QStringLiteral("say")},
                                {QStringLiteral("speaker"), QStringLiteral("Ann")},
                                {QStringLiteral("text"), QStringLiteral("a\u0000b")}}),
                 QStringLiteral("0"));
        DapiGetAllText(kPlugin);
        QTRY_COMPARE(texts.size(), 1);
        QVERIFY(texts[0].endsWith("Ann: a b\r\n"));
        QVERIFY(!texts[0].contains('\0'));
    }

    void notifyComesFromTheEventLoop() {
        OpenRegistered();
        QCOMPARE(room->Control({{QStringLiteral("command"), QStringLiteral("notify")},
                                {QStringLiteral("text1"), QStringLiteral("one")},
                                {QStringLiteral("number"), 7},
                                {QStringLiteral("text2"), QStringLiteral("tw\u00f6")}}),
                 QStringLiteral("0"));
        // Has the library read from the connection while the notice is due, which gives it the
        // chance to run the callback too early.
        Post("meanwhile");
        QVERIFY2(notices.isEmpty(), "the notify callback ran inside the library call");
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices[0].text1, QByteArray("one"));
        QCOMPARE(notices[0].number, short(7));
        // The letter sent as U+00F6 reaches the plug-in as the single byte 0xF6.
        QCOMPARE(notices[0].text2, QByteArray("tw\xf6"));
    }

    void clientGoesAway_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("process ends") << QStringLiteral("kill");
        QTest::newRow("connection cut") << QStringLiteral("cut");
        QTest::newRow("cut instead of a reply") << QStringLiteral("cut-after");
    }
    void clientGoesAway() {
        QFETCH(QString, how);
        // Far longer than the test may take: an answer must come from the
        // closed connection, not from the wait running out.
        qputenv("WADAPI_TIMEOUT_MS", "600000");
        // The timeout is set before this, so it holds for the connection made here.
        OpenRegistered();
        if (how == QLatin1String("kill"))
            room->Kill();
        else if (how == QLatin1String("cut"))
            QCOMPARE(room->Control(Command("cut")), QStringLiteral("0"));
        else
            QCOMPARE(room->Control({{QStringLiteral("command"), QStringLiteral("cut-after")},
                                    {QStringLiteral("count"), 0}}),
                     QStringLiteral("0"));
        QElapsedTimer clock;
        clock.start();
        Post("anyone?");
        DapiGetAllText(kPlugin);
        // The bound is a tenth of the timeout, 60000 of 600000 ms, so a call that waited out its
        // time even once would fail here.
        QVERIFY(clock.elapsed() < 60000);
        QCOMPARE(statuses, QByteArrayList({"-1", "-1"}));
        // Asks whether a client can be reached, not whether the old link still stands. After a cut
        // the room's process still listens, so the answer is 1; after a kill it is 0.
        QCOMPARE(IsWaThere(kPlugin), how == QLatin1String("kill") ? short(0) : short(1));
        // The program hears that the client went, once, from its event loop.
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices[0].number, short(WADAPI_NOTIFY_LINK_CLOSED));
        QCOMPARE(notices[0].text1, QByteArray());
        QCOMPARE(notices[0].text2, QByteArray("The chat client closed the connection."));
    }

    // Only the library says that the link closed; a client cannot.
    void dropsAClientsWordThatTheLinkClosed() {
        OpenRegistered();
        // Built like the library's own notice, with the same number and an empty first text, so
        // only its source sets it apart.
        QCOMPARE(room->Control({{QStringLiteral("command"), QStringLiteral("notify")},
                                {QStringLiteral("text1"), QString()},
                                {QStringLiteral("number"), WADAPI_NOTIFY_LINK_CLOSED},
                                {QStringLiteral("text2"), QStringLiteral("gone")}}),
                 QStringLiteral("0"));
        // The post and the turn of the event loop give the notice its chance to come through. The
        // status 0 shows that the link still works.
        Post("still here");
        QCoreApplication::processEvents();
        QVERIFY(notices.isEmpty());
        QCOMPARE(statuses.last(), QByteArray("0"));
    }

    void noClientListens() {
        QTemporaryDir dir;
        // The folder is new and empty, so nothing can listen there. InitDDE tells the failure
        // twice, by its result and by a status, and the registration adds the second -1.
        QVERIFY(Open(dir.filePath(QStringLiteral("nobody.sock"))) != 0);
        DapiRegister(kPlugin);
        QCOMPARE(statuses, QByteArrayList({"-1", "-1"}));
        QCOMPARE(IsWaThere(kPlugin), short(0));
    }

    void refusedHello() {
        room = std::make_unique<RoomProcess>();
        QVERIFY(room->Start({QStringLiteral("--refuse-hello")}));
        QVERIFY(Open(room->SocketPath()) != 0);
        DapiRegister(kPlugin);
        // The room does listen here, but without an accepted hello there is no link, so the
        // registration gets -1 and not the 10 of a missing registration.
        QCOMPARE(statuses, QByteArrayList({"-1", "-1"}));
    }

    void silentClientTimesOut() {
        // Short, since the test has to wait it out.
        qputenv("WADAPI_TIMEOUT_MS", "20");
        QTemporaryDir dir;
        // Takes connections but answers nothing, so connecting works and the wait for the reply to
        // the hello runs out.
        QLocalServer silent;
        QVERIFY(silent.listen(dir.filePath(QStringLiteral("silent.sock"))));
        QVERIFY(Open(silent.fullServerName()) != 0);
        QCOMPARE(statuses, QByteArrayList{"-1"});
    }

    void callsAfterKillDDE() {
        OpenRegistered();
        KillDDE();
        Post("gone");
        DapiGetAllText(kPlugin);
        QCOMPARE(statuses, QByteArrayList({"-1", "-1"}));
        QVERIFY(!room->Transcript().contains(QStringLiteral("gone")));
        // The program closed the link itself, so the room's end must bring no notice that the link
        // was lost.
        room->Kill();
        QCoreApplication::processEvents();
        QVERIFY(notices.isEmpty());
    }

    // Where the default socket lives, and that an unsafe folder is refused
    // unless the socket is named on purpose.
    void defaultSocketName_data() {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("private folder under TMPDIR") << false;
        QTest::newRow("XDG_RUNTIME_DIR") << true;
    }
    void defaultSocketName() {
        QFETCH(bool, runtimeFolder);
        // Kept to the end of the test, so the variables are put back even when a check fails and
        // returns early.
        const auto restore = RestoreEnvironment();
        QTemporaryDir runtime;
        room = std::make_unique<RoomProcess>();
        const QString user = QStringLiteral("quorvel-test");
        QVERIFY(room->StartOnDefaultName(user, runtimeFolder ? runtime.path() : QString()));
        // An earlier Open may have left this set, and a named socket would be used in place of the
        // default one.
        qunsetenv("WADAPI_SOCKET");
        // Without XDG_RUNTIME_DIR the default socket lies under TMPDIR, and the room used its own
        // folder for that. The library must see the same folder and user to arrive at the same
        // name.
        qputenv("TMPDIR", room->Folder().toUtf8());
        qputenv("USER", user.toUtf8());
        if (runtimeFolder)
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        // Asked before InitDDE, so the client is found without a link being open.
        QCOMPARE(IsWaThere(kPlugin), short(1));
        QCOMPARE(InitDDE(kPlugin, OnStatus, OnNotify, OnText), short(0));
        if (!runtimeFolder) {
            // The folder bears the user's number, for example wadapi-1000, and must give no rights
            // to the group or to others.
            const QFileInfo folder(room->Folder() + QStringLiteral("/wadapi-") +
                                   QString::number(getuid()));
            QCOMPARE(folder.permissions() & kOthersOrGroup, QFileDevice::Permissions());
        }
    }

    void unsafeFolderIsRefused() {
        const auto restore = RestoreEnvironment();
        QTemporaryDir open;
        // Qt keeps one hexadecimal digit each for owner, user, group and others, so 0x7777 gives
        // all of them full rights, as mode 0777 does.
        QVERIFY(QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777)));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WADAPI_SOCKET"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), open.path());
        QByteArray roomSaid;
        // The room's side comes first: with only the default folder to go by, it must end by
        // itself with code 1 and give the reason.
        QCOMPARE(RoomProcess::StartAndWait({}, environment, &roomSaid), 1);
        QVERIFY2(roomSaid.contains("Others may write in the socket folder"), roomSaid.constData());

        qunsetenv("WADAPI_SOCKET");
        qputenv("XDG_RUNTIME_DIR", open.path().toUtf8());
        // The library, pointed at the same folder, must refuse as well.
        QCOMPARE(InitDDE(kPlugin, OnStatus, OnNotify, OnText), short(-1));
        QCOMPARE(statuses, QByteArrayList{"-1"});

        // Named on purpose, such a folder is taken.
        room = std::make_unique<RoomProcess>();
        // Opened up before the room starts, so the room meets the folder in this state.
        QVERIFY(QFile::setPermissions(room->Folder(), QFileDevice::Permissions(0x7777)));
        QVERIFY(room->Start());
        QCOMPARE(Open(room->SocketPath()), short(0));
    }

    // The kernel's word on the peer decides; a wrong user is refused.
    void peerOfAnotherUserIsRefused() {
        // Both ends belong to this process, so the kernel names the current user as the peer of
        // either one.
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        const auto closeBoth = qScopeGuard([&pair] {
            close(pair[0]);
            close(pair[1]);
        });
        QVERIFY(wadapi::PeerIsOwnUser(pair[0]));
        // One above the own number never matches, for example 1001 for user 1000, so no second
        // account is needed. The -1 below is no descriptor; a peer that cannot be looked up is
        // refused.
        QVERIFY(!wadapi::PeerIsUser(pair[0], getuid() + 1));
        QVERIFY(!wadapi::PeerIsOwnUser(-1));
    }
};

// Needs no display, but still provides the application object whose event loop brings the text and
// the notices.
QTEST_GUILESS_MAIN(tst_Wadapi)
#include "tst_wadapi.moc"
