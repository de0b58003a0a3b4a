/*
 * Runs the room as a program, with a window or without. main has to choose the application type
 * first, since widgets need a QApplication, and hands it to Run, which reads the command line,
 * starts the runtime and stays in the event loop. Messages go to stderr. The exit code is 2 for a
 * wrong command line, 1 when the runtime does not start, and otherwise the event loop's own.
 */
#include "RoomWindow.h"

#include "core/RoomCommandLine.h"
#include "core/RoomRuntime.h"
#include "core/RoomServer.h"

#include "EndOnSignal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTextStream>

#include <memory>

namespace {

// Without a window, scripts that start a plug-in against the room learn here
// that it got through.
void ReportRegistrations(room::RoomServer& server, QTextStream& err) {
    QObject::connect(&server, &room::RoomServer::handled,
                     [&err](const QString& op, const QString& status) {
                         if (op == QLatin1String("register") && status == QLatin1String("0"))
                             err << "quorvel-room: a plug-in registered" << Qt::endl;
                     });
}

int Run(QCoreApplication& app, bool withWindow) {
    room::RoomCommandLine commandLine;
    // Declared before the runtime and so destroyed after it, because the slots connected below
    // keep a reference to this stream.
    QTextStream err(stderr);
    if (!commandLine.Parse(app.arguments())) {
        err << commandLine.Error() << "\n\n" << commandLine.HelpText();
        return 2;
    }
    if (commandLine.HelpAsked()) {
        QTextStream(stdout) << commandLine.HelpText();
        return 0;
    }
    room::RoomRuntime runtime(commandLine.Options());
    QString error;
    if (!runtime.Start(&error)) {
        err << "quorvel-room: " << error << '\n';
        return 1;
    }
    err << "quorvel-room: serving " << runtime.Server().FullServerName() << " (seed "
        << commandLine.Options().seed << ")\n";
    // A plain '\n' leaves the text in the stream's buffer, so without this a script waiting for
    // the server name could see nothing while the event loop runs.
    err.flush();
    QObject::connect(&runtime.Server(), &room::RoomServer::refused, [&err](const QString& reason) {
        err << "quorvel-room: " << reason << Qt::endl;
    });
    wadapi::EndOnSignal();
    // Declared after the runtime, so the window goes first and never outlives the runtime it
    // refers to.
    std::unique_ptr<room::RoomWindow> window;
    if (withWindow) {
        window = std::make_unique<room::RoomWindow>(runtime);
        window->show();
    } else {
        ReportRegistrations(runtime.Server(), err);
    }
    const int code = app.exec();
    // A signal ends the room with its window still shown.
    if (window && !window->isVisible())
        err << "quorvel-room: the host closed its window" << Qt::endl;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-room"));
    if (room::RoomCommandLine::WantsNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        return Run(app, false);
    }
    QApplication app(argc, argv);
    // The rehearsal room's menu entry, and the icon that it shares with Quorvel.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID "Room"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_APP_ID)));
    return Run(app, true);
}
