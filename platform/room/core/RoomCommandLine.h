#pragma once

#include "RoomOptions.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace room {

// The room program's own command line.
class RoomCommandLine {
public:
    RoomCommandLine();

    // False on a wrong option or value; Error() says which.
    bool Parse(const QStringList& arguments);
    bool HelpAsked() const;
    QString HelpText() const { return parser.helpText(); }
    const QString& Error() const { return error; }
    const RoomOptions& Options() const { return options; }

    // Before the application exists: whether to start without windows
    // (headless, or only for the help text).
    static bool WantsNoWindow(int argc, char** argv);

private:
    bool ReadCounts();
    bool ReadDelays();
    bool Fail(const QString& message);

    QCommandLineParser parser;
    RoomOptions options;
    QString error;
};

} // namespace room
