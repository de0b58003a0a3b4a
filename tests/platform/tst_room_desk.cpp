/*
 * Drives the room's request desk in-process: each test hands JSON objects straight to
 * RequestDesk::Handle and inspects the Reply, the Room and the Faults, with no socket or child
 * process. init builds a fresh room, fault switches, desk and session and says hello, so a test
 * starts greeted but unregistered. Most requests go through Handle with the shared session, and
 * Outcome shortens them to one letter per request, which lets a data row spell a sequence of calls
 * as a string. The desk sees changes made to the room and the faults after it was built, so tests
 * switch faults on directly and read the transcript afterwards.
 */
#include "core/Faults.h"
#include "core/RequestDesk.h"
#include "core/Room.h"

#include <QTest>

using namespace room;

namespace {

// Posts accepted by the desk appear under this name, and an ESP is in the room's view only if this
// avatar sends or receives it.
const QString kHost = QStringLiteral("Quiz Master");

// The smallest request used here: an op and the plug-in's name. Post adds its own fields to it.
QJsonObject Frame(const QString& op) {
    return {{QStringLiteral("op"), op}, {QStringLiteral("plugin"), QStringLiteral("quorvel")}};
}

// Mode 0 speaks to the room and mode 2 sends an ESP to target; posts_data shows that mode 1 is
// answered with -1.
QJsonObject Post(int mode, const QString& target, const QString& line) {
    QJsonObject frame = Frame(QStringLiteral("communicate"));
    frame.insert(QStringLiteral("mode"), mode);
    frame.insert(QStringLiteral("target"), target);
    frame.insert(QStringLiteral("line"), line);
    return frame;
}

// The op and command are inserted after the caller's fields, so an equally named key in fields is
// overwritten. Control frames carry no plug-in name.
QJsonObject Control(const QString& command, const QJsonObject& fields = {}) {
    QJsonObject frame = fields;
    frame.insert(QStringLiteral("op"), QStringLiteral("control"));
    frame.insert(QStringLiteral("command"), command);
    return frame;
}

} // namespace

class tst_RoomDesk : public QObject {
    Q_OBJECT

    std::unique_ptr<Room> chatRoom;
    // Declared before the desk, as the room is, so that the desk, which is built on both, is
    // destroyed first.
    std::unique_ptr<Faults> faults;
    std::unique_ptr<RequestDesk> desk;
    // Kept between calls, so a greeting or registration made by one request counts for the next
    // one.
    PluginSession session;

    Reply Handle(const QJsonObject& frame) { return desk->Handle(session, frame); }

    // What the plug-in's request named by a letter gets: p posts, r registers,
    // t asks for the text, x is unknown.
    QString Outcome(char call) {
        // Any letter other than p, r and t ends in the bogus request, so a mistyped letter in a
        // calls column shows up as -1 and not as an error of its own.
        const QJsonObject frame = call == 'p' ? Post(0, QStringLiteral(" "), QStringLiteral("line"))
                                  : call == 'r' ? Frame(QStringLiteral("register"))
                                  : call == 't' ? Frame(QStringLiteral("getalltext"))
                                                : Frame(QStringLiteral("bogus"));
        const Reply reply = Handle(frame);
        // A cut takes the place of the status, so one list such as "0 cut 0" can describe both
        // kinds of outcome.
        return reply.cut ? QStringLiteral("cut") : reply.status;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so a fault count
    // left over from one row can't reach the next.
    void init() {
        chatRoom = std::make_unique<Room>(kHost);
        chatRoom->Enter(QStringLiteral("Ann Lee"));
        faults = std::make_unique<Faults>();
        desk = std::make_unique<RequestDesk>(*chatRoom, *faults);
        // The test object lives through the whole run, so the session has to be reset by hand.
        session = PluginSession{};
        QCOMPARE(Handle(Frame(QStringLiteral("hello"))).status, QStringLiteral("0"));
    }

    // Compares the whole transcript, which proves three things at once: the refused post left no
    // line, the accepted one left exactly one, and Ann Lee's entry in init added none.
    void registrationComesFirst() {
        QCOMPARE(Outcome('p'), QStringLiteral("10"));
        QCOMPARE(Outcome('r'), QStringLiteral("0"));
        QCOMPARE(Outcome('p'), QStringLiteral("0"));
        QCOMPARE(chatRoom->Transcript(), QStringList{QStringLiteral("Quiz Master: line")});
    }

    // The plug-in has registered when the fault is switched on.
    void statusReplies_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("calls");
        QTest::addColumn<QStringList>("expected");
        // Splits at single spaces, one entry per call: "10 10 0 0" gives four statuses to hold
        // against four letters.
        const auto list = [](const char* text) {
            return QString::fromLatin1(text).split(QLatin1Char(' '));
        };
        QTest::newRow("no fault") << QString() << QByteArray("pt") << list("0 0");
        // With SetBusy(2) the first two posts use up the count and get 6; the third goes through.
        QTest::newRow("busy counts down")
            << QStringLiteral("busy") << QByteArray("ppp") << list("6 6 0");
        QTest::newRow("refuses once") << QStringLiteral("fail") << QByteArray("pp") << list("-1 0");
        // Both the post and the text request get 10 until the r, after which the last post gets 0.
        QTest::newRow("10 until registered again")
            << QStringLiteral("drop") << QByteArray("ptrp") << list("10 10 0 0");
        // DropRegistrationsAfter(1) lets one request pass: p gets 0, then p and t get 10, r
        // restores the registration, and t gets 0. The drop happens once and doesn't return after
        // the new registration.
        QTest::newRow("drop after a request")
            << QStringLiteral("drop-after") << QByteArray("pptrt") << list("0 10 10 0 0");
        // The third post succeeds on the same session because a cut is only a flag in the Reply
        // here; no connection exists that could close.
        QTest::newRow("cut after a request")
            << QStringLiteral("cut-after") << QByteArray("ppp") << list("0 cut 0");
        QTest::newRow("unknown request") << QString() << QByteArray("x") << list("-1");
    }
    void statusReplies() {
        QFETCH(QString, fault);
        QFETCH(QByteArray, calls);
        QFETCH(QStringList, expected);
        QCOMPARE(Outcome('r'), QStringLiteral("0"));
        // An empty name matches no branch, which is how the rows without a fault leave the
        // switches alone.
        if (fault == QLatin1String("busy"))
            faults->SetBusy(2);
        else if (fault == QLatin1String("fail"))
            faults->SetFailing(1);
        else if (fault == QLatin1String("drop"))
            faults->DropRegistrations();
        else if (fault == QLatin1String("drop-after"))
            faults->DropRegistrationsAfter(1);
        else if (fault == QLatin1String("cut-after"))
            faults->CutAfter(1);
        QStringList outcomes;
        for (const char call : calls)
            outcomes << Outcome(call);
        QCOMPARE(outcomes, expected);
    }

    // A hello neither meets the busy answer nor uses it up: the status is -1 from its own switch,
    // not 6, and the busy count is still 1 afterwards.
    void helloIsOutsideTheFaults() {
        faults->SetBusy(1);
        faults->SetRefuseHello(true);
        // The shared session was greeted in init, so a fresh one is needed to see that a refused
        // hello leaves greeted false.
        PluginSession other;
        QCOMPARE(desk->Handle(other, Frame(QStringLiteral("hello"))).status, QStringLiteral("-1"));
        QVERIFY(!other.greeted);
        QCOMPARE(faults->Busy(), 1);
    }

    void posts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("into the room") << 0 << QStringLiteral(" ") << QStringLiteral("0")
                                       << QStringList{QStringLiteral("Quiz Master: hi")};
        // The target finds Ann Lee despite the different case, and the line shows the name as the
        // request spelt it.
        QTest::newRow("ESP") << 2 << QStringLiteral("ann lee") << QStringLiteral("0")
                             << QStringList{QStringLiteral("ESP to ann lee: hi")};
        // A refused post must add nothing to the transcript, hence the empty list here and in the
        // next row.
        QTest::newRow("ESP to nobody") << 2 << QString() << QStringLiteral("-1") << QStringList();
        QTest::newRow("unknown mode") << 1 << QString() << QStringLiteral("-1") << QStringList();
    }
    void posts() {
        QFETCH(int, mode);
        QFETCH(QString, target);
        QFETCH(QString, status);
        QFETCH(QStringList, shown);
        Outcome('r');
        // Remembering the earlier lines lets mid() pick out just what this post added.
        const QStringList before = chatRoom->Transcript();
        QCOMPARE(Handle(Post(mode, target, QStringLiteral("hi"))).status, status);
        QCOMPARE(chatRoom->Transcript().mid(before.size()), shown);
    }

    void chatTextDelivery_data() {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<bool>("none");
        // An empty optional means that no text will follow; 0 means that it follows without delay.
        QTest::addColumn<std::optional<int>>("after");
        QTest::newRow("at once") << 0 << false << std::optional<int>(0);
        QTest::newRow("late") << 40 << false << std::optional<int>(40);
        // Both switches are on, which shows that withholding the text wins over delaying it.
        QTest::newRow("never") << 40 << true << std::optional<int>();
    }
    void chatTextDelivery() {
        QFETCH(int, lateMs);
        QFETCH(bool, none);
        QFETCH(std::optional<int>, after);
        faults->SetLateText(lateMs);
        faults->SetNoText(none);
        Outcome('r');
        const Reply reply = Handle(Frame(QStringLiteral("getalltext")));
        // The status is 0 even when no text will come, so the requester can't tell from it whether
        // to expect one.
        QCOMPARE(reply.status, QStringLiteral("0"));
        QCOMPARE(reply.textAfterMs, after);
    }

    void hostsView() {
        Room& room = *chatRoom;
        // CR and LF each become a space, hence the two spaces in the expected line. A player's
        // text thus can't start a line of its own in the view.
        room.Say(QStringLiteral("Ann Lee"), QStringLiteral("two\r\nlines"));
        room.Esp(QStringLiteral("Ann Lee"), kHost, QStringLiteral("dog"));
        // An ESP between two others must stay out of the host's view.
        room.Esp(QStringLiteral("Ann Lee"), QStringLiteral("Bob"), QStringLiteral("unseen"));
        room.Esp(kHost, QStringLiteral("Ann Lee"), QStringLiteral("ok"));
        // A zero character in a name or a text becomes a space, just as a line break does.
        const QString nul(QChar(u'\0'));
        room.Esp(QStringLiteral("N") + nul + QStringLiteral("ul"), kHost,
                 QStringLiteral("a") + nul + QStringLiteral("b"));
        QCOMPARE(room.ChatText(), QStringLiteral("Ann Lee: two  lines\r\n"
                                                 "ESP from Ann Lee: dog\r\n"
                                                 "ESP to Ann Lee: ok\r\n"
                                                 "ESP from N ul: a b\r\n"));
    }

    // Control commands bypass the faults: the busy count set here must still be 1 after all of
    // them, or tests could not steer a room that is busy.
    void controls() {
        faults->SetBusy(1);
        QCOMPARE(Handle(Control(QStringLiteral("say"),
                                {{QStringLiteral("speaker"), QStringLiteral("Cy")},
                                 {QStringLiteral("to"), kHost},
                                 {QStringLiteral("text"), QStringLiteral("cat")}}))
                     .status,
                 QStringLiteral("0"));
        // A say with the host in "to" arrives as an ESP, and a speaker who was not in the room has
        // entered it.
        QCOMPARE(chatRoom->Transcript().last(), QStringLiteral("ESP from Cy: cat"));
        QVERIFY(chatRoom->Avatars().contains(QStringLiteral("Cy")));

        const Reply notify = Handle(
            Control(QStringLiteral("notify"), {{QStringLiteral("text1"), QStringLiteral("a")},
                                               {QStringLiteral("number"), 3},
                                               {QStringLiteral("text2"), QStringLiteral("b")}}));
        // The notify comes back as a frame to broadcast: op becomes notify, the fields are kept,
        // and the command key is gone.
        QCOMPARE(notify.broadcast.value(QStringLiteral("op")).toString(), QStringLiteral("notify"));
        QCOMPARE(notify.broadcast.value(QStringLiteral("number")).toInt(), 3);
        QVERIFY(!notify.broadcast.contains(QStringLiteral("command")));

        QVERIFY(Handle(Control(QStringLiteral("cut"))).cutPlugins);
        QCOMPARE(Handle(Control(QStringLiteral("bogus"))).status, QStringLiteral("-1"));
        QCOMPARE(faults->Busy(), 1);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_RoomDesk)
#include "tst_room_desk.moc"
