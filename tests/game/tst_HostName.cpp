/*
 * Checks how the host's name is read out of chat text. Each row gives a whole chat as one string
 * and three expected results: whether a welcome line counts, whether a name stands ahead of it,
 * and which name. The rows run from plain finds to chats built to mislead the reader, such as
 * private messages that quote the welcome text. One test function passes each row to ReadHostName
 * and compares both parts of the reading.
 */
#include "game/rules/HostName.h"

#include "game/rules/Announcements.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Opens with four stars, so a row that puts "Name: " directly ahead of it produces the ": ****"
// that the row titles speak of.
const QString kWelcome = u"****   Welcome to Bexmoor Quorvel   ****"_s;
// Ends in CR LF, so whatever a row appends starts a new line. At 48 characters it also moves that
// line past the first 39 characters, the stretch that a later row tests by leaving this text out.
const QString kEarlierChat = u"Joe: good evening to everyone in the room here\r\n"_s;

} // namespace

class TestHostName : public QObject {
    Q_OBJECT

private slots:
    // found and hasName are separate columns because a welcome line can count without giving a
    // name. Three outcomes occur: found with a name, found without one, and not found. Where
    // hasName is false the name column is a mere filler.
    void readName_data() {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<QString>("name");

        QTest::newRow("name with spaces")
            << kEarlierChat + u"Mary Ann: "_s + kWelcome + u"\r\nJoe: hi"_s << true << true
            << u"Mary Ann"_s;
        // Both lines are complete and both carry a name, so a search that stopped at the first
        // would return "Old Host".
        QTest::newRow("two welcome lines, the last counts")
            << u"Old Host: "_s + kWelcome + u"\r\n"_s + kEarlierChat + u"New Host: "_s + kWelcome
            << true << true << u"New Host"_s;
        QTest::newRow("welcome line within the first 39 characters")
            << u"Mary: "_s + kWelcome << true << true << u"Mary"_s;
        QTest::newRow("welcome line at the very start")
            << kWelcome + u"\r\nMary: hello"_s << true << false << QString();
        QTest::newRow("no \": ****\"")
            << kEarlierChat + u"Mary says "_s + kWelcome << true << false << QString();
        QTest::newRow("nothing ahead of \": ****\"")
            << u": "_s + kWelcome << true << false << QString();
        QTest::newRow("character ahead of the colon always belongs")
            << kEarlierChat + u"Bob\u0001: "_s + kWelcome << true << true << u"Bob\u0001"_s;
        QTest::newRow("player line with \": ****\" right before")
            << u"Bob: ****\r\nAnn Host: "_s + kWelcome << true << true << u"Ann Host"_s;
        QTest::newRow("host line of 60 characters with \": ****\" before")
            << u"Ann Host: **** the game starts in a minute, get ready **** \r\nAnn Host: "_s +
                   kWelcome
            << true << true << u"Ann Host"_s;
        QTest::newRow("closed row before")
            << u"Ann Host: *  CLOSED  *  CLOSED  *  CLOSED  *\r\nAnn Host: "_s + kWelcome << true
            << true << u"Ann Host"_s;
        QTest::newRow("name of one character")
            << kEarlierChat + u"A: "_s + kWelcome << true << true << u"A"_s;
        const QString longName = u"An avatar name of forty-five characters, long"_s;
        QTest::newRow("name of 45 characters")
            << kEarlierChat + longName + u": "_s + kWelcome << true << true << longName;
        // The line does hold ": ****", but "****  x " stands between the colon and the welcome
        // text. The welcome line counts, yet "Ann Host" must not be taken as the name.
        QTest::newRow("welcome line not right after \": \"")
            << u"Ann Host: ****  x "_s + kWelcome << true << false << QString();
        QTest::newRow("short line with \": ****\" right before")
            << u"Ann: **** hi\r\nMary: "_s + kWelcome << true << true << u"Mary"_s;
        // The host sends these lines too, so each is tried directly ahead of the welcome line.
        // simplified() collapses the runs of spaces to keep the row title readable.
        for (const QString& line : CountdownLines())
            QTest::addRow("countdown line %s before", qPrintable(line.simplified()))
                << u"Ann Host: "_s + line + u"\r\nAnn Host: "_s + kWelcome << true << true
                << u"Ann Host"_s;
        // The ESP line comes last, so the rule that the last one counts must pass over it and fall
        // back to Ann Host's line.
        QTest::newRow("an ESP holding it does not count")
            << u"Ann Host: "_s + kWelcome + u"\r\nESP from Mal: "_s + kWelcome << true << true
            << u"Ann Host"_s;
        QTest::newRow("an ESP sent holding it does not count")
            << u"ESP to Mal: "_s + kWelcome << false << false << QString();
        QTest::newRow("more behind it on the line")
            << u"Mal: "_s + kWelcome + u" x"_s << false << false << QString();
        // A lone line feed does not start a new chat line here. If it did, the welcome text would
        // stand at the start of a line and be found without a name, as in the row for the very
        // start.
        QTest::newRow("behind line feeds in a name")
            << u"ESP from Lf\n"_s + kWelcome + u"\nx: hi"_s << false << false << QString();
        QTest::newRow("not found")
            << kEarlierChat + u"Mary: ****  Welcome"_s << false << false << QString();
        QTest::newRow("empty chat") << QString() << false << false << QString();
    }
    // A failed QCOMPARE leaves the function, so name is dereferenced only once has_value() is
    // known to be true.
    void readName() {
        QFETCH(QString, chat);
        QFETCH(bool, found);
        QFETCH(bool, hasName);
        QFETCH(QString, name);
        const HostNameReading reading = ReadHostName(chat);
        QCOMPARE(reading.welcomeFound, found);
        QCOMPARE(reading.name.has_value(), hasName);
        if (hasName)
            QCOMPARE(*reading.name, name);
    }
};

QTEST_GUILESS_MAIN(TestHostName)
#include "tst_HostName.moc"
