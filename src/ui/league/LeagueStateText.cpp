/*
 * Turns the league's state into the short text for the status line, adding the number of waiting
 * games or the reason in brackets where the state calls for it.
 */
#include "LeagueStateText.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString Waiting(int games) {
    return QString::number(games) + u" waiting"_s;
}

QString WithReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text : text + u" ("_s + reason + u')';
}

} // namespace

QString LeagueStateText(const LeagueState& state) {
    using Kind = LeagueState::Kind;
    switch (state.kind) {
    case Kind::Off:
        return QString();
    case Kind::Sent:
        return u"League: sent"_s;
    case Kind::Waiting:
        return u"League: "_s + Waiting(state.waiting);
    case Kind::Refused:
        return WithReason(u"League: refused"_s, state.reason);
    // Three waiting games and the reason "timeout" give "League: 3 waiting, not reached
    // (timeout)"; an empty reason leaves the brackets out.
    case Kind::Unreachable:
        return WithReason(u"League: "_s + Waiting(state.waiting) + u", not reached"_s,
                          state.reason);
    }
    return QString();
}

} // namespace quorvel
