/*
 * Plays a full two-question game through the real window, with the bridge and the server running
 * as processes of their own. The network is opened first, then the game, which finds the bridge
 * through an environment variable. For each question the bots' answers pass through the bridge to
 * the window, while a separate Scoreboard works out the expected player list from the bridge's
 * transcript. At the end the totals are compared with fixed numbers, and the host's lines in the
 * transcript with those each bot received.
 */
#include "BridgeProcess.h"
#include "IrcBot.h"
#include "NgircdProcess.h"
#include "e2e/RoomTranscript.h"
#include "e2e/Scoreboard.h"
#include "support/LiveProgram.h"

#include "codec/Windows1252.h"
#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "ui/main/frmQuorvel.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;

namespace {

const QString kHost = QStringLiteral("QuizHost");
const QString kChannel = QStringLiteral("#quiz");
const QStringList kQuestions{QStringLiteral("Name a pet."), QStringLiteral("Name a colour.")};
// Each player's answer to each question; one is sent in bold and in capitals,
// and still counts with the others.
const QStringList kPlayers{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
const QList<QList<QByteArray>> kAnswers{{"dog", "dog", "cat"}, {"red", "blue", "\x02RED\x02"}};
// These fit one point for each player giving the same answer. Question 1: Ann 2, Bob 2, Cy 1.
// Question 2: red counts twice, so Ann 2, Cy 2, Bob 1. Together that makes 4, 3 and 3.
const QMap<QString, int> kTotals{
    {QStringLiteral("Ann"), 4}, {QStringLiteral("Bob"), 3}, {QStringLiteral("Cy"), 3}};

QStringList Sorted(QStringList lines) {
    lines.sort();
    return lines;
}

} // namespace

// A whole game through the real main window and plug-in library, quorvel-irc
// and ngircd, with three players as plain IRC clients who answer by private
// message.
class tst_IrcGame : public QObject, LiveProgram {
    Q_OBJECT

    NgircdProcess server;
    // Declared between the server and the bots: members are destroyed in reverse, so the bots go
    // before the bridge and the server last.
    BridgeProcess bridge;
    std::vector<std::unique_ptr<IrcBot>> bots;
    QTemporaryDir folder;

    QString QuestionFile() const { return folder.filePath(QStringLiteral("questions.txt")); }

    RoomTranscript Transcript() const { return RoomTranscript(bridge.Transcript(), kHost); }

    void WriteQuestions() {
        QFile file(QuestionFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ToWindows1252(kQuestions.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    void OpenNetwork() {
        QVERIFY2(!NgircdProcess::Binary().isEmpty(),
                 "ngircd is missing: scripts/dev.sh test installs it");
        QVERIFY(server.Start());
        // The bots join before the bridge starts, so they hear the host from its first line on;
        // the final comparison needs all of them.
        for (const QString& name : kPlayers) {
            bots.push_back(std::make_unique<IrcBot>(name));
            QVERIFY(bots.back()->LogIn(server.Port()));
            QVERIFY(bots.back()->Join(kChannel));
        }
        QVERIFY(bridge.Start(server.Port(), kHost,
                             {QStringLiteral("--burst"), QStringLiteral("5"),
                              QStringLiteral("--line-ms"), QStringLiteral("2")}));
        QTRY_VERIFY_WITH_TIMEOUT(
            bridge.Transcript().contains(QStringLiteral("*** You joined #quiz")), 10000);
    }

    void OpenGame() {
        WriteQuestions();
        // Set before the program is built and started, so that the path is there whenever the
        // plug-in library looks for it.
        qputenv("WADAPI_SOCKET", bridge.SocketPath().toUtf8());
        BuildProgram(folder.path());
        window->SetFileChooser([this](const QString&) { return QuestionFile(); });
        StartProgram();
        window->findChild<QAction*>(QStringLiteral("mnuFirstItem"))->trigger();
    }

    void Click(const char* name) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        // A click on a disabled button would do nothing and go unnoticed, so the button is checked
        // first.
        QVERIFY2(button && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList ListLines() const {
        QStringList lines;
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    bool EveryBotHeard(const QString& line) const {
        return std::all_of(bots.begin(), bots.end(), [&](const auto& bot) {
            return bot->TextsFrom(kHost, kChannel).contains(line.toUtf8());
        });
    }

    void PlayQuestion(int number, Scoreboard& board) {
        if (number > 1)
            Click("cmdNextBtn");
        Click("cmdAskBtn");
        QTRY_VERIFY(EveryBotHeard(QStringLiteral("ESP your answer to ") + kHost));
        // Questions count from 1 and the answer lists from 0.
        for (int player = 0; player < kPlayers.size(); ++player)
            bots[player]->Say(kHost, kAnswers[number - 1][player]);
        // The answers come over three connections, so the test waits until the transcript has them
        // all before the window collects them.
        QTRY_COMPARE(Transcript().EspsOfQuestion(number).size(), kPlayers.size());
        Click("cmdGetAnswers");
        // The expected list comes from the transcript and not from the window, so the two are
        // worked out apart.
        board.Collect(Transcript().EspsOfQuestion(number));
        QCOMPARE(Sorted(ListLines()), Sorted(PlayerListLines(board)));
        Click("cmdCountDown");
        board.Score();
        QCOMPARE(Sorted(ListLines()), Sorted(PlayerListLines(board)));
    }

    // The results end with the winners line: once it has gone, every line has.
    bool EveryLineWent() const {
        // Besides the closing line, each bot must have as many texts as the host has said, since
        // the server delivers to each bot on its own.
        const QStringList said = Transcript().HostLines();
        if (said.isEmpty() || !said.last().startsWith(QStringLiteral("wtg ")))
            return false;
        return std::all_of(bots.begin(), bots.end(), [&](const auto& bot) {
            return bot->TextsFrom(kHost, kChannel).size() == said.size();
        });
    }

    void CheckBotsHeardTheHost() {
        QTRY_VERIFY(EveryLineWent());
        // Taken after the wait, so that this copy is complete. The comparison with each bot's
        // texts also covers order and repeats.
        const QStringList said = Transcript().HostLines();
        QCOMPARE(said.value(0), QStringLiteral("****   Welcome to Bexmoor Quorvel   ****"));
        for (int number = 1; number <= kQuestions.size(); ++number)
            QVERIFY(said.contains(QStringLiteral("+++  Question Number %1  +++").arg(number)));
        for (const auto& bot : bots) {
            QStringList heard;
            for (const QByteArray& text : bot->TextsFrom(kHost, kChannel))
                heard << QString::fromUtf8(text);
            QCOMPARE(heard, said);
        }
    }

private slots:
    void cleanup() { CloseProgram(); }

    void playsAGameOnIrc() {
        OpenNetwork();
        if (QTest::currentTestFailed())
            return;
        OpenGame();
        if (QTest::currentTestFailed())
            return;
        Click("cmdStart");
        Click("cmdStart");
        QCOMPARE(state.hostName, kHost);
        Scoreboard board(Scoreboard::FirstEsp);
        for (int number = 1; number <= kQuestions.size(); ++number) {
            PlayQuestion(number, board);
            if (QTest::currentTestFailed())
                return;
        }
        for (const Scoreboard::Player& player : board.Players())
            QCOMPARE(player.total, kTotals.value(player.name));
        CheckBotsHeardTheHost();
    }
};

QTEST_MAIN(tst_IrcGame)
#include "tst_irc_game.moc"
