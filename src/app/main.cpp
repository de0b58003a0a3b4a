#include "files/ProgramFolder.h"
#include "game/Clock.h"
#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/QtTicker.h"
#include "game/SingleInstance.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "macros/MacroButtons.h"
#include "ui/AppIcon.h"
#include "ui/GameHistory.h"
#include "ui/frmQuorvel.h"

#include <QApplication>

using namespace std::chrono_literals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Names the user's data folder, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QGuiApplication::setDesktopFileName(quorvel::DesktopId());
    QApplication::setWindowIcon(quorvel::AppIcon());
    const QString programFolder = quorvel::ChooseProgramFolder(
        quorvel::RunningProgramFolderFacts(QStringLiteral(QUORVEL_BUILD_FOLDER)));
    quorvel::MakeProgramFolder(programFolder);
    quorvel::GameState state;
    quorvel::WadapiLibrary library;
    quorvel::WApi link(library);
    quorvel::QtTicker timer1(333ms);
    quorvel::QtTicker secondTimer(1000ms);
    quorvel::SystemClock clock;
    quorvel::SingleInstance instance;
    quorvel::frmQuorvel window;
    quorvel::GameHost game(state, window, link,
                           {programFolder, timer1, secondTimer, clock,
                            [&instance] { return instance.AnotherIsRunning(); }});
    window.Attach(game);
    quorvel::GameHistory history(window, game, programFolder, clock);
    quorvel::MacroButtons macroButtons(state, game, window);
    window.AttachMacros(macroButtons);
    if (game.Load() == quorvel::GameHost::LoadResult::EndProgram)
        return 1;
    window.show();
    return app.exec();
}
