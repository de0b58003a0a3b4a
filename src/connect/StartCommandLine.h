#pragma once

#include "ConnectChoice.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace quorvel {

// Quorvel's command line. --no-client, or else QUORVEL_NO_CLIENT, says what
// to do when no chat client runs at start, so that scripts need no window.
class StartCommandLine {
public:
    static constexpr const char* kChoiceVariable = "QUORVEL_NO_CLIENT";

    StartCommandLine();

    // False on an option or value Quorvel does not know; Error() says which.
    bool Parse(const QStringList& arguments, const QString& environmentChoice);
    bool HelpAsked() const;
    QString HelpText() const { return parser.helpText(); }
    const QString& Error() const { return error; }
    ConnectChoice NoClient() const { return noClient; }

private:
    QCommandLineParser parser;
    ConnectChoice noClient = ConnectChoice::Ask;
    QString error;
};

} // namespace quorvel
