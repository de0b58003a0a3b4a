/*
 * Puts the bridge and its window on a live IRC server and compares what the host sees with what
 * other clients there receive. init makes a new server object for each test, but the test starts
 * it, since one of them sets a password. Open then builds bridge and window, and AddBot brings
 * further clients into the channel. Widgets are reached by object name, so renaming one in the
 * window breaks these tests. Most results come back over sockets and are therefore waited for.
 */
#include "IrcBot.h"
#include "NgircdProcess.h"

#include "IrcWindow.h"
#include "core/IrcBridge.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace irc;

namespace {

const QString kChannel = QStringLiteral("#quiz");
const QString kHost = QStringLiteral("QuizHost");

// Keeps the order of the rows, so a comparison checks the sorting as well as the contents.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int row = 0; row < box->count(); ++row)
        items << box->itemText(row);
    return items;
}

} // namespace

// The bridge's window against a real ngircd: the channel's text, who is in
// it, a typed line reaching the channel or one nick, the connection's state,
// a refusal told in a box, and the question before closing it.
class tst_IrcWindow : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // One folder serves the whole run, so the socket and transcript paths are the same in every
    // test.
    std::unique_ptr<NgircdProcess> server;
    std::unique_ptr<IrcBridge> bridge;
    // Built on a reference to the bridge, so it is declared after it and cleanup resets it first.
    std::unique_ptr<IrcWindow> window;
    // Held by pointer, so the references AddBot has handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<IrcBot>> bots;

    void Open(const QString& password = {}, bool refusalBox = true) {
        IrcOptions options;
        options.login.server = QStringLiteral("127.0.0.1");
        options.login.port = server->Port();
        options.login.tls = false;
        options.login.nick = kHost;
        options.login.channel = kChannel;
        options.login.password = password;
        options.socketName = folder.filePath(QStringLiteral("irc.sock"));
        options.transcriptPath = folder.filePath(QStringLiteral("transcript.txt"));
        // A large burst and a 1 ms gap keep the limit on sending from slowing the tests.
        options.timings.burst = 100;
        options.timings.lineMs = 1;
        options.timings.reconnectFirstMs = 20;
        options.timings.reconnectMaxMs = 200;
        bridge = std::make_unique<IrcBridge>(options);
        // Window first, Start after, so that the window is already there for whatever the bridge
        // reports while starting.
        window = std::make_unique<IrcWindow>(*bridge, refusalBox);
        window->show();
        QString error;
        QVERIFY2(bridge->Start(&error), qPrintable(error));
    }

    IrcBot& AddBot(const QString& nick) {
        bots.push_back(std::make_unique<IrcBot>(nick));
        IrcBot& bot = *bots.back();
        // QVERIFY leaves its function with a bare return, which one that returns a reference
        // cannot have; the lambda gives it a void function to leave.
        [&] {
            QVERIFY(bot.LogIn(server->Port()));
            QVERIFY(bot.Join(kChannel));
        }();
        return bot;
    }

    // Gives null where no child has that name and type, and the callers use the result unchecked.
    template <class Widget> Widget* Find(const char* name) const {
        return window->findChild<Widget*>(QLatin1String(name));
    }

    QString Text() const { return Find<QPlainTextEdit>("transcript")->toPlainText(); }
    QString State() const { return Find<QLabel>("state")->text(); }

    // Only fills in the target and the line; the test sends it, by the button or by Return.
    void Type(const QString& target, const QString& text) {
        Find<QComboBox>("target")->setCurrentText(target);
        QTest::keyClicks(Find<QLineEdit>("line"), text);
    }

private slots:
    void init() {
        QVERIFY2(!NgircdProcess::Binary().isEmpty(),
                 "ngircd is missing: scripts/dev.sh test installs it");
        server = std::make_unique<NgircdProcess>();
    }

    // Clients go before the server they are connected to, and the window before the bridge it
    // refers to.
    void cleanup() {
        window.reset();
        bridge.reset();
        bots.clear();
        server.reset();
    }

    void showsTheChannelAndSaysTypedLines() {
        QVERIFY(server->Start());
        IrcBot& ann = AddBot(QStringLiteral("Ann"));
        Open();
        // Twice the usual five seconds, as the whole login to a server just started comes before
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(State(), QStringLiteral("joined #quiz"), 10000);
        QTRY_COMPARE(Items(Find<QListWidget>("nicks")),
                     (QStringList{QStringLiteral("Ann"), kHost}));
        // Ann was there before the host and Bob comes after, so the lists must take in both the
        // nicks found on joining and a later arrival.
        IrcBot& bob = AddBot(QStringLiteral("Bob"));
        // The channel stands first, and the host's own nick is left out, though the list of nicks
        // has it.
        QTRY_COMPARE(Items(Find<QComboBox>("target")),
                     (QStringList{QStringLiteral("(the channel)"), QStringLiteral("Ann"),
                                  QStringLiteral("Bob")}));
        ann.Say(kChannel, "hello all");
        bob.Say(kHost, "dog");
        QTRY_VERIFY(Text().contains(QStringLiteral("Ann: hello all")));
        QTRY_VERIFY(Text().contains(QStringLiteral("ESP from Bob: dog")));

        Type(QStringLiteral("(the channel)"), QStringLiteral("Welcome, all"));
        QTest::mouseClick(Find<QPushButton>("send"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>("line")->text(), QString());
        Type(QStringLiteral("Bob"), QStringLiteral("Got it"));
        QTest::keyClick(Find<QLineEdit>("line"), Qt::Key_Return);
        // Compares the full list, so it would also fail if the line for Bob had gone to the
        // channel.
        QTRY_COMPARE(ann.TextsFrom(kHost, kChannel), QList<QByteArray>{"Welcome, all"});
        QTRY_COMPARE(bob.TextsFrom(kHost, QStringLiteral("Bob")), QList<QByteArray>{"Got it"});
        QVERIFY(bob.TextsFrom(kHost, QStringLiteral("Ann")).isEmpty());
        // The window shows the text as the plug-in library reads it.
        QTRY_VERIFY(Text().contains(QStringLiteral("ESP to Bob: Got it")));
        // toPlainText puts a line feed between lines but none after the last, while ChatText ends
        // each line with CR LF: "a\r\nb\r\n" there is "a\nb" here, plus the one added.
        QCOMPARE(Text() + u'\n',
                 bridge->Chat().ChatText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        bob.Quit();
        QTRY_COMPARE(Items(Find<QListWidget>("nicks")),
                     (QStringList{QStringLiteral("Ann"), kHost}));
    }

    void tellsARefusal_data() {
        QTest::addColumn<bool>("refusalBox");
        QTest::newRow("in a box") << true;
        QTest::newRow("in the status line only") << false;
    }

    void tellsARefusal() {
        QFETCH(bool, refusalBox);
        QVERIFY(server->Start(QStringLiteral("right")));
        Open(QStringLiteral("wrong"), refusalBox);
        QTRY_COMPARE_WITH_TIMEOUT(
            State(), QStringLiteral("refused (Access denied: Bad password?); not trying again"),
            10000);
        const QList<QMessageBox*> boxes =
            window->findChildren<QMessageBox*>(QStringLiteral("refusalBox"));
        // Nothing in the test closes the box, so it must be one that does not hold up the event
        // loop while open.
        QCOMPARE(boxes.size(), refusalBox ? 1 : 0);
        if (refusalBox)
            QVERIFY(boxes[0]->text().contains(QStringLiteral("Access denied: Bad password?")));
    }

    // Only while a plug-in is connected does closing ask, and No keeps it open.
    void asksBeforeClosingWhileAPluginIsConnected() {
        QVERIFY(server->Start());
        Open();
        QLocalSocket plugin;
        // A bare connection is enough to count as a plug-in; it sends nothing.
        plugin.connectToServer(folder.filePath(QStringLiteral("irc.sock")));
        QTRY_COMPARE(bridge->PluginCount(), 1);
        QStringList answered;
        // No comes first because the window has to be still open for the second round.
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            // close() does not return while the question is open, so the answer is queued
            // beforehand and runs inside the question's own event loop.
            QTimer::singleShot(0, this, [&answered, answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                answered << box->objectName();
                box->button(answer)->click();
            });
            const bool closed = window->close();
            QCOMPARE(closed, answer == QMessageBox::Yes);
            QCOMPARE(window->ClosedByHost(), answer == QMessageBox::Yes);
        }
        QCOMPARE(answered,
                 (QStringList{QStringLiteral("closeQuestion"), QStringLiteral("closeQuestion")}));
        plugin.abort();
        QTRY_COMPARE(bridge->PluginCount(), 0);
        window->show();
        // No answer is queued this time: with the plug-in gone the window has to close without
        // asking.
        QVERIFY(window->close());
    }
};

QTEST_MAIN(tst_IrcWindow)
#include "tst_irc_window.moc"
