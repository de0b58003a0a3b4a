/*
 * Checks the parts under core/ one by one, without a network or a real clock. Wire input is
 * covered first, from splitting bytes into lines and parsing them to cleaning and decoding the
 * text; then come the chat lines and their log, the pacing and retry helpers, nicks and login
 * arguments, the desk that answers plug-in frames, and the command line. Several slots read their
 * rows from a matching _data slot. Time is a variable that the test moves, and the IRC side of the
 * desk is a FakeChat, so results do not depend on timing.
 */
#include "core/Backoff.h"
#include "core/BridgeDesk.h"
#include "core/ChatLines.h"
#include "core/ChatLog.h"
#include "core/HostChat.h"
#include "core/IrcCommandLine.h"
#include "core/IrcLineReader.h"
#include "core/IrcMessage.h"
#include "core/IrcNames.h"
#include "core/IrcText.h"
#include "core/NickChoice.h"
#include "core/SaslPlain.h"
#include "core/TokenBucket.h"

#include <QTest>

using namespace irc;

namespace {

// Says what a test tells it to and records what it was asked to post.
class FakeChat : public HostChat {
public:
    bool inChannel = true;
    // The outcome handed back for a post; a test sets it to Busy or Offline to see which status
    // the desk makes of it.
    Posted answer = Posted::Queued;
    QStringList posted;

    bool InChannel() const override { return inChannel; }
    Posted Say(const QString& text) override {
        // Recorded before the answer is given, so refused posts appear in the list too.
        posted << text;
        return answer;
    }
    Posted Esp(const QString& to, const QString& text) override {
        posted << to + u'|' + text;
        // A target that is no nick is refused whatever answer is set, which lets the desk test see
        // how BadTarget comes out.
        return IsNick(to) ? answer : Posted::BadTarget;
    }
};

QJsonObject Frame(const QString& op, const QJsonObject& fields = {}) {
    // The fields go in first, so "op" and "plugin" would replace fields of the same name.
    QJsonObject frame = fields;
    frame.insert(QStringLiteral("op"), op);
    frame.insert(QStringLiteral("plugin"), QStringLiteral("quorvel"));
    return frame;
}

QJsonObject Communicate(int mode, const QString& target, const QString& line) {
    return Frame(QStringLiteral("communicate"), {{QStringLiteral("mode"), mode},
                                                 {QStringLiteral("target"), target},
                                                 {QStringLiteral("line"), line}});
}

} // namespace

class tst_IrcCore : public QObject {
    Q_OBJECT

private slots:
    void parsesMessages_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QList<QByteArray>>("params");
        QTest::newRow("privmsg") << QByteArray(":Ann!a@h PRIVMSG #quiz :hello there")
                                 << QByteArray("Ann!a@h") << QByteArray("PRIVMSG")
                                 << QList<QByteArray>{"#quiz", "hello there"};
        // The tags up to the first space are dropped and leave no trace in the result.
        QTest::newRow("tags skipped")
            << QByteArray("@time=2024;msgid=x :Ann PRIVMSG Host :dog") << QByteArray("Ann")
            << QByteArray("PRIVMSG") << QList<QByteArray>{"Host", "dog"};
        // The command comes out in upper case, so code that compares it need not care how the
        // sender wrote it. A missing prefix is empty.
        QTest::newRow("no prefix, lower case")
            << QByteArray("ping :irc.test") << QByteArray() << QByteArray("PING")
            << QList<QByteArray>{"irc.test"};
        // Several spaces between words count as one, so no empty parameters appear.
        QTest::newRow("numeric, runs of spaces")
            << QByteArray(":srv  433  *  QuizHost :in use") << QByteArray("srv")
            << QByteArray("433") << QList<QByteArray>{"*", "QuizHost", "in use"};
        // A ":" with nothing after it is still a parameter, here the third one, and must not be
        // lost.
        QTest::newRow("empty trailing") << QByteArray(":srv CAP * ACK :") << QByteArray("srv")
                                        << QByteArray("CAP") << QList<QByteArray>{"*", "ACK", ""};
        // Sixteen words follow the command, but a message has at most 15 parameters, so the last
        // one is "15 16" with its space kept.
        QTest::newRow("fifteenth takes the rest")
            << QByteArray("X 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16") << QByteArray()
            << QByteArray("X") << QList<QByteArray>{"1", "2",  "3",  "4",  "5",  "6",  "7",    "8",
                                                    "9", "10", "11", "12", "13", "14", "15 16"};
    }

    void parsesMessages() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, command);
        QFETCH(QList<QByteArray>, params);
        const std::optional<IrcMessage> message = ParseIrcMessage(line);
        // Checked before the result is dereferenced below, as the parser returns an empty optional
        // for a line it rejects.
        QVERIFY(message);
        QCOMPARE(message->prefix, prefix);
        QCOMPARE(message->command, command);
        QCOMPARE(message->params, params);
    }

    void dropsMalformedMessages_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("prefix only") << QByteArray(":Ann");
        QTest::newRow("empty prefix") << QByteArray(": PRIVMSG x :y");
        QTest::newRow("tags only") << QByteArray("@a=b");
        // A command is either letters or three digits, so the hyphen here and the two digits in
        // the next row are both refused.
        QTest::newRow("bad command") << QByteArray(":Ann PRIV-MSG x");
        QTest::newRow("two digits") << QByteArray(":srv 43 x");
        // The length 14 is given because a plain literal would be cut at the zero byte, and the
        // row would then test a valid line.
        QTest::newRow("byte 0") << QByteArray("PRIVMSG x :a\0b", 14);
        // 11 bytes of command and target plus 500 make 511, one more than the 510 allowed without
        // the line end.
        QTest::newRow("too long") << QByteArray("PRIVMSG x :") + QByteArray(500, 'a');
        // The limit on tags is separate from the one on the message, so a short PING does not make
        // up for them.
        QTest::newRow("tags too long") << QByteArray("@") + QByteArray(8191, 'a') + " PING :x";
    }

    void dropsMalformedMessages() {
        QFETCH(QByteArray, line);
        QVERIFY(!ParseIrcMessage(line));
    }

    void takesTheLongestLinesTheProtocolAllows() {
        // "PRIVMSG x :" is 11 bytes, so the body is exactly 510; with "\r\n" that is the 512 of
        // the protocol.
        const QByteArray body = "PRIVMSG x :" + QByteArray(510 - 11, 'a');
        QVERIFY(ParseIrcMessage(body));
        // "@", 8189 letters and the space make 8191 bytes of tags. They do not count towards the
        // 510 of the body that follows.
        const QByteArray tags = "@" + QByteArray(8189, 'a') + " ";
        QVERIFY(ParseIrcMessage(QByteArray(tags + body)));
    }

    void nickOfPrefix() {
        // The nick ends at the first '!' or '@'. A server's prefix has neither and is returned
        // whole.
        QCOMPARE(ParseIrcMessage(":Ann!a@h JOIN #q")->Nick(), QByteArray("Ann"));
        QCOMPARE(ParseIrcMessage(":Ann@h JOIN #q")->Nick(), QByteArray("Ann"));
        QCOMPARE(ParseIrcMessage(":irc.test NOTICE * :x")->Nick(), QByteArray("irc.test"));
    }

    // An overlong line goes whole, however it arrives, and the lines around it stay.
    void readerDropsOverlongLines() {
        IrcLineReader reader;
        // The x's and the y's of the next call belong to one line with no end yet. The finished
        // PING before them must still come out.
        reader.Append("PING :a\r\n" + QByteArray(IrcLineReader::kMaxLineBytes, 'x'));
        reader.Append(QByteArray(IrcLineReader::kMaxLineBytes, 'y'));
        QCOMPARE(reader.Next(), std::optional<QByteArray>("PING :a"));
        QCOMPARE(reader.Next(), std::nullopt);
        // "zzz" is the tail of the overlong line, so the reader has to remember across calls that
        // it is skipping, or "zzz" would come out as a line. The bare "\n" after "PING :b" shows
        // that a line may end without "\r".
        reader.Append("zzz\r\nPING :b\nPING :c\r\n");
        QCOMPARE(reader.Next(), std::optional<QByteArray>("PING :b"));
        QCOMPARE(reader.Next(), std::optional<QByteArray>("PING :c"));
        QCOMPARE(reader.Next(), std::nullopt);
    }

    void stripsFormatting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("bold italic underline") << QStringLiteral("\x02"
                                                                 "a\x1D"
                                                                 "b\x1F"
                                                                 "c\x0F")
                                               << QStringLiteral("abc");
        QTest::newRow("colour pair") << QStringLiteral("\x03"
                                                       "04,12dog")
                                     << QStringLiteral("dog");
        // A colour number has at most two digits, so "12" goes and "34" is text.
        QTest::newRow("colour, digits kept after two") << QStringLiteral("\x03"
                                                                         "1234")
                                                       << QStringLiteral("34");
        // The comma counts as part of the code only between two numbers. Without a first number it
        // is text, and so is the 5.
        QTest::newRow("bare colour keeps comma")
            << QStringLiteral("\x03,5") << QStringLiteral(",5");
        // The 4 is the colour, but no digit follows the comma, so the comma stays.
        QTest::newRow("colour, comma without digit") << QStringLiteral("\x03"
                                                                       "4,x")
                                                     << QStringLiteral(",x");
        // A hex colour takes six digits in either case, with a second six after a comma.
        QTest::newRow("hex colour") << QStringLiteral("\x04"
                                                      "ff00FF,000000cat")
                                    << QStringLiteral("cat");
        QTest::newRow("reverse, strike, mono") << QStringLiteral("\x16"
                                                                 "a\x1E"
                                                                 "b\x11"
                                                                 "c")
                                               << QStringLiteral("abc");
        // Tab, bell and delete vanish without leaving a space.
        QTest::newRow("other controls") << QStringLiteral("a\tb\x07"
                                                          "c\x7F")
                                        << QStringLiteral("abc");
        // The character is added by hand so that the zero becomes part of the string. Unlike the
        // other controls it leaves a space, which keeps the words apart.
        QTest::newRow("NUL becomes a space")
            << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << QStringLiteral("a b");
        // The code is the last character, so looking for its digits must stop at the end of the
        // text.
        QTest::newRow("colour at the end") << QStringLiteral("pig\x03") << QStringLiteral("pig");
    }

    void stripsFormatting() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(StripFormatting(text), plain);
    }

    void decodesUtf8ElseWindows1252() {
        QCOMPARE(DecodeIrcText("na\xC3\xAFve \xE2\x82\xAC"), QStringLiteral("na\u00EFve \u20AC"));
        // One invalid sequence makes the whole text Windows-1252. Byte 0x81 has no character there
        // and is kept as U+0081.
        QCOMPARE(DecodeIrcText("na\xEFve \x80\x81"), QStringLiteral("na\u00EFve \u20AC\u0081"));
        // Cut in the middle of a character is no UTF-8.
        QCOMPARE(DecodeIrcText("\xC3"), QStringLiteral("\u00C3"));
    }

    void splitsBetweenCharacters() {
        const QString text = QStringLiteral("ab\u00E9\U0001F600c\r\nd");
        // With 3 bytes a piece, "ab" has no room for the two bytes of the next letter, and that
        // piece has none for the emoji. The emoji takes 4 bytes and goes out whole, over the
        // limit, as it cannot be divided. The line break becomes one space, which gives "c d".
        const QList<QByteArray> pieces = SplitForSending(text, 3);
        QCOMPARE(pieces, (QList<QByteArray>{"ab", "\xC3\xA9", "\xF0\x9F\x98\x80", "c d"}));
        // Empty text still gives one piece, an empty one, so there is a line to send.
        QCOMPARE(SplitForSending(QString(), 10), QList<QByteArray>{QByteArray()});
    }

    void writesChatLines() {
        QCOMPARE(SaidLine(QStringLiteral("Ann"), QStringLiteral("hi")), QStringLiteral("Ann: hi"));
        QCOMPARE(EspFromLine(QStringLiteral("Ann"), QStringLiteral("dog")),
                 QStringLiteral("ESP from Ann: dog"));
        QCOMPARE(EspToLine(QStringLiteral("Ann"), QStringLiteral("ok")),
                 QStringLiteral("ESP to Ann: ok"));
        QCOMPARE(ActionLine(QStringLiteral("Ann"), QStringLiteral("waves")),
                 QStringLiteral("Ann waves"));
        // Without the "* " this action would read exactly like the line EspFromLine makes for Bob.
        QCOMPARE(ActionLine(QStringLiteral("ESP"), QStringLiteral("from Bob: cat")),
                 QStringLiteral("* ESP from Bob: cat"));
        // Runs of spaces inside an event shrink to one, so text quoted from a player loses the
        // double spaces shown here.
        QCOMPARE(EventLine(QStringLiteral("Ann left (+++  Question Number 2  +++)")),
                 QStringLiteral("*** Ann left (+++ Question Number 2 +++)"));
        QCOMPARE(
            EventLine(QStringLiteral("Notice from Ann: ****   Welcome to Bexmoor Quorvel   ****")),
            QStringLiteral("*** Notice from Ann: **** Welcome to Bexmoor Quorvel ****"));
    }

    void chatLogDropsTheOldestLinesFirst() {
        // The limit is in bytes, with the "\r\n" of each line counted: "aaa" takes 5 and "bb"
        // takes 4, so both fit in 10.
        ChatLog log(10);
        log.Show(QStringLiteral("aaa"));
        log.Show(QStringLiteral("bb"));
        QCOMPARE(log.ChatText(), QStringLiteral("aaa\r\nbb\r\n"));
        // Three more bytes would make 12, so "aaa" goes and 4 + 3 = 7 remain.
        log.Show(QStringLiteral("c"));
        QCOMPARE(log.ChatText(), QStringLiteral("bb\r\nc\r\n"));
        QCOMPARE(log.Bytes(), 7);
        // Four letters of two bytes each and the line end make exactly 10. That fits, but just
        // when both older lines are gone. Counting characters would give 6 and keep "c".
        log.Show(QStringLiteral("\u00E9\u00E9\u00E9\u00E9"));
        QCOMPARE(log.ChatText(), QStringLiteral("\u00E9\u00E9\u00E9\u00E9\r\n"));
        // At 22 bytes the line is over the limit by itself, so it is dropped along with everything
        // before it.
        log.Show(QString(20, u'x'));
        QCOMPARE(log.ChatText(), QString());
    }

    void bucketGivesABurstThenOneLinePerInterval() {
        qint64 now = 1000;
        // The bucket reads the time through this function, so changing now moves its clock without
        // waiting.
        TokenBucket bucket(3, 100, [&] { return now; });
        for (int i = 0; i < 3; ++i)
            QVERIFY(bucket.TryTake());
        QVERIFY(!bucket.TryTake());
        QCOMPARE(bucket.MsUntilToken(), 100);
        now += 60;
        // Of the 100 ms interval 60 have passed, so 40 remain, and no part of a token can be taken
        // early.
        QCOMPARE(bucket.MsUntilToken(), 40);
        QVERIFY(!bucket.TryTake());
        now += 40;
        QVERIFY(bucket.TryTake());
        QVERIFY(!bucket.TryTake());
        // A long quiet spell refills the burst and no more.
        now += 10000;
        for (int i = 0; i < 3; ++i)
            QVERIFY(bucket.TryTake());
        QVERIFY(!bucket.TryTake());
    }

    void bucketKeepsTheRestOfAnInterval() {
        qint64 now = 0;
        TokenBucket bucket(2, 100, [&] { return now; });
        QVERIFY(bucket.TryTake());
        QVERIFY(bucket.TryTake());
        // The token of 100 ms can be taken at 150, and the 50 ms beyond it count towards the next
        // one at 200. Starting a new interval at the moment of taking would give 100 here and slow
        // the flow down.
        now = 150;
        QVERIFY(bucket.TryTake());
        QVERIFY(!bucket.TryTake());
        QCOMPARE(bucket.MsUntilToken(), 50);
    }

    void backoffDoublesUpToItsLimit() {
        Backoff backoff(1000, 60000);
        QList<int> waits;
        for (int i = 0; i < 8; ++i)
            waits << backoff.Next();
        // Doubling 32000 would give 64000, so the limit of 60000 is used instead and then
        // repeated.
        QCOMPARE(waits, (QList<int>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
        // After a reset the waits start again from the first value.
        backoff.Reset();
        QCOMPARE(backoff.Next(), 1000);
    }

    void nickGetsASuffix() {
        NickChoice nicks(QStringLiteral("QuizHost"));
        QCOMPARE(nicks.Current(), QStringLiteral("QuizHost"));
        // The first retry adds "_", the second "_2".
        QVERIFY(nicks.TryNext(false));
        QCOMPARE(nicks.Current(), QStringLiteral("QuizHost_"));
        QVERIFY(nicks.TryNext(false));
        QCOMPARE(nicks.Current(), QStringLiteral("QuizHost_2"));
        // With true the base gives up its last letter and the suffix stays, so the nick gets
        // shorter: "QuizHost_2" becomes "QuizHos_2".
        QVERIFY(nicks.TryNext(true));
        QCOMPARE(nicks.Current(), QStringLiteral("QuizHos_2"));
        // Going back restores the full base, including the letter that was cut.
        nicks.Reset();
        QCOMPARE(nicks.Current(), QStringLiteral("QuizHost"));
        NickChoice shortNick(QStringLiteral("Q"));
        QVERIFY(shortNick.TryNext(false));
        // A base of one letter has nothing left to give up, so there is no next nick and the
        // caller is told so.
        QVERIFY(!shortNick.TryNext(true));
    }

    void saslPlainArguments() {
        // The account stands twice, once as the identity to act for and once as the one logging
        // in, with zero bytes between the parts. The length 12 is given because the literal has
        // those zeros inside.
        QCOMPARE(SaslPlainArguments(QStringLiteral("host"), QStringLiteral("pw")),
                 QList<QByteArray>{QByteArray("host\0host\0pw", 12).toBase64()});
        // 300 bytes make 400 characters of Base64: a full piece, then "+".
        const QList<QByteArray> full = SaslPlainArguments(QStringLiteral("a"), QString(296, u'p'));
        QCOMPARE(full.size(), 2);
        QCOMPARE(full[0].size(), 400);
        // A piece of exactly 400 characters tells the server that more follows, so a lone "+" has
        // to mark the end.
        QCOMPARE(full[1], QByteArray("+"));
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nick");
        QTest::addColumn<bool>("channel");
        QTest::newRow("nick") << QStringLiteral("Ann_[1]") << true << false;
        QTest::newRow("channel") << QStringLiteral("#quiz") << false << true;
        QTest::newRow("space") << QStringLiteral("Ann Bob") << false << false;
        // Such a name put into a JOIN would end the line and send QUIT as a command of its own.
        QTest::newRow("line break") << QStringLiteral("#a\r\nQUIT") << false << false;
        // IRC uses the comma to list several channels, so this would join two of them.
        QTest::newRow("comma") << QStringLiteral("#a,#b") << false << false;
        // A colon is refused in a nick, which also keeps "Ann:" clear as the start of a chat line.
        QTest::newRow("colon") << QStringLiteral("Ann:x") << false << false;
        QTest::newRow("bare hash") << QStringLiteral("#") << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("long") << QString(65, u'a') << false << false;
    }

    void names() {
        QFETCH(QString, name);
        QFETCH(bool, nick);
        QFETCH(bool, channel);
        // Both checks run on the same name, so a row also shows that a nick is no channel and a
        // channel is no nick.
        QCOMPARE(IsNick(name), nick);
        QCOMPARE(IsChannelName(name), channel);
    }

    void deskServesThePlugin() {
        FakeChat chat;
        BridgeDesk desk(chat);
        // What the desk knows about one plug-in, such as the greeting, is kept here and passed in
        // with each frame.
        PluginConnection connection;
        QCOMPARE(desk.Handle(connection, Frame(QStringLiteral("hello"))).status,
                 QStringLiteral("0"));
        QVERIFY(connection.greeted);
        // A greeting is not a registration, so the post is turned away with "10" and does not
        // reach the chat.
        QCOMPARE(desk.Handle(connection, Communicate(0, QStringLiteral(" "), QStringLiteral("hi")))
                     .status,
                 QStringLiteral("10"));
        QCOMPARE(desk.Handle(connection, Frame(QStringLiteral("register"))).status,
                 QStringLiteral("0"));
        QCOMPARE(desk.Handle(connection, Communicate(0, QStringLiteral(" "), QStringLiteral("hi")))
                     .status,
                 QStringLiteral("0"));
        QCOMPARE(
            desk.Handle(connection, Communicate(2, QStringLiteral("Ann"), QStringLiteral("ok")))
                .status,
            QStringLiteral("0"));
        QCOMPARE(desk.Handle(connection, Communicate(2, QString(), QStringLiteral("x"))).status,
                 QStringLiteral("-1"));
        QCOMPARE(desk.Handle(connection, Communicate(2, QStringLiteral("a b"), QStringLiteral("x")))
                     .status,
                 QStringLiteral("-1"));
        // Mode 1 is not served, and the desk refuses it before the chat is asked.
        QCOMPARE(desk.Handle(connection, Communicate(1, QString(), QStringLiteral("x"))).status,
                 QStringLiteral("-1"));
        // The list shows how far the refused posts got. "a b" reached the chat and was refused
        // there, while the empty target and mode 1 were stopped by the desk and left no entry.
        QCOMPARE(chat.posted, (QStringList{QStringLiteral("hi"), QStringLiteral("Ann|ok"),
                                           QStringLiteral("a b|x")}));
        const BridgeReply text = desk.Handle(connection, Frame(QStringLiteral("getalltext")));
        QCOMPARE(text.status, QStringLiteral("0"));
        // The flag tells the sender of the reply to add the chat text, as the desk has no log of
        // its own here.
        QVERIFY(text.withText);
        QCOMPARE(desk.Handle(connection, Frame(QStringLiteral("dance"))).status,
                 QStringLiteral("-1"));
        // A frame without an "op" is answered like an unknown one, not ignored, so the plug-in
        // gets a reply.
        QCOMPARE(desk.Handle(connection, QJsonObject()).status, QStringLiteral("-1"));
        QCOMPARE(desk.Handle(connection, Frame(QStringLiteral("unregister"))).status,
                 QStringLiteral("0"));
        // Unregistering takes the connection back to the state in which requests get "10".
        QCOMPARE(desk.Handle(connection, Frame(QStringLiteral("getalltext"))).status,
                 QStringLiteral("10"));
    }

    void deskAnswersBusyAndOffline() {
        FakeChat chat;
        BridgeDesk desk(chat);
        PluginConnection connection;
        desk.Handle(connection, Frame(QStringLiteral("register")));
        chat.answer = HostChat::Posted::Busy;
        // A full queue has its own status, "6", which tells the plug-in apart from the "-1" of a
        // lost connection that a later try may work.
        QCOMPARE(desk.Handle(connection, Communicate(0, QString(), QStringLiteral("hi"))).status,
                 QStringLiteral("6"));
        chat.answer = HostChat::Posted::Offline;
        // Posting is refused through the answer, but getalltext posts nothing and goes by
        // InChannel, so both are set for being offline.
        chat.inChannel = false;
        QCOMPARE(desk.Handle(connection, Communicate(0, QString(), QStringLiteral("hi"))).status,
                 QStringLiteral("-1"));
        const BridgeReply text = desk.Handle(connection, Frame(QStringLiteral("getalltext")));
        QCOMPARE(text.status, QStringLiteral("-1"));
        // The flag must be off along with the status, or old chat text would be sent as if it were
        // current.
        QVERIFY(!text.withText);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        // A complete set of required options. Rows that add to it have one thing wrong, so the
        // expected error can have no other cause.
        const QStringList good{QStringLiteral("--server"),  QStringLiteral("irc.example.org"),
                               QStringLiteral("--nick"),    QStringLiteral("QuizHost"),
                               QStringLiteral("--channel"), QStringLiteral("#quiz")};
        QTest::newRow("good") << good << QString() << QString();
        // The password is handed to Parse apart from the arguments, and an option for it counts as
        // unknown.
        QTest::newRow("no password option")
            << good + QStringList{QStringLiteral("--password"), QStringLiteral("x")} << QString()
            << QStringLiteral("Unknown option 'password'.");
        // The password is sent to the server within a line, so a line break in it would start a
        // second command.
        QTest::newRow("password of two lines")
            << good << QStringLiteral("a\r\nQUIT")
            << QStringLiteral("QUORVEL_IRC_PASSWORD must be one line.");
        // The good set has no password, and a SASL login cannot be made without one.
        QTest::newRow("sasl without password")
            << good + QStringList{QStringLiteral("--sasl-account"), QStringLiteral("host")}
            << QString()
            << QStringLiteral("--sasl-account needs the password in QUORVEL_IRC_PASSWORD.");
        QTest::newRow("channel without hash")
            << QStringList{QStringLiteral("--server"),  QStringLiteral("s"),
                           QStringLiteral("--nick"),    QStringLiteral("N"),
                           QStringLiteral("--channel"), QStringLiteral("quiz")}
            << QString() << QStringLiteral("--channel needs a channel name such as '#quiz'.");
        // 70000 is above 65535, the highest port number.
        QTest::newRow("bad port") << good + QStringList{QStringLiteral("--port"),
                                                        QStringLiteral("70000")}
                                  << QString()
                                  << QStringLiteral("--port needs a number from 1 to 65535.");
        // With a burst of 0 no line could be sent, so 1 is the least.
        QTest::newRow("no burst") << good +
                                         QStringList{QStringLiteral("--burst"), QStringLiteral("0")}
                                  << QString()
                                  << QStringLiteral("--burst needs a number of 1 or more.");
        // The first wait is 500 and the longest is 100, which leaves no range to double in.
        QTest::newRow("backoff backwards")
            << good + QStringList{QStringLiteral("--reconnect-ms"), QStringLiteral("500:100")}
            << QString()
            << QStringLiteral("--reconnect-ms needs FIRST:MAX with 1 <= FIRST <= MAX.");
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, password);
        QFETCH(QString, error);
        IrcCommandLine commandLine;
        const bool parsed =
            commandLine.Parse(QStringList{QStringLiteral("quorvel-irc")} + arguments, password);
        QCOMPARE(commandLine.Error(), error);
        // The result and the error text must agree: parsing succeeds exactly when there is no
        // error to show.
        QCOMPARE(parsed, error.isEmpty());
    }

    void commandLineDefaults() {
        IrcCommandLine commandLine;
        QVERIFY(
            commandLine.Parse({QStringLiteral("quorvel-irc"), QStringLiteral("--server"),
                               QStringLiteral("s"), QStringLiteral("--nick"), QStringLiteral("N"),
                               QStringLiteral("--channel"), QStringLiteral("#q")},
                              QStringLiteral("pw")));
        const IrcOptions& options = commandLine.Options();
        // 6697 goes with TLS, which is on unless it is turned off.
        QCOMPARE(options.login.port, 6697);
        QVERIFY(options.login.tls);
        QCOMPARE(options.login.password, QStringLiteral("pw"));
        QCOMPARE(options.maxTextMb, 16);
        QCOMPARE(options.timings.burst, 5);
        QCOMPARE(options.timings.lineMs, 1000);
        QCOMPARE(options.timings.reconnectFirstMs, 1000);
        QCOMPARE(options.timings.reconnectMaxMs, 60000);
        IrcCommandLine plain;
        QVERIFY(plain.Parse({QStringLiteral("quorvel-irc"), QStringLiteral("--server"),
                             QStringLiteral("s"), QStringLiteral("--nick"), QStringLiteral("N"),
                             QStringLiteral("--channel"), QStringLiteral("#q"),
                             QStringLiteral("--no-tls")},
                            QString()));
        // No port is given here either, so turning TLS off moves the default to 6667.
        QCOMPARE(plain.Options().login.port, 6667);
        QVERIFY(!plain.Options().login.tls);
    }
};

// Supplies main and runs the private slots in the order they are declared, once per row where
// there is a _data slot.
QTEST_MAIN(tst_IrcCore)
#include "tst_irc_core.moc"
