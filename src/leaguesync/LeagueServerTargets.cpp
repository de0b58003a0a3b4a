#include "LeagueTarget.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// What a build without the league server's connection reaches: nothing.
class AbsentServer final : public LeagueTarget {
public:
    QString Open(const LeagueConnection&) override { return Reason(); }
    QString PutGame(const SharedGame&) override { return Reason(); }
    HistoryRead<QList<PlayerStanding>> Players(const GameFilter&) override {
        return {std::nullopt, Reason()};
    }
    HistoryRead<QList<GameSummary>> Games(const GameFilter&) override {
        return {std::nullopt, Reason()};
    }
    bool Answered() const override { return false; }

private:
    static QString Reason() { return u"this build of Quorvel cannot reach a league server"_s; }
};

} // namespace

LeagueTargets LeagueServerTargets() {
    return [] { return std::make_unique<AbsentServer>(); };
}

} // namespace quorvel
