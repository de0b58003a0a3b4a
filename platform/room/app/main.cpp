#include "RoomWindow.h"

#include "core/RoomCommandLine.h"
#include "core/RoomRuntime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>

namespace {

int Run(QCoreApplication& app, bool withWindow) {
    room::RoomCommandLine commandLine;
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
    err.flush();
    std::unique_ptr<room::RoomWindow> window;
    if (withWindow) {
        window = std::make_unique<room::RoomWindow>(runtime);
        window->show();
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-room"));
    if (room::RoomCommandLine::WantsNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        return Run(app, false);
    }
    QApplication app(argc, argv);
    return Run(app, true);
}
