#include "QuietRoomGame.h"

#include "codec/Windows1252.h"
#include "game/model/GameState.h"
#include "ui/main/frmQuorvel.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHost = u"Quiz Master"_s;
const QString kHeader = u"+++  Question Number 1  +++"_s;
const QString kWelcome = u"****   Welcome to Bexmoor Quorvel   ****"_s;
// A string of length one holding NUL, not an empty string, so joining it into a name or an answer
// puts a real NUL in the middle.
const QString kNul(QChar(u'\0'));

// One thing a player sends: an ESP to the host, or a line in the room.
struct Sent {
    QString speaker;
    QString text;
    // False makes Send leave out the addressee, so the text is said in the room and is not
    // expected among the answers.
    bool esp = true;
};

// "name=answer" for each player, in table order.
QStringList Answers(const GameState& state) {
    QStringList entries;
    for (int p = 1; p <= state.playerCount; ++p)
        entries << state.players[p].name + u'=' + state.players[p].answer;
    return entries;
}

// "name=score" for each player, in table order.
QStringList Scores(const GameState& state) {
    QStringList entries;
    for (int p = 1; p <= state.playerCount; ++p)
        entries << state.players[p].name + u'=' + QString::number(state.players[p].score);
    return entries;
}

// A tab passes because names and answers may keep theirs: "\tpig\t" gives false, "ok\r" gives
// true.
bool HoldsControl(const QString& line) {
    return std::any_of(line.begin(), line.end(),
                       [](QChar ch) { return ch.unicode() < 0x20 && ch != u'\t'; });
}

} // namespace

// Test tables handle their columns by meta-type, so the list needs one before addColumn and QFETCH
// can carry it.
Q_DECLARE_METATYPE(QList<Sent>)

// What players send, however odd, reaches the room only on the host's
// lines of the host's making, and counts as an answer like any other.
class tst_E2eHostile : public QObject, QuietRoomGame {
    Q_OBJECT

    void Send(const Sent& sent) {
        QJsonObject say{
            {u"command"_s, u"say"_s}, {u"speaker"_s, sent.speaker}, {u"text"_s, sent.text}};
        if (sent.esp)
            say.insert(u"to"_s, kHost);
        QCOMPARE(room->Control(say), u"0"_s);
    }

    // Bob's answer comes first, Ann's last: whatever stands between must
    // not cost them their points.
    void AskAndCollect(const QList<Sent>& sends) {
        Click("cmdStart");
        Click("cmdStart");
        Click("cmdAskBtn");
        QList<Sent> all{{u"Bob"_s, u"dog"_s}};
        all << sends << Sent{u"Ann"_s, u"dog"_s};
        // Bob's and Ann's sends count too: one odd ESP makes 3, while the row that only speaks in
        // the room makes 2 out of 4 sends.
        const auto esps =
            std::count_if(all.begin(), all.end(), [](const Sent& s) { return s.esp; });
        for (const Sent& sent : all)
            Send(sent);
        // Sends travel through another process, so the answers are collected only once the
        // transcript shows as many ESPs as were sent. Collecting earlier could miss Ann, who comes
        // last.
        QTRY_COMPARE(room->Transcript().count(u"ESP from "_s), esps);
        Click("cmdGetAnswers");
    }

    // Every line the host posted or sent is one line, and the room heard the
    // question's header from the host once.
    void CheckPosted() {
        // Splitting at CR LF alone leaves a lone CR or LF inside its line, where HoldsControl can
        // find it.
        const QStringList lines = room->Transcript().split(u"\r\n"_s);
        for (const QString& line : lines) {
            if (line.startsWith(kHost + u": "_s) || line.startsWith(u"ESP to "_s))
                QVERIFY2(!HoldsControl(line), qPrintable(line));
        }
        // The whole line has to match, so a player who says the host's prefix and the header does
        // not raise the count: that line starts with the player's own name.
        QCOMPARE(lines.count(kHost + u": "_s + kHeader), 1);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        RejectMessageBoxes();
    }

    // Runs before every row, as cleanup runs after it, so no players or scores carry over from one
    // row to the next.
    void init() { OpenGame("Name a pet.\r\nName a colour.\r\n"); }
    void cleanup() { CloseGame(); }

    // What the room delivers of each send, and so what the game keeps: the
    // room makes one line of a text and a space of a NUL; the plug-in
    // library turns what Windows-1252 lacks into "?". Everybody but Bob and
    // Ann gives an answer of his own.
    void hostileInput_data() {
        QTest::addColumn<QList<Sent>>("sends");
        QTest::addColumn<QStringList>("kept"); // between Bob's and Ann's "name=answer"
        const QString lf = u"Lf\n"_s + kWelcome + u"\nx"_s;
        const QString cr = u"Cr\r"_s + kHeader;
        QTest::newRow("lone CR in a name")
            << QList<Sent>{{cr, u"pig"_s}} << QStringList{cr + u"=pig"};
        QTest::newRow("lone LF in a name")
            << QList<Sent>{{lf, u"pig"_s}} << QStringList{lf + u"=pig"};
        QTest::newRow("CR LF in a name makes no ESP")
            << QList<Sent>{{u"Crlf\r\nx"_s, u"pig"_s}} << QStringList();
        QTest::newRow("tab in a name")
            << QList<Sent>{{u"Tab\tby"_s, u"pig"_s}} << QStringList{u"Tab\tby=pig"_s};
        QTest::newRow("NUL in a name")
            << QList<Sent>{{u"N"_s + kNul + u"ul"_s, u"pig"_s}} << QStringList{u"N ul=pig"_s};
        QTest::newRow("other controls in a name")
            << QList<Sent>{{u"Bell\a\x1b[2J"_s, u"pig"_s}} << QStringList{u"Bell\a\x1b[2J=pig"_s};
        QTest::newRow("right-to-left override and joiners")
            << QList<Sent>{{u"\u202Eevil Z\u200Dw"_s, u"p\u200Dig"_s}}
            << QStringList{u"?evil Z?w=p?ig"_s};
        QTest::newRow("outside Windows-1252")
            << QList<Sent>{{u"Emoji \U0001F600"_s, u"\u4E2D\u6587"_s}}
            << QStringList{u"Emoji ?=??"_s};
        QTest::newRow("300-character name") << QList<Sent>{{QString(300, u'n'), u"pig"_s}}
                                            << QStringList{QString(300, u'n') + u"=pig"};
        QTest::newRow("lone CR in an answer")
            << QList<Sent>{{u"Val"_s, u"ok\r"_s + kHeader}} << QStringList{u"Val=ok "_s + kHeader};
        QTest::newRow("lone LF in an answer") << QList<Sent>{{u"Val"_s, u"ok\n"_s + kWelcome}}
                                              << QStringList{u"Val=ok "_s + kWelcome};
        QTest::newRow("CR LF in an answer")
            << QList<Sent>{{u"Val"_s, u"a\r\nb"_s}} << QStringList{u"Val=a  b"_s};
        QTest::newRow("tab in an answer")
            << QList<Sent>{{u"Val"_s, u"\tpig\t"_s}} << QStringList{u"Val=\tpig\t"_s};
        QTest::newRow("NUL in an answer")
            << QList<Sent>{{u"Val"_s, u"p"_s + kNul + u"ig"_s}} << QStringList{u"Val=p ig"_s};
        QTest::newRow("20,000-character answer") << QList<Sent>{{u"Val"_s, QString(20000, u'a')}}
                                                 << QStringList{u"Val="_s + QString(20000, u'a')};
        QTest::newRow("the header as an answer")
            << QList<Sent>{{u"Val"_s, kHeader}} << QStringList{u"Val="_s + kHeader};
        QTest::newRow("the welcome line as an answer")
            << QList<Sent>{{u"Val"_s, kWelcome}} << QStringList{u"Val="_s + kWelcome};
        QTest::newRow("the header said in the room")
            << QList<Sent>{{u"Mal"_s, kHeader, false}, {u"Mal"_s, kHost + u": "_s + kHeader, false}}
            << QStringList();
        QTest::newRow("names that differ only in case")
            << QList<Sent>{{u"Eve"_s, u"cat"_s}, {u"EVE"_s, u"eel"_s}} << QStringList{u"Eve=cat"_s};
    }
    void hostileInput() {
        QFETCH(QList<Sent>, sends);
        QFETCH(QStringList, kept);
        AskAndCollect(sends);
        QCOMPARE(Answers(state), QStringList{u"Bob=dog"_s} + kept + QStringList{u"Ann=dog"_s});

        Click("cmdCountDown");
        QStringList scored{u"Bob=2"_s, u"Ann=2"_s};
        for (const QString& entry : kept)
            scored << entry.section(u'=', 0, -2) + u"=1"_s;
        QCOMPARE(Scores(state), scored);
        Click("cmdScoresBtn");
        Click("cmdFinish");
        CheckPosted();

        const QString log = FromWindows1252([this] {
            QFile file(folder->filePath(u"quorvel.log"_s));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        for (const QString& entry : kept)
            QVERIFY(log.contains(entry.section(u'=', 0, -2)));

        CloseProgram();
        OpenProgram();
        RecoverGame();
        QCOMPARE(Scores(state), scored);
        CheckPosted();
    }
};

QTEST_MAIN(tst_E2eHostile)
#include "tst_e2e_hostile.moc"
