#include "ConnectionStatus.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

using wadapi::ClientState;

QString InBrackets(const QString& text) {
    return text.isEmpty() ? QString() : u" ("_s + text + u')';
}

QString StateText(const wadapi::ClientStatus& status) {
    switch (status.state) {
    case ClientState::Connecting:
        return u"connecting to "_s + status.detail;
    case ClientState::Joined:
        return u"joined "_s + status.detail;
    case ClientState::Reconnecting:
        return u"reconnecting in %1 s"_s.arg(status.seconds) + InBrackets(status.detail);
    case ClientState::Refused:
        return u"refused"_s + InBrackets(status.detail);
    case ClientState::Failed:
        return u"refused"_s + InBrackets(status.detail) + u"; not trying again"_s;
    }
    return {};
}

} // namespace

void ConnectionStatus::Take(const wadapi::ClientStatus& status) {
    current = status;
    if (status.state == ClientState::Joined)
        refusal.clear();
    else if (status.state == ClientState::Refused || status.state == ClientState::Failed)
        refusal = StateText(status);
}

QString ConnectionStatus::Text() const {
    const bool keepsRefusal = !refusal.isEmpty() && current.state != ClientState::Refused &&
                              current.state != ClientState::Failed;
    return u"IRC: "_s + (keepsRefusal ? refusal + u"; "_s : QString()) + StateText(current);
}

} // namespace quorvel
