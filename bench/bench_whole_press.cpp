// One press of Get Answers as the host feels it: from the click on the
// main window's button (offscreen) to the count shown and painted, the
// text arriving over the real socket from a chat client in another
// process (bench_chat_server). Beside it, the in-process path of the same
// bytes (InProcessPress.h): the whole press of a 10 MB text, above the
// press of its ESPs alone, must stay within twice that path.

#include "InProcessPress.h"
#include "Timing.h"
#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "game/rules/Clock.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "system/LargeBuffers.h"
#include "system/QtTicker.h"
#include "ui/main/frmQuorvel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace bench;
using namespace quorvel;
using namespace std::chrono_literals;

namespace {

constexpr qsizetype kTextSize = 10 * kMegabyte;
constexpr double kMaxOverPath = 2.0;

// The chat client, serving one shape of text until it is killed.
class ServerProcess {
public:
    ServerProcess(const QString& shape, qsizetype size) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationDirPath() + u"/bench_chat_server"_s,
                      {SocketPath(), shape, QString::number(size)});
    }
    ~ServerProcess() {
        process.kill();
        process.waitForFinished();
    }
    // The texts are made before the server listens.
    bool Listening() {
        return process.waitForReadyRead(60000) && process.readAll().startsWith("listening");
    }
    QString SocketPath() const { return folder.filePath(u"chat.sock"_s); }
    QString Folder() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QProcess process;
};

// The program as main builds it, its pauses short, over the server's socket.
class Program {
public:
    explicit Program(const QString& folder) : programFolder(folder) {
        window.SetFileChooser([this](const QString&) { return QuestionFile(); });
        window.Attach(game);
        QFile questions(QuestionFile());
        if (questions.open(QIODevice::WriteOnly))
            questions.write("Name a pet.\r\nName a colour.\r\n");
    }
    ~Program() { game.Unload(); }

    // Loaded, started and the first question asked.
    bool Ask() {
        if (game.Load() != GameHost::LoadResult::Running)
            return false;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        game.cmdStartClick();
        game.cmdStartClick();
        game.cmdAskBtnClick();
        return state.gamePhase == GamePhase::GameRunning;
    }

    void Press() {
        window.findChild<QPushButton*>(u"cmdGetAnswers"_s)->click();
        // The window paints what the press changed.
        QCoreApplication::processEvents();
    }

    // The count and the list that the press showed.
    bool Shows(int players) const {
        const QListWidget* list = window.findChild<QListWidget*>(u"List1"_s);
        const QString count = QString::number(players);
        return window.findChild<QLabel*>(u"lblAnswers"_s)->text() == count &&
               window.findChild<QLabel*>(u"lblPlayers"_s)->text() == count &&
               list->count() == players && list->item(0)->text().endsWith(PlayerName(1));
    }

private:
    QString QuestionFile() const { return programFolder + u"/questions.txt"_s; }

    QString programFolder;
    GameState state;
    WadapiLibrary library;
    WApi link{library};
    QtTicker timer1{1ms};
    QtTicker secondTimer{1000ms};
    SystemClock clock;
    frmQuorvel window;
    GameHost game{state, window, link,
                  GameEnvironment{programFolder, timer1, secondTimer, clock, [] { return false; }}};
};

struct Timing {
    double ms = 0;
    bool shown = false; // every press showed all players with their answers
};

Timing WholePress(const QString& shape, qsizetype size, int repetitions) {
    ServerProcess server(shape, size);
    if (!server.Listening())
        return {};
    qputenv("WADAPI_SOCKET", server.SocketPath().toUtf8());
    Program program(server.Folder());
    if (!program.Ask())
        return {};
    program.Press(); // the first press takes the players in
    Timing timing{0, program.Shows(kPlayers)};
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        times.push_back(Milliseconds([&] { program.Press(); }));
        timing.shown = timing.shown && program.Shows(kPlayers);
    }
    timing.ms = Median(std::move(times));
    return timing;
}

double InProcessMs(QString (*shape)(qsizetype, int), qsizetype size, int repetitions) {
    const QByteArray wires[2] = {TextFrame(shape(size, 0)), TextFrame(shape(size, 1))};
    bench::Press press(AnswerMode::Last);
    std::vector<double> times;
    for (int i = 0; i <= repetitions; ++i) {
        press.Prepare(wires[i % 2]);
        const double ms = Milliseconds([&] { press.Run(); });
        if (i > 0) // the first press takes the players in
            times.push_back(ms);
    }
    return Median(std::move(times));
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBuffers();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const Timing floor = WholePress(u"floor"_s, 0, repetitions);
    std::printf("whole press, the ESPs alone: median %.2f ms\n", floor.ms);
    bool passed = floor.shown;
    const struct {
        const char* label;
        QString shape;
        QString (*text)(qsizetype, int);
    } shapes[] = {{"evening", u"evening"_s, EveningText}, {"worst case", u"worst"_s, WorstText}};
    for (const auto& shape : shapes) {
        const Timing whole = WholePress(shape.shape, kTextSize, repetitions);
        const double path = InProcessMs(shape.text, kTextSize, repetitions);
        const double over = (whole.ms - floor.ms) / path;
        std::printf("%s, 10 MB\n", shape.label);
        std::printf("  whole press median %8.2f ms  (%.2f above the ESPs alone)\n", whole.ms,
                    whole.ms - floor.ms);
        std::printf("  in-process path    %8.2f ms\n", path);
        std::printf("  above the ESPs alone / path: %.2f (target at most %.0f)\n", over,
                    kMaxOverPath);
        if (!whole.shown)
            std::printf("  A PRESS DID NOT SHOW ALL PLAYERS WITH THEIR ANSWERS\n");
        passed = passed && whole.shown && over <= kMaxOverPath;
    }
    if (!floor.shown)
        std::printf("A PRESS OF THE ESPS ALONE DID NOT SHOW ALL PLAYERS\n");
    std::printf("%s\n", passed ? "all targets met" : "TARGETS MISSED");
    return passed ? 0 : 1;
}
