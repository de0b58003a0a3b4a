/*
 * Runs the bridge as a console program: it parses the command line, builds the bridge from the
 * options, starts it and enters the event loop. The exit code is 2 for a wrong command line, 0 for
 * help and 1 when the bridge can't start.
 */
#include "core/IrcBridge.h"
#include "core/IrcCommandLine.h"

#include "ClientStatus.h"
#include "EndOnSignal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-irc"));
    irc::IrcCommandLine commandLine;
    // Standard output may carry the transcript, so messages go to standard error.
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
    // Connected before Start, so a status reported while the bridge starts is printed too.
    QObject::connect(
        &bridge.Session(), &irc::IrcSession::reported, [&err](const wadapi::ClientStatus& status) {
            err << wadapi::StatusLine(QStringLiteral("quorvel-irc"), status) << Qt::endl;
        });
    QString error;
    if (!bridge.Start(&error)) {
        err << "quorvel-irc: " << error << '\n';
        return 1;
    }
    err << "quorvel-irc" << wadapi::kServingMarker << bridge.FullServerName() << '\n';
    err.flush();
    wadapi::EndOnSignal();
    return app.exec();
}
