/*
 * Turns the bridge's reports into one line of text, remembering the last refusal across later
 * states. Take must see the reports in order, as only Joined clears that memory.
 */
#include "ConnectionStatus.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

using wadapi::ClientState;
using wadapi::StatusText;

} // namespace

void ConnectionStatus::Take(const wadapi::ClientStatus& status) {
    current = status;
    if (status.state == ClientState::Joined)
        refusal.clear();
    else if (status.state == ClientState::Refused || status.state == ClientState::Failed)
        refusal = StatusText(status);
}

QString ConnectionStatus::Text() const {
    // A current refusal is already in StatusText, so adding the kept one would say it twice.
    const bool keepsRefusal = !refusal.isEmpty() && current.state != ClientState::Refused &&
                              current.state != ClientState::Failed;
    return u"IRC: "_s + (keepsRefusal ? refusal + u"; "_s : QString()) + StatusText(current);
}

} // namespace quorvel
