#pragma once

#include <QString>

namespace irc {

// The nick to ask the server for: the wanted one, then the same with a
// suffix ("_", "_2", "_3"...) while the server says it is taken. A server
// that refuses a suffixed nick as too long gets it shortened.
class NickChoice {
public:
    static constexpr int kMaxTries = 20;

    explicit NickChoice(QString wantedNick) : wanted(std::move(wantedNick)) {}

    const QString& Wanted() const { return wanted; }
    QString Current() const;
    // False when there is nothing left to try.
    bool TryNext(bool refusedAsInvalid);
    void Reset();

private:
    QString wanted;
    int suffix = 0;
    int shortenedBy = 0;
};

} // namespace irc
