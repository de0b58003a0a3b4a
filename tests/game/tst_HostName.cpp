#include "game/HostName.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kWelcome = u"****   Welcome to Bexmoor Quorvel   ****"_s;
const QString kEarlierChat = u"Joe: good evening to everyone in the room here\r\n"_s;

} // namespace

class TestHostName : public QObject {
    Q_OBJECT

private slots:
    void readName_data() {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<QString>("name");

        QTest::newRow("name with spaces")
            << kEarlierChat + u"Mary Ann: "_s + kWelcome + u"\r\nJoe: hi"_s << true << true
            << u"Mary Ann"_s;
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
        // The 40 characters ahead of the line hold ": " and the name's last 38.
        const QString longName = u"An avatar name of forty-five characters, long"_s;
        QTest::newRow("long name is cut at 40 before the line")
            << u"xxxxxxxxxx"_s + longName + u": "_s + kWelcome << true << true
            << longName.right(38);
        QTest::newRow("the first \": ****\" of the cut counts")
            << u"Ann: **** hi\r\nMary: "_s + kWelcome << true << true << u"Ann"_s;
        QTest::newRow("character ahead of the colon always belongs")
            << kEarlierChat + u"Bob\u0001: "_s + kWelcome << true << true << u"Bob\u0001"_s;
        QTest::newRow("not found")
            << kEarlierChat + u"Mary: ****  Welcome"_s << false << false << QString();
        QTest::newRow("empty chat") << QString() << false << false << QString();
    }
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
