#pragma once

#include <QList>
#include <QString>

namespace quorvel {

class HostDesk;

// The host's groupings on the answers board: Same Answer (or a drop of one
// group onto another), Split and Keep This Text. Each is refused (false,
// the board as it was) while a game step runs, but for the countdown ahead
// of Count Down's last collection, where it counts in that tally.
class BoardCommands {
public:
    explicit BoardCommands(HostDesk& desk);

    bool SameAnswer(const QList<int>& groups);
    bool Split(int group);
    bool KeepText(int group, const QString& text);

private:
    template <typename Change> bool Apply(Change change);

    HostDesk& desk;
};

} // namespace quorvel
