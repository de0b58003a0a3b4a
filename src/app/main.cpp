/*
 * Parses the command line, then builds the program's parts as locals of one function, hands them
 * to one another and runs the Qt event loop until it ends. The command line is judged first, so a
 * wrong option or a request for help ends the process before the program folder is chosen or made.
 * Whether the game loads decides if the window is shown; the link and the chat client are closed
 * on both paths.
 */
#include "connect/KeyringPasswords.h"
#include "connect/OwnChatClient.h"
#include "connect/StartCommandLine.h"
#include "files/ProgramFolder.h"
#include "files/StarterKit.h"
#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "game/rules/Clock.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "macros/MacroButtons.h"
#include "system/LargeBuffers.h"
#include "system/QtTicker.h"
#include "system/SingleInstance.h"
#include "ui/connect/ClientSetup.h"
#include "ui/connect/FirstEvening.h"
#include "ui/league/LeagueWiring.h"
#include "ui/league/SyncedLeague.h"
#include "ui/main/frmQuorvel.h"
#include "ui/page/PageWiring.h"
#include "ui/shared/AppIcon.h"
#include "ui/standings/HistoryWiring.h"

#include <QApplication>
#include <QTextStream>

#include <optional>

using namespace std::chrono_literals;

namespace {

// A wrong option, or --help, ends the program before it starts.
std::optional<int> EndsAtTheCommandLine(quorvel::StartCommandLine& commandLine,
                                        const QStringList& arguments) {
    if (!commandLine.Parse(arguments,
                           qEnvironmentVariable(quorvel::StartCommandLine::kChoiceVariable))) {
        QTextStream(stderr) << "quorvel: " << commandLine.Error() << "\n\n"
                            << commandLine.HelpText();
        // 2 marks a command line that did not parse, apart from the 1 that Run returns when the
        // game did not load.
        return 2;
    }
    if (commandLine.HelpAsked()) {
        QTextStream(stdout) << commandLine.HelpText();
        return 0;
    }
    // No value means go on. The caller tests whether a value is there, not what it is, so the 0
    // after the help text still ends the program.
    return std::nullopt;
}

// Each object is declared after those its constructor takes. C++ destroys locals in reverse order,
// so these are still alive while its destructor runs; keep that order when adding one.
int Run(quorvel::ConnectChoice noClient) {
    const QString programFolder = quorvel::ChooseProgramFolder(
        quorvel::RunningProgramFolderFacts(QStringLiteral(QUORVEL_BUILD_FOLDER)));
    quorvel::MakeProgramFolder(programFolder);
    // Asked before the load and kept until after it, so nothing the load does to the folder can
    // change the answer.
    const bool firstStart = quorvel::IsFirstStart(programFolder);
    quorvel::GameState state;
    quorvel::WadapiLibrary library;
    quorvel::WApi link(library);
    quorvel::QtTicker timer1(333ms);
    quorvel::QtTicker secondTimer(1000ms);
    quorvel::SystemClock clock;
    quorvel::SingleInstance instance;
    quorvel::OwnChatClient client({QCoreApplication::applicationDirPath()});
    quorvel::KeyringPasswords passwords;
    quorvel::frmQuorvel window;
    quorvel::ClientSetup setup(client, passwords, programFolder, link, window, noClient);
    quorvel::GameHost game(
        state, window, link,
        {.programFolder = programFolder,
         .timer1 = timer1,
         .secondTimer = secondTimer,
         .clock = clock,
         .anotherInstanceRunning = [&instance] { return instance.AnotherIsRunning(); },
         .startChatClient = [&setup] { return setup.StartAtStart(); }});
    // The game takes the window in its constructor, so the window can only be given the game in a
    // second step.
    window.Attach(game);
    quorvel::HistoryWiring history(window, game, programFolder, clock);
    quorvel::PageWiring page(window, game, history, programFolder, clock);
    quorvel::SyncedLeague league(history.Records());
    quorvel::LeagueWiring leagueWiring(window, history, league, passwords, programFolder);
    quorvel::MacroButtons macroButtons(state, game, window);
    window.AttachMacros(macroButtons);
    const bool running = game.Load() == quorvel::GameHost::LoadResult::Running;
    if (running) {
        quorvel::UseStarterKitOnFirstStart(
            firstStart, quorvel::InstalledStarterKit(QCoreApplication::applicationDirPath()), state,
            window);
        window.show();
        QApplication::exec();
    }
    // The chat client that Quorvel started goes after the link to it.
    link.Close();
    client.Stop();
    // The value of exec() is dropped: once the game has loaded, the exit code is 0 however the
    // event loop ended.
    return running ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    quorvel::KeepLargeBuffers();
    QApplication app(argc, argv);
    // Names the user's data folder, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QGuiApplication::setDesktopFileName(quorvel::DesktopId());
    QApplication::setWindowIcon(quorvel::AppIcon());
    quorvel::StartCommandLine commandLine;
    if (const std::optional<int> end = EndsAtTheCommandLine(commandLine, app.arguments()))
        return *end;
    return Run(commandLine.NoClient());
}
