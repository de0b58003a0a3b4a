#pragma once

#include "ClientStatus.h"
#include "IrcOptions.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace irc {

// The bridge's command line. The password never comes from it: it is read
// from the environment, where other users cannot see it.
class IrcCommandLine {
public:
    static constexpr const char* kPasswordVariable = wadapi::kPasswordVariable;

    IrcCommandLine();

    // Before the application is made: --no-window, or help, which needs none.
    static bool WantsNoWindow(int argc, char** argv);

    // False on a wrong option or value; Error() says which.
    bool Parse(const QStringList& arguments, const QString& password);
    bool HelpAsked() const;
    QString HelpText() const { return parser.helpText(); }
    const QString& Error() const { return error; }
    const IrcOptions& Options() const { return options; }

private:
    bool ReadLogin();
    bool ReadConnection();
    bool ReadNumbers();
    bool ReadReconnect();
    bool Fail(const QString& message);

    QCommandLineParser parser;
    IrcOptions options;
    QString error;
};

} // namespace irc
