/*
 * Checks that league settings survive a write and a read, and that a file edited by hand is read
 * leniently, value by value. Each test row gets a temporary folder of its own. The functions under
 * test take that folder, while the tests build the path of quorvel-league.ini themselves to plant
 * or inspect its raw bytes. The data tables pair such bytes with the settings they stand for.
 */
#include "files/LeagueSettingsFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(LeagueSettings)

namespace {

// Each field differs from its default, for example port 6543 against 5432 and tls off against on,
// so a field lost in writing or reading shows up.
LeagueSettings Ann() {
    return {u"league.example.org"_s, 6543, u"quiz"_s, u"ann"_s, false, u"/home/ann/ca.pem"_s, true};
}

} // namespace

class TestLeagueSettingsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString FilePath() const { return folder->filePath(u"quorvel-league.ini"_s); }

    // A failing QCOMPARE returns from this helper only: the calling test is marked as failed but
    // runs on. A new field has to be added here too, or it goes uncompared.
    static void CompareFields(const LeagueSettings& read, const LeagueSettings& expected) {
        QCOMPARE(read.server, expected.server);
        QCOMPARE(read.port, expected.port);
        QCOMPARE(read.database, expected.database);
        QCOMPARE(read.user, expected.user);
        QCOMPARE(read.tls, expected.tls);
        QCOMPARE(read.caFile, expected.caFile);
        QCOMPARE(read.send, expected.send);
    }

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void writesItsSectionAndReadsItBack_data() {
        QTest::addColumn<LeagueSettings>("written");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("defaults") << LeagueSettings()
                                  << "[League]\r\nServer=\r\nPort=5432\r\nDatabase=\r\nUser=\r\n"
                                     "Tls=True\r\nCaFile=\r\nSend=False\r\n\r\n"_ba;
        LeagueSettings accented = Ann();
        accented.user = u"Ren\u00e9e"_s;
        // The accented letter is the single byte E9. The literal is split behind it because the
        // next letter, e, is a hex digit and would otherwise join the escape.
        QTest::newRow("every field, Windows-1252")
            << accented
            << "[League]\r\nServer=league.example.org\r\nPort=6543\r\nDatabase=quiz\r\n"
               "User=Ren\xe9"
               "e\r\nTls=False\r\nCaFile=/home/ann/ca.pem\r\nSend=True\r\n\r\n"_ba;
    }
    void writesItsSectionAndReadsItBack() {
        QFETCH(LeagueSettings, written);
        QFETCH(QByteArray, bytes);
        QVERIFY(!WriteLeagueSettings(folder->path(), written).IsError());
        QCOMPARE(ReadFile(FilePath()), bytes);
        CompareFields(ReadLeagueSettings(folder->path()), written);
        QVERIFY(!QFile::exists(folder->filePath(u"quorvel.ini"_s)));
    }

    void readsWhatAHostMayHaveEdited_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LeagueSettings>("read");
        LeagueSettings fromLf = Ann();
        QTest::newRow("any letter case, LF ends, spaces around values")
            << "[LEAGUE]\nserver= league.example.org \nPORT= 6543\nDatabase=quiz\nuser=ann\n"
               "TLS=false\ncafile=/home/ann/ca.pem\nSEND=-1\n"_ba
            << fromLf;
        QTest::newRow("empty") << QByteArray() << LeagueSettings();
        // Values fall back one by one: 99999 lies above the highest port, 65535, so the port stays
        // 5432, while Server=db from the same file is taken.
        LeagueSettings brokenKept;
        brokenKept.server = u"db"_s;
        QTest::newRow("broken values keep their defaults")
            << "[League]\r\nServer=db\r\nPort=99999\r\nTls=maybe\r\nSend=yes\r\nUser\r\n"_ba
            << brokenKept;
        LeagueSettings portZero;
        QTest::newRow("port 0, a port that is no number")
            << "[League]\r\nPort=0\r\nPort=fast\r\n"_ba << portZero;
        LeagueSettings inSection;
        inSection.user = u"bob"_s;
        // Text behind the bracket does not spoil the [League] header, and the next header ends the
        // section, so Server=x is not taken.
        QTest::newRow("keys outside the section are passed over")
            << "[Connect]\r\nServer=irc.example.org\r\nSend=True\r\n\r\n[League] kept\r\n"
               "User=bob\r\n\r\n[Other]\r\nServer=x\r\n"_ba
            << inSection;
    }
    void readsWhatAHostMayHaveEdited() {
        QFETCH(QByteArray, bytes);
        QFETCH(LeagueSettings, read);
        WriteFile(FilePath(), bytes);
        CompareFields(ReadLeagueSettings(folder->path()), read);
    }

    void noFileIsTheDefaults() {
        const LeagueSettings read = ReadLeagueSettings(folder->path());
        CompareFields(read, LeagueSettings());
        QVERIFY(!read.Set());
    }
};

QTEST_MAIN(TestLeagueSettingsFile)
#include "tst_LeagueSettingsFile.moc"
