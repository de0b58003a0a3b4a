/*
 * Checks the text forms of a connection by round trips and by tables. A ConnectRecord is written
 * to a temporary folder, compared byte for byte and read back; status lines go through
 * wadapi::ParseStatusLine() into a ConnectionStatus, whose Text() is compared; argument lists go
 * through StartCommandLine. Each file test has a folder of its own, so none depends on another's
 * file.
 */
#include "connect/ConnectFile.h"
#include "connect/ConnectionStatus.h"
#include "connect/KeyringPasswords.h"
#include "connect/StartCommandLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using wadapi::ClientState;
using wadapi::ClientStatus;

// Lets addColumn and QFETCH carry a ConnectChoice in the test tables. It has to stand at global
// scope and before its first use there.
Q_DECLARE_METATYPE(ConnectChoice)

namespace {

// Opened without the Text flag, so that the line ends are compared as they are on disk. A file
// that cannot be opened gives no bytes, which then fails the comparison.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// What Quorvel keeps of a connection and reads of one: the connect file,
// the bridge's status lines as the host reads them, and the command line.
class tst_ConnectRecords : public QObject {
    Q_OBJECT

private slots:
    void writesTheConnectFileInTheProgramsOwnForm() {
        QTemporaryDir folder;
        // The account is left empty and no CA file is named, to show how each is written: the
        // account as a bare "Account=", the CA file not at all.
        const ConnectRecord record{ConnectChoice::Irc,
                                   {{QStringLiteral("irc.example.org"),
                                     6697,
                                     true,
                                     QStringLiteral("QuizHost"),
                                     QStringLiteral("#quiz"),
                                     {}}},
                                   true};
        QVERIFY(!WriteConnectFile(folder.path(), record).IsError());
        // The whole file is compared, so the order of the keys, the CRLF line ends, the capital in
        // True and the empty line at the end are all part of the form.
        QCOMPARE(FileBytes(ConnectFilePath(folder.path())),
                 QByteArray("[Connect]\r\nLast=IRC\r\nServer=irc.example.org\r\nPort=6697\r\n"
                            "TLS=True\r\nNick=QuizHost\r\nChannel=#quiz\r\nAccount=\r\n"
                            "Remember=True\r\n\r\n"));
        const ConnectRecord read = ReadConnectFile(folder.path());
        QCOMPARE(read.lastChoice, ConnectChoice::Irc);
        QCOMPARE(read.irc.server, record.irc.server);
        QCOMPARE(read.irc.port, record.irc.port);
        QCOMPARE(read.irc.nick, record.irc.nick);
        QCOMPARE(read.irc.channel, record.irc.channel);
        QVERIFY(read.irc.tls);
        QVERIFY(read.rememberPassword);
    }

    void keepsTheServersCaFile() {
        QTemporaryDir folder;
        ConnectRecord record;
        record.irc.caFile = QStringLiteral("/home/host/quiz-ca.pem");
        QVERIFY(!WriteConnectFile(folder.path(), record).IsError());
        // When set, the CA file's line has a fixed place between Account and Remember.
        QVERIFY(FileBytes(ConnectFilePath(folder.path()))
                    .contains("\r\nAccount=\r\nCAFile=/home/host/quiz-ca.pem\r\nRemember="));
        QCOMPARE(ReadConnectFile(folder.path()).irc.caFile, record.irc.caFile);
    }

    void readsAHandMadeFileAndKeepsDefaultsForTheRest() {
        QTemporaryDir folder;
        QFile file(ConnectFilePath(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each line departs from the written form: section and keys in another case, bare line
        // feeds, the single byte E9 in the account as Windows-1252 has it, a port above 65535 and
        // a choice that does not exist. The last two must fall back to their defaults, the rest
        // must be read.
        file.write("[connect]\nSERVER=irc.libera.chat\ntls=false\nport=99999\nAccount=Qm\xe9\n"
                   "Last=somewhere\n");
        // Closed before the read, so that the buffered bytes are in the file.
        file.close();
        const ConnectRecord read = ReadConnectFile(folder.path());
        QCOMPARE(read.irc.server, QStringLiteral("irc.libera.chat"));
        QVERIFY(!read.irc.tls);
        QCOMPARE(read.irc.port, wadapi::kIrcTlsPort);
        QCOMPARE(read.irc.saslAccount, QStringLiteral("Qm\u00e9"));
        QCOMPARE(read.lastChoice, ConnectChoice::Room);
        QVERIFY(!read.rememberPassword);
        // A folder that is not there is no error: it gives the same defaults as an empty record,
        // with TLS on.
        const ConnectRecord none = ReadConnectFile(folder.filePath(QStringLiteral("none")));
        QCOMPARE(none.lastChoice, ConnectChoice::Room);
        QVERIFY(none.irc.tls);
    }

    // Each row is a run of the bridge's lines in order and the one text shown after the last, so
    // the rows test what the status remembers as well as how it words it.
    void showsTheBridgesStatus_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("shown");
        const QString connect = QStringLiteral("quorvel-irc: status connecting irc.x port 6697");
        const QString refused = QStringLiteral("quorvel-irc: status refused Password incorrect");
        const QString lost =
            QStringLiteral("quorvel-irc: status reconnecting 2 the server closed it");
        const QString joined = QStringLiteral("quorvel-irc: status joined #quiz");
        QTest::newRow("connecting")
            << QStringList{connect} << QStringLiteral("IRC: connecting to irc.x port 6697");
        QTest::newRow("joined") << QStringList{connect, joined}
                                << QStringLiteral("IRC: joined #quiz");
        QTest::newRow("refused") << QStringList{connect, refused}
                                 << QStringLiteral("IRC: refused (Password incorrect)");
        // The reconnecting line would otherwise cover the reason for the refusal, so both are
        // shown, with the wait of 2 seconds.
        QTest::newRow("refusal stays in view")
            << QStringList{connect, refused, lost}
            << QStringLiteral("IRC: refused (Password incorrect); reconnecting in 2 s (the "
                              "server closed it)");
        // The failure's own reason takes the place of the earlier refusal's.
        QTest::newRow("given up")
            << QStringList{connect, refused,
                           QStringLiteral(
                               "quorvel-irc: status failed Access denied: Bad password?")}
            << QStringLiteral("IRC: refused (Access denied: Bad password?); not trying again");
        // Joining clears the refusal and the reconnecting note that came before it.
        QTest::newRow("until joined")
            << QStringList{refused, lost, connect, joined} << QStringLiteral("IRC: joined #quiz");
        // The line has the bridge's prefix but not the word status, so it must leave the shown
        // text alone.
        QTest::newRow("not a status line")
            << QStringList{connect, QStringLiteral("quorvel-irc: serving /run/x")}
            << QStringLiteral("IRC: connecting to irc.x port 6697");
    }

    void showsTheBridgesStatus() {
        QFETCH(QStringList, lines);
        QFETCH(QString, shown);
        ConnectionStatus status;
        for (const QString& line : lines) {
            // A line that is no status line gives an empty optional and never reaches the status.
            if (const auto reported = wadapi::ParseStatusLine(line))
                status.Take(*reported);
        }
        QCOMPARE(status.Text(), shown);
    }

    // The state travels as an int and is cast back in the test. Seconds are 0 in the rows whose
    // state carries no wait, and reading the line must give that 0 again.
    void writesAndReadsStatusLines_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("line");
        QTest::newRow("reconnecting") << int(ClientState::Reconnecting) << QStringLiteral("why")
                                      << 4 << QStringLiteral("b: status reconnecting 4 why");
        QTest::newRow("reconnecting, no reason") << int(ClientState::Reconnecting) << QString() << 1
                                                 << QStringLiteral("b: status reconnecting 1");
        // A status must stay on one line, so the CR and the LF each become a space: "bad\r\nthing"
        // is written with two spaces.
        QTest::newRow("a line break in the reason")
            << int(ClientState::Refused) << QStringLiteral("bad\r\nthing") << 0
            << QStringLiteral("b: status refused bad  thing");
        QTest::newRow("given up") << int(ClientState::Failed) << QStringLiteral("Bad password?")
                                  << 0 << QStringLiteral("b: status failed Bad password?");
    }

    void writesAndReadsStatusLines() {
        QFETCH(int, state);
        QFETCH(QString, detail);
        QFETCH(int, seconds);
        QFETCH(QString, line);
        const ClientStatus status{ClientState(state), detail, seconds};
        QCOMPARE(wadapi::StatusLine(QStringLiteral("b"), status), line);
        const auto read = wadapi::ParseStatusLine(line);
        QVERIFY(read);
        // The detail is not compared with what was read: a line break written as spaces does not
        // come back.
        QCOMPARE(int(read->state), state);
        QCOMPARE(read->seconds, seconds);
        // An unknown state, or a wait that is not a number, makes the line unreadable as a whole;
        // no state is guessed.
        QVERIFY(!wadapi::ParseStatusLine(QStringLiteral("b: status sleeping")));
        QVERIFY(!wadapi::ParseStatusLine(QStringLiteral("b: status reconnecting soon")));
    }

    // Every occurrence is replaced, and always by four stars, so the mask does not tell the
    // secret's length. An empty secret must change nothing, although an empty string can be found
    // at every position of a text.
    void masksTheSecret() {
        QCOMPARE(MaskSecret(QStringLiteral("bad pw: hunter2 (hunter2)"), QStringLiteral("hunter2")),
                 QStringLiteral("bad pw: **** (****)"));
        QCOMPARE(MaskSecret(QStringLiteral("as it is"), QString()), QStringLiteral("as it is"));
    }

    // Without a keyring nothing is kept, and nothing is put anywhere else; a
    // removal cannot be sure and says so.
    void keepsNothingWithoutAKeyring() {
        // Points the session bus at a socket that does not exist, so that no keyring of the
        // machine running the test is reached. It must come before the keyring object is made, and
        // it stays in force for the rest of the process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        KeyringPasswords keyring;
        QVERIFY(!keyring.Write(QStringLiteral("irc:QuizHost@irc.example.org"),
                               QStringLiteral("Sesame")));
        QCOMPARE(keyring.Read(QStringLiteral("irc:QuizHost@irc.example.org")), std::nullopt);
        QVERIFY(!keyring.Remove(QStringLiteral("irc:QuizHost@irc.example.org")));
    }

    // The environment column is the value handed to Parse() directly; the process's own
    // environment is not touched. The rows cover both ways to write the option, with "=" and as
    // two arguments, and a value in capitals.
    void readsTheChoiceWithoutAClient_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ConnectChoice>("choice");
        QTest::newRow("nothing") << QStringList{} << QString() << true << ConnectChoice::Ask;
        QTest::newRow("option") << QStringList{QStringLiteral("--no-client=room")} << QString()
                                << true << ConnectChoice::Room;
        QTest::newRow("environment")
            << QStringList{} << QStringLiteral("QUIT") << true << ConnectChoice::Quit;
        // Both sources name a valid choice here, so the result shows which one counts.
        QTest::newRow("option wins")
            << QStringList{QStringLiteral("--no-client"), QStringLiteral("irc")}
            << QStringLiteral("quit") << true << ConnectChoice::Irc;
        // A failed parse leaves the choice at Ask, as if nothing had been given.
        QTest::newRow("unknown choice") << QStringList{QStringLiteral("--no-client=later")}
                                        << QString() << false << ConnectChoice::Ask;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--fast")} << QString() << false << ConnectChoice::Ask;
    }

    void readsTheChoiceWithoutAClient() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(bool, ok);
        QFETCH(ConnectChoice, choice);
        StartCommandLine commandLine;
        // The program's name goes first, as in a process's own argument list.
        QCOMPARE(commandLine.Parse(QStringList{QStringLiteral("quorvel")} + arguments, environment),
                 ok);
        QCOMPARE(commandLine.NoClient(), choice);
        // An error text is there exactly when Parse() returned false.
        QCOMPARE(commandLine.Error().isEmpty(), ok);
    }
};

// Needs no display: the guiless main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(tst_ConnectRecords)
#include "tst_connect_records.moc"
