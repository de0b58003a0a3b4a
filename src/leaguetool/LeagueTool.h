#pragma once

#include <QStringList>
#include <QTextStream>

namespace quorvel {

// Exit statuses of quorvel-league.
enum LeagueToolStatus { kToolDone = 0, kToolFailed = 1, kToolUsage = 2 };

// quorvel-league's work: the arguments (without the program's name), what
// it prints and what it reports on errors; its exit status.
int RunLeagueTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace quorvel
