/*
 * Runs the bridge with or without its window and tells the starting program how it fares on
 * stderr. main picks the kind of application, then Run reads the command line, builds the bridge
 * and the window, starts the bridge and enters the event loop. The exit code is 2 for a bad
 * command line, 1 for a failed start, else the loop's own.
 */
#include "IrcWindow.h"

#include "core/IrcBridge.h"
#include "core/IrcCommandLine.h"

#include "ClientStatus.h"
#include "EndOnSignal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTextStream>

#include <memory>

namespace {

int Run(QCoreApplication& app, bool withWindow) {
    irc::IrcCommandLine commandLine;
    QTextStream err(stderr);
    if (!commandLine.Parse(app.arguments(),
                           qEnvironmentVariable(irc::IrcCommandLine::kPasswordVariable))) {
        err << "quorvel-irc: " << commandLine.Error() << "\n\n" << commandLine.HelpText();
        return 2;
    }
    if (commandLine.HelpAsked()) {
        QTextStream(stdout) << commandLine.HelpText();
        return 0;
    }
    irc::IrcBridge bridge(commandLine.Options());
    // Connected before Start, so that a status reported while starting is written too.
    QObject::connect(
        &bridge.Session(), &irc::IrcSession::reported, [&err](const wadapi::ClientStatus& status) {
            err << wadapi::StatusLine(QStringLiteral("quorvel-irc"), status) << Qt::endl;
        });
    // Declared after the bridge it refers to, so it is destroyed first.
    std::unique_ptr<irc::IrcWindow> window;
    if (withWindow) {
        window = std::make_unique<irc::IrcWindow>(bridge, commandLine.Options().refusalBox);
        window->show();
    }
    QString error;
    if (!bridge.Start(&error)) {
        err << "quorvel-irc: " << error << '\n';
        return 1;
    }
    // Written once Start has succeeded, and flushed so that it doesn't wait in the stream's buffer
    // while exec runs.
    err << "quorvel-irc" << wadapi::kServingMarker << bridge.FullServerName() << '\n';
    err.flush();
    wadapi::EndOnSignal();
    const int code = app.exec();
    // The program that started the bridge reads why it ended in its last line.
    if (window && window->ClosedByHost())
        err << "quorvel-irc: the host closed its window" << Qt::endl;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-irc"));
    // Decided before an application object exists, because QApplication ends the process when it
    // can't reach a display.
    if (irc::IrcCommandLine::WantsNoWindow(argc, argv) || !irc::HasDisplay()) {
        QCoreApplication app(argc, argv);
        return Run(app, false);
    }
    QApplication app(argc, argv);
    // The icon that the bridge's window shares with Quorvel.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_APP_ID)));
    return Run(app, true);
}
