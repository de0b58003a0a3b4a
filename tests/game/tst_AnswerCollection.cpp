/*
 * Follows players' answers from raw chat text to the player table and the list shown from it. A
 * reading is first placed behind the current question's marker; the collection then takes lines
 * from the reader, and the ESP lines among them become answers in the GameState under the rules of
 * its answer mode. New senders and removed answers are reported through hooks. The reader keeps
 * its position between calls, so it has to be started before each collection. Smaller tests check
 * line splitting, ESP parsing, marker search and the acceptance rules on their own.
 */
#include "game/model/GameState.h"
#include "game/rules/AcceptAnswer.h"
#include "game/rules/AnswerCollection.h"
#include "game/rules/ChatLineReader.h"
#include "game/rules/EspLine.h"
#include "game/rules/PlayerList.h"

#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Has to carry the same number as the questionNumber set in StateInMode; with another one the
// chats below would count as having no marker.
const QString kMarker3 = u"+++  Question Number 3  +++"_s;
const QString kNbsp = u"\u00A0"_s;

// The host starts out unknown, which is why a bare marker line, with no name in front, counts in
// the tests that keep this state. Tests about the host's own line set hostName afterwards.
std::unique_ptr<GameState> StateInMode(int mode) {
    auto state = std::make_unique<GameState>();
    state->answerMode = qint16(mode);
    state->questionNumber = 3;
    state->hostName = UnknownHostName();
    return state;
}

// "name=answer" for every player, in table order.
QStringList Table(const GameState& state) {
    QStringList entries;
    // Players are numbered from 1 up to and including playerCount; slot 0 holds nobody.
    for (int p = 1; p <= state.playerCount; ++p)
        entries.append(state.players[p].name + u'=' + state.players[p].answer);
    return entries;
}

// Overwrites names from slot 1 on and leaves playerCount at count, so count may be at most
// kMaxPlayers. Answers stay as they were, which is empty in a fresh state.
void AddPlayers(GameState& state, int count) {
    for (int p = 1; p <= count; ++p) {
        state.players[p].name = u"Player "_s + QString::number(p);
        state.playerCount = qint16(p);
    }
}

QString Esp(const QString& name, const QString& text) {
    return u"ESP from "_s + name + u": "_s + text;
}

// Puts CRLF between the lines but none behind the last, so the last line of these chats is ended
// by the end of the text.
QString Lines(const QStringList& lines) {
    return lines.join(u"\r\n"_s);
}

struct Collected {
    QStringList notices;
    int playerCountShown = 0;
    bool tableFull = false;
};

// The hooks hold a reference to the local result, so they may be called only while this function
// runs. The first hook records whom a removal notice went to, the second counts the requests to
// show the number of players.
Collected Collect(GameState& state, ChatLineReader& reader) {
    Collected collected;
    const CollectionHooks hooks{
        [&collected](const QString& name) { collected.notices.append(name); },
        [&collected] { ++collected.playerCountShown; }};
    // Has to come before CollectAnswers, which reads on from wherever the reader stands.
    BeginAnswerReading(reader, state.chatText, state.questionNumber, KnownHostName(state.hostName));
    collected.tableFull = CollectAnswers(state, reader, hooks).tableFull;
    return collected;
}

Collected Collect(GameState& state) {
    ChatLineReader reader;
    return Collect(state, reader);
}

} // namespace

// Qt Test runs each private slot as a test, and one whose name ends in _data supplies the rows for
// its namesake. QFETCH looks columns up by name, so a renamed column needs the same change in the
// test.
class TestAnswerCollection : public QObject {
    Q_OBJECT

private slots:
    void espLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isAnswer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::newRow("colon and space") << u"ESP from Bob: dog"_s << true << u"Bob"_s << u"dog"_s;
        // The character behind the colon is dropped without being looked at, so without a space
        // the answer loses its first letter.
        QTest::newRow("colon alone skips a character")
            << u"ESP from Bob:dog"_s << true << u"Bob"_s << u"og"_s;
        QTest::newRow("spaces trimmed")
            << u"ESP from  Mary Ann  :   big dog  "_s << true << u"Mary Ann"_s << u"big dog"_s;
        // The one space behind the colon is skipped and trimming then removes spaces only, so tabs
        // on both ends survive.
        QTest::newRow("tabs are kept")
            << u"ESP from Bob: \tdog\t"_s << true << u"Bob"_s << u"\tdog\t"_s;
        // The character after "ESP from" is not checked either. Here it is the colon at index 8,
        // and the search for the colon that ends the name begins behind it.
        QTest::newRow("a colon as the separator")
            << u"ESP from:Bob: dog"_s << true << u"Bob"_s << u"dog"_s;
        QTest::newRow("first colon parts")
            << u"ESP from Bob: 3:15"_s << true << u"Bob"_s << u"3:15"_s;
        QTest::newRow("nothing sent") << u"ESP from Bob:"_s << true << u"Bob"_s << QString();
        QTest::newRow("no colon is skipped")
            << u"ESP from Bob dog"_s << false << QString() << QString();
        QTest::newRow("too short") << u"ESP from"_s << false << QString() << QString();
        QTest::newRow("case matters") << u"esp from Bob: dog"_s << false << QString() << QString();
        QTest::newRow("room chat") << u"Bob: ESP from Ann: x"_s << false << QString() << QString();
    }
    void espLine() {
        QFETCH(QString, line);
        QFETCH(bool, isAnswer);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        const std::optional<EspAnswer> esp = ParseEspLine(line);
        QCOMPARE(esp.has_value(), isAnswer);
        // An empty optional must not be dereferenced, so the parts are compared only for rows that
        // are answers.
        if (isAnswer) {
            QCOMPARE(esp->name, name);
            QCOMPARE(esp->answer, answer);
        }
    }

    void lineReader() {
        ChatLineReader reader;
        // The second argument is a zero-based offset: starting at 1 skips the x. Only CRLF ends a
        // line, so the lone line feed stays inside "sec\nond".
        reader.Begin(u"xfirst\r\nsec\nond\r\n\r\nlast"_s, 1);
        QCOMPARE(reader.Next(), u"first"_s);
        QCOMPARE(reader.Next(), u"sec\nond"_s);
        // An empty line and the end of the text both come back as an empty string, and asking
        // again past the end stays harmless. A caller that stops at an empty string therefore also
        // stops at a blank line within the chat.
        QCOMPARE(reader.Next(), QString());
        QCOMPARE(reader.Next(), u"last"_s);
        QCOMPARE(reader.Next(), QString());
        QCOMPARE(reader.Next(), QString());
    }

    // Each line's first colon, found in the search for its end: not one of
    // the next line, and one behind a CR without its LF.
    void lineReaderNotesTheColon() {
        ChatLineReader reader;
        // Colons are counted from the start of their own line. The third line has a lone CR inside
        // it and begins with a colon, giving 0; the colon at 27 in the last line lies beyond the
        // first sixteen units.
        reader.Begin(u"ab: c:\r\nno colon\r\n:x\ry:z\r\nESP from a long sender name: here"_s);
        const QList<qsizetype> colons{2, -1, 0, 27};
        for (const qsizetype colon : colons) {
            // Colon() speaks of the line last returned by Next(), so Next() is called for its
            // effect alone.
            reader.Next();
            QCOMPARE(reader.Colon(), colon);
        }
    }

    // Wherever the colon and the line's end stand in the search's steps of
    // sixteen units, and with or without a colon.
    void lineReaderNotesTheColonAnywhere() {
        // Lengths up to 40 cover two full steps of sixteen and a partial third. A colon of -1
        // stands for a line without one, the only case tried at length 0.
        for (int length = 0; length <= 40; ++length) {
            for (int colon = -1; colon < length; ++colon) {
                QString line(length, u'x');
                if (colon >= 0)
                    line[colon] = u':';
                ChatLineReader reader;
                reader.Begin(line + u"\r\nnext: line:"_s);
                QCOMPARE(reader.Next(), line);
                QCOMPARE(reader.Colon(), colon);
                QCOMPARE(reader.Next(), u"next: line:"_s);
                // The second line has its first colon at 4 whatever came before, so a position
                // kept from the previous line, or one counted from the start of the text, would
                // show here.
                QCOMPARE(reader.Colon(), 4);
            }
        }
    }

    // Which answers a press takes depends on where the marker stands.
    void answersBehindMarker_data() {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("after the marker only")
            << Lines({Esp(u"Old"_s, u"x"_s), kMarker3, Esp(u"Ann"_s, u"dog"_s)})
            << QStringList{u"Ann=dog"_s};
        // The Old answer stands between two markers. It would enter the table if the search
        // stopped at the first marker instead of taking the last.
        QTest::newRow("last of several markers")
            << Lines({kMarker3, Esp(u"Old"_s, u"x"_s), kMarker3, Esp(u"Ann"_s, u"dog"_s)})
            << QStringList{u"Ann=dog"_s};
        // The reading starts at offset 1, as it does with no marker at all. The rest of the marker
        // line is no ESP line and is skipped, so Ann is still collected.
        QTest::newRow("marker at the first character is not found")
            << Lines({kMarker3, Esp(u"Ann"_s, u"dog"_s)}) << QStringList{u"Ann=dog"_s};
        QTest::newRow("marker of another question")
            << Lines({u"+++  Question Number 2  +++"_s, Esp(u"Ann"_s, u"dog"_s)})
            << QStringList{u"Ann=dog"_s};
        // From offset 1 the first line reads "SP from Ann: dog", which is no ESP line, so Ann is
        // lost. Chats elsewhere begin with a line of "x" to keep the marker off the first
        // character.
        QTest::newRow("no marker: all but the first character")
            << Lines({Esp(u"Ann"_s, u"dog"_s), Esp(u"Bob"_s, u"cat"_s)})
            << QStringList{u"Bob=cat"_s};
        QTest::newRow("marker of question 30 is not that of 3")
            << Lines({Esp(u"Ann"_s, u"x"_s), u"+++  Question Number 30  +++"_s,
                      Esp(u"Bob"_s, u"cat"_s)})
            << QStringList{u"Bob=cat"_s};
        // The blank line looks like the end of the text to the reader's caller, so Bob's answer
        // behind it is not collected.
        QTest::newRow("an empty line ends the reading")
            << Lines({kMarker3, Esp(u"Ann"_s, u"dog"_s), QString(), Esp(u"Bob"_s, u"cat"_s)})
            << QStringList{u"Ann=dog"_s};
        QTest::newRow("other lines are skipped")
            << Lines({u"x"_s, kMarker3, u"Ann: hello"_s, u"ESP from Cid no colon"_s,
                      Esp(u"Bob"_s, u"cat"_s)})
            << QStringList{u"Bob=cat"_s};
        QTest::newRow("empty chat") << QString() << QStringList();
    }
    void answersBehindMarker() {
        QFETCH(QString, chat);
        QFETCH(QStringList, table);
        const auto state = StateInMode(int(AnswerMode::Last));
        state->chatText = chat;
        Collect(*state);
        QCOMPARE(Table(*state), table);
    }

    // The search from the end looks at eight places at a time: the last
    // marker is found wherever it stands, among texts that begin and end
    // as it does.
    void theLastMarkerIsFoundWhereverItStands() {
        const QString host = u"Quiz Master"_s;
        const QString posted = host + u": "_s + kMarker3;
        // Beyond the 32 places that the search passes over at a time.
        for (int before = 0; before <= 40; ++before) {
            for (int after = 0; after <= 40; ++after) {
                // The runs of plus signs and the marker of question 4 offer many partial matches
                // on both sides of the real one. The later marker differs from it only in the
                // number.
                const QString chat = QString(before, u'+') + u"\r\n"_s + posted + u"\r\n"_s + host +
                                     u": +++  Question Number 4  +++\r\n"_s + QString(after, u'+') +
                                     u" +"_s;
                // Counts the leading plus signs, the CRLF, the host's name and the colon with its
                // space. With no plus signs that is 0 + 2 + 11 + 2 = 15, and the expected start is
                // 16: one past the marker's first character, not past its end.
                const qsizetype marker = before + 2 + host.size() + 2;
                QCOMPARE(AnswersStart(chat, kMarker3, QStringView(host)), marker + 1);
            }
        }
        QCOMPARE(AnswersStart(kMarker3, kMarker3, std::nullopt), 1);
        // A text shorter than the marker gives the same start as one without a marker.
        QCOMPARE(AnswersStart(u"++"_s, kMarker3, std::nullopt), 1);
    }

    // Players can send the marker too; only the host's own line of it counts.
    void onlyTheHostsMarkerCounts_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QStringList>("table");
        const QString host = u"Quiz Master"_s;
        const QString posted = host + u": "_s + kMarker3;
        QTest::newRow("the host's line")
            << host << Lines({Esp(u"Old"_s, u"x"_s), posted, Esp(u"Ann"_s, u"dog"_s)})
            << QStringList{u"Ann=dog"_s};
        // Bob answers between the host's marker and the later copy. If the copy counted, the
        // reading would begin behind it and Bob would be missing; the following rows with a known
        // host rely on the same sign.
        QTest::newRow("an ESP holding it is an answer")
            << host
            << Lines({posted, Esp(u"Bob"_s, u"dog"_s), Esp(u"Mal"_s, kMarker3),
                      Esp(u"Ann"_s, u"cat"_s)})
            << QStringList{u"Bob=dog"_s, u"Mal="_s + kMarker3, u"Ann=cat"_s};
        QTest::newRow("a room line holding it is chatter")
            << host << Lines({posted, Esp(u"Bob"_s, u"dog"_s), u"Mal: "_s + kMarker3})
            << QStringList{u"Bob=dog"_s};
        // The host's name is compared with case, unlike the players' names in AcceptAnswer.
        QTest::newRow("the host's name in another case")
            << host << Lines({posted, Esp(u"Bob"_s, u"dog"_s), u"quiz master: "_s + kMarker3})
            << QStringList{u"Bob=dog"_s};
        // The marker has to end its line; a trailing " x" is enough to disqualify it.
        QTest::newRow("more behind it on the line")
            << host << Lines({posted, Esp(u"Bob"_s, u"dog"_s), posted + u" x"_s})
            << QStringList{u"Bob=dog"_s};
        // The text behind the line feed looks just like the host's line, but a line begins only at
        // the start of the text or behind a CRLF. The whole piece stays Mal's answer.
        QTest::newRow("behind a lone line feed in an ESP")
            << host << Lines({posted, Esp(u"Bob"_s, u"dog"_s), Esp(u"Mal"_s, u"x\n"_s + posted)})
            << QStringList{u"Bob=dog"_s, u"Mal=x\n"_s + posted};
        QTest::newRow("behind a lone line feed in a name")
            << host << Lines({posted, Esp(u"Bob"_s, u"dog"_s), Esp(u"x\n"_s + host, kMarker3)})
            << QStringList{u"Bob=dog"_s, u"x\n"_s + host + u'=' + kMarker3};
        QTest::newRow("unknown host: any room line")
            << UnknownHostName()
            << Lines({Esp(u"Old"_s, u"x"_s), u"Mal: "_s + kMarker3, Esp(u"Ann"_s, u"dog"_s)})
            << QStringList{u"Ann=dog"_s};
        // With no host name to compare, lines starting with "ESP from" or "ESP to" still have to
        // be told from room lines, or Bob's answer would be lost. The "ESP to" line is no answer
        // either.
        QTest::newRow("unknown host: never an ESP")
            << UnknownHostName()
            << Lines({posted, Esp(u"Bob"_s, u"dog"_s), Esp(u"Mal"_s, kMarker3),
                      u"ESP to Mal: "_s + kMarker3})
            << QStringList{u"Bob=dog"_s, u"Mal="_s + kMarker3};
    }
    void onlyTheHostsMarkerCounts() {
        QFETCH(QString, host);
        QFETCH(QString, chat);
        QFETCH(QStringList, table);
        const auto state = StateInMode(int(AnswerMode::Last));
        state->hostName = host;
        state->chatText = chat;
        Collect(*state);
        QCOMPARE(Table(*state), table);
    }

    // Mode 1 keeps a player's first answer, 2 takes the last, and 3 takes the last among those
    // that begin with an equal sign. A removed answer empties the player's entry in all three.
    void acceptAnswer_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("esps"); // "name|answer"
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("notices");
        const QStringList none;
        QTest::newRow("first keeps the first")
            << 1 << none << QStringList{u"Bob|dog"_s, u"Bob|cat"_s} << QStringList{u"Bob=dog"_s}
            << none;
        // An empty answer adds the player but does not count as the first one, so a later answer
        // can still fill it.
        QTest::newRow("first fills an empty answer")
            << 1 << none << QStringList{u"Bob|"_s, u"Bob|cat"_s} << QStringList{u"Bob=cat"_s}
            << none;
        // Only mode 3 strips the sign. Of the two in the expected text, one is the separator
        // written by Table and the other belongs to the answer.
        QTest::newRow("first keeps the equal sign")
            << 1 << none << QStringList{u"Bob|=cat"_s} << QStringList{u"Bob==cat"_s} << none;
        QTest::newRow("last takes the last") << 2 << none << QStringList{u"Bob|dog"_s, u"Bob|cat"_s}
                                             << QStringList{u"Bob=cat"_s} << none;
        // An empty answer replaces "dog" here, and nobody is told: with removedAnswerCount at 0,
        // the blank slots of removedAnswers must not match it.
        QTest::newRow("last: an empty later answer empties")
            << 2 << none << QStringList{u"Bob|dog"_s, u"Bob|"_s} << QStringList{u"Bob="_s} << none;
        QTest::newRow("same player in another case keeps the first form")
            << 2 << none << QStringList{u"Bob|dog"_s, u"BOB|cat"_s} << QStringList{u"Bob=cat"_s}
            << none;
        // The lengths go 23, 8, 13, 19 and 5, so characters left over from a longer answer would
        // show in the final one.
        QTest::newRow("last: longer and shorter answers in the same storage")
            << 2 << none
            << QStringList{u"Bob|an answer of many words"_s, u"Bob|new york"_s,
                           u"Bob|the big apple"_s, u"Bob|a town in the north"_s, u"Bob|a cat"_s}
            << QStringList{u"Bob=a cat"_s} << none;
        QTest::newRow("last: a long answer after a short one")
            << 2 << none << QStringList{u"Bob|dog"_s, u"Bob|fifteen letters"_s}
            << QStringList{u"Bob=fifteen letters"_s} << none;
        QTest::newRow("flagged: =Cat adds Ann with Cat")
            << 3 << none << QStringList{u"Ann|=Cat"_s} << QStringList{u"Ann=Cat"_s} << none;
        QTest::newRow("flagged: = alone adds Ann without answer")
            << 3 << none << QStringList{u"Ann|="_s} << QStringList{u"Ann="_s} << none;
        QTest::newRow("flagged: no = from a new sender adds nobody")
            << 3 << none << QStringList{u"Ann|Cat"_s} << QStringList() << none;
        QTest::newRow("flagged: no = changes nothing")
            << 3 << none << QStringList{u"Ann|=Cat"_s, u"Ann|dog"_s} << QStringList{u"Ann=Cat"_s}
            << none;
        QTest::newRow("flagged: the last flagged counts")
            << 3 << none << QStringList{u"Ann|=Cat"_s, u"Ann|dog"_s, u"Ann|=Dog"_s}
            << QStringList{u"Ann=Dog"_s} << none;
        QTest::newRow("removed answer is emptied, told once")
            << 2 << QStringList{u"dog"_s} << QStringList{u"Bob|dog"_s, u"Bob|dog"_s}
            << QStringList{u"Bob="_s} << QStringList{u"Bob"_s};
        QTest::newRow("removed answers compare in lower case, as the tally does")
            << 2 << QStringList{u"dog"_s} << QStringList{u"Bob|Dog"_s, u"Cid|DOG"_s}
            << QStringList{u"Bob="_s, u"Cid="_s} << QStringList{u"Bob"_s, u"Cid"_s};
        // AcceptAnswer compares the answer as given, with no trimming of its own. For chat lines
        // ParseEspLine has already taken the spaces off.
        QTest::newRow("a removed answer with a space before is another answer")
            << 2 << QStringList{u"dog"_s} << QStringList{u"Bob| dog"_s}
            << QStringList{u"Bob= dog"_s} << none;
        // The comparison with removed answers also covers an answer the mode would not take. "dog"
        // arrives after "cat" was kept, yet it still empties the entry and brings a notice.
        QTest::newRow("first: a removed answer sent later empties the kept one")
            << 1 << QStringList{u"dog"_s} << QStringList{u"Bob|cat"_s, u"Bob|dog"_s}
            << QStringList{u"Bob="_s} << QStringList{u"Bob"_s};
        QTest::newRow("flagged: compared without its =")
            << 3 << QStringList{u"dog"_s} << QStringList{u"Ann|=dog"_s} << QStringList{u"Ann="_s}
            << QStringList{u"Ann"_s};
        QTest::newRow("flagged: an unflagged removed answer empties the flagged one")
            << 3 << QStringList{u"dog"_s} << QStringList{u"Ann|=cat"_s, u"Ann|dog"_s}
            << QStringList{u"Ann="_s} << QStringList{u"Ann"_s};
        // In mode 3 an unflagged answer adds nobody, so there is no player whose entry could be
        // emptied and no notice, although "dog" is a removed answer.
        QTest::newRow("nobody to tell")
            << 3 << QStringList{u"dog"_s} << QStringList{u"Ann|dog"_s} << QStringList() << none;
        QTest::newRow("removed empty answer")
            << 2 << QStringList{QString()} << QStringList{u"Bob|"_s, u"Cid|cat"_s}
            << QStringList{u"Bob="_s, u"Cid=cat"_s} << QStringList{u"Bob"_s};
        QTest::newRow("the notice goes to the name as first seen")
            << 2 << QStringList{u"dog"_s} << QStringList{u"Bob|cat"_s, u"BOB|dog"_s}
            << QStringList{u"Bob="_s} << QStringList{u"Bob"_s};
    }
    void acceptAnswer() {
        QFETCH(int, mode);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, esps);
        QFETCH(QStringList, table);
        QFETCH(QStringList, notices);
        const auto state = StateInMode(mode);
        // Removed answers are stored from slot 1, hence the increment before the index is used.
        for (const QString& answer : removed)
            state->removedAnswers[++state->removedAnswerCount] = answer;
        QStringList told;
        for (const QString& esp : esps) {
            // The bar is only this table's separator, so a row's name and answer must not contain
            // one. "Bob|" splits into a name and an empty answer.
            const QStringList parts = esp.split(u'|');
            const AcceptOutcome outcome = AcceptAnswer(*state, parts[0], parts[1]);
            if (outcome.sendRemovalNotice)
                told.append(outcome.noticeTo);
        }
        QCOMPARE(Table(*state), table);
        QCOMPARE(told, notices);
    }

    void unknownSenderIsReported_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("player");
        QTest::newRow("first") << 1 << u"dog"_s << 1;
        QTest::newRow("flagged") << 3 << u"=dog"_s << 1;
        // The sender is reported as unknown even though no entry is made, and player 0 says that
        // there is no slot for them.
        QTest::newRow("flagged, not taken") << 3 << u"dog"_s << 0;
    }
    void unknownSenderIsReported() {
        QFETCH(int, mode);
        QFETCH(QString, answer);
        QFETCH(int, player);
        const auto state = StateInMode(mode);
        const AcceptOutcome first = AcceptAnswer(*state, u"Ann"_s, answer);
        QVERIFY(first.unknownSender);
        QCOMPARE(first.player, player);
        QCOMPARE(first.tableFull, false);
        // Only a sender who was added is known the next time, whatever the case of the name. In
        // the row that is not taken, Ann would be unknown again.
        if (player != 0)
            QVERIFY(!AcceptAnswer(*state, u"ann"_s, answer).unknownSender);
    }

    void newPlayerStartsClean() {
        const auto state = StateInMode(int(AnswerMode::Last));
        // Slot 1 is free, since playerCount is 0, but holds an earlier player's values. Taking a
        // slot has to clear them: a leftover removalNotified would hold back the new player's
        // notice, and old points would pass to them.
        state->players[1] = {u"stale"_s, u"stale"_s, 9, 9.0f, true};
        AcceptAnswer(*state, u"Ann"_s, u"dog"_s);
        QCOMPARE(state->players[1].name, u"Ann"_s);
        QCOMPARE(state->players[1].points, 0);
        QCOMPARE(state->players[1].score, 0.0f);
        QCOMPARE(state->players[1].removalNotified, false);
    }

    void fullTableLeavesNewSenderOut_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("tableFull");
        QTest::newRow("first") << 1 << u"dog"_s << true;
        QTest::newRow("last") << 2 << u"dog"_s << true;
        QTest::newRow("flagged") << 3 << u"=dog"_s << true;
        // The table counts as full only when a new sender would have been added, and mode 3 does
        // not add one for an unflagged answer.
        QTest::newRow("flagged, would not be taken anyway") << 3 << u"dog"_s << false;
    }
    void fullTableLeavesNewSenderOut() {
        QFETCH(int, mode);
        QFETCH(QString, answer);
        QFETCH(bool, tableFull);
        const auto state = StateInMode(mode);
        AddPlayers(*state, kMaxPlayers);
        // "Player 127" has to be the name in the last slot. The equal sign makes that answer
        // acceptable in all three modes, and its place behind the newcomer shows that a full table
        // does not end the reading.
        state->chatText =
            Lines({u"x"_s, kMarker3, Esp(u"Newcomer"_s, answer), Esp(u"Player 127"_s, u"=cat"_s)});
        const Collected collected = Collect(*state);
        QCOMPARE(collected.tableFull, tableFull);
        // The hook runs for an unknown sender even when nobody is added; the known Player 127
        // brings no second call.
        QCOMPARE(collected.playerCountShown, 1);
        QCOMPARE(state->playerCount, kMaxPlayers);
        QVERIFY(!state->players[kMaxPlayers].answer.isEmpty());
        // An outcome of player 0 must not lead to a write into slot 0.
        QCOMPARE(state->players[0].name, QString());
    }

    void secondPressGivesSameTable_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("first") << 1;
        QTest::newRow("last") << 2;
        QTest::newRow("flagged") << 3;
    }
    void secondPressGivesSameTable() {
        QFETCH(int, mode);
        const auto state = StateInMode(mode);
        state->removedAnswers[++state->removedAnswerCount] = u"rat"_s;
        // A second press reads the same lines again. In mode 2 Bob's entry goes back to "=cat" and
        // is emptied once more by "rat", so the table ends up the same, but the mark kept from the
        // first press prevents a second notice. In mode 3 the unflagged "eel" never adds Cid.
        state->chatText =
            Lines({u"x"_s, kMarker3, Esp(u"Ann"_s, u"=dog"_s), Esp(u"Bob"_s, u"=cat"_s),
                   Esp(u"ann"_s, u"=owl"_s), Esp(u"Bob"_s, u"rat"_s), Esp(u"Cid"_s, u"eel"_s)});
        const Collected first = Collect(*state);
        const QStringList once = Table(*state);
        const Collected second = Collect(*state);
        QCOMPARE(Table(*state), once);
        QCOMPARE(first.notices, QStringList{u"Bob"_s});
        QCOMPARE(second.notices, QStringList());
    }

    // A collection started while a removal notice waits takes the reading
    // over; the waiting one then ends without reading a line twice.
    void collectionInsideNoticeTakesOver() {
        const auto state = StateInMode(int(AnswerMode::Last));
        state->removedAnswers[++state->removedAnswerCount] = u"rat"_s;
        state->chatText = Lines({u"x"_s, kMarker3, Esp(u"Ann"_s, u"rat"_s), Esp(u"Bob"_s, u"cat"_s),
                                 Esp(u"Cid"_s, u"eel"_s)});
        ChatLineReader reader;
        int outerNewSenders = 0;
        QStringList notices;
        CollectionHooks hooks;
        hooks.showPlayerCount = [&outerNewSenders] { ++outerNewSenders; };
        // Restarts the very reader that the outer collection is still using. The inner one gets
        // empty hooks, adds Bob and Cid without a call to the counter, and leaves the reader at
        // the end, where the outer one finds an empty line and stops.
        hooks.sendRemovalNotice = [&](const QString& name) {
            notices.append(name);
            BeginAnswerReading(reader, state->chatText, state->questionNumber, std::nullopt);
            CollectAnswers(*state, reader, {});
        };
        BeginAnswerReading(reader, state->chatText, state->questionNumber, std::nullopt);
        CollectAnswers(*state, reader, hooks);
        QCOMPARE(Table(*state), (QStringList{u"Ann="_s, u"Bob=cat"_s, u"Cid=eel"_s}));
        QCOMPARE(notices, QStringList{u"Ann"_s});
        QCOMPARE(outerNewSenders, 1); // only Ann was met by the outer reading
    }

    // Scores below 10 get three no-break spaces in front, below 100 two, below 1000 one, and
    // larger ones none. The sign behind the score is "+" for a player with an answer and "--" for
    // one without.
    void playerList_data() {
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");
        QTest::newRow("below 10, answered")
            << 3.0f << u"dog"_s << kNbsp + kNbsp + kNbsp + u"3 + Bob"_s;
        QTest::newRow("below 10, no answer")
            << 0.1f << QString() << kNbsp + kNbsp + kNbsp + u"0.1 -- Bob"_s;
        QTest::newRow("10") << 10.0f << QString() << kNbsp + kNbsp + u"10 -- Bob"_s;
        QTest::newRow("99.9") << 99.9f << QString() << kNbsp + kNbsp + u"99.9 -- Bob"_s;
        QTest::newRow("100") << 100.0f << QString() << kNbsp + u"100 -- Bob"_s;
        QTest::newRow("999") << 999.0f << QString() << kNbsp + u"999 -- Bob"_s;
        QTest::newRow("1000") << 1000.0f << QString() << u"1000 -- Bob"_s;
    }
    void playerList() {
        QFETCH(float, score);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        const auto state = StateInMode(int(AnswerMode::First));
        state->players[1] = {u"Bob"_s, answer, 0, score, false};
        state->playerCount = 1;
        QCOMPARE(PlayerListLines(*state), QStringList{line});
    }

    void playerListCountsAnswers() {
        const auto state = StateInMode(int(AnswerMode::First));
        state->players[1] = {u"Ann"_s, u"dog"_s, 0, 0.0f, false};
        state->players[2] = {u"Bob"_s, u"cat"_s, 0, 0.0f, false};
        state->players[3] = {u"Cid"_s, QString(), 0, 0.0f, false};
        state->playerCount = 3;
        state->answerCount = 5;
        const QStringList lines = PlayerListLines(*state);
        QCOMPARE(lines.size(), 3);
        // Building the list also changes the state: it adds the number of players with an answer
        // to answerCount, here 5 + 2 = 7. It does not start from zero, so building the list twice
        // counts the same answers twice.
        QCOMPARE(state->answerCount, 7);
        QVERIFY(lines[1].contains(u" + Bob"_s) && lines[2].contains(u" -- Cid"_s));
    }

    void emptyPlayerList() {
        const auto state = StateInMode(int(AnswerMode::First));
        QCOMPARE(PlayerListLines(*state), QStringList());
        QCOMPARE(state->answerCount, 0);
    }
};

// Creates a QCoreApplication, so the tests run without a display. The moc include that follows is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAnswerCollection)
#include "tst_AnswerCollection.moc"
