#include "GateRules.h"

#include "PageFiles.h"

namespace quorvel {

namespace {

PageStatus JudgeUpgrade(const RequestHead& head, const GateRules& rules) {
    if (!head.AsksWebSocket() || head.method != "GET" || head.contentLength > 0)
        return PageStatus::BadRequest;
    if (head.Path() != kFeedPath)
        return PageStatus::NotFound;
    // A browser names the page that opens the feed; only the page served
    // from this very address may.
    if (head.origin != "http://" + head.host)
        return PageStatus::Forbidden;
    if (!rules.roomForPage)
        return PageStatus::ServiceUnavailable;
    return PageStatus::SwitchingProtocols;
}

} // namespace

PageStatus JudgeRequest(const RequestHead& head, const GateRules& rules) {
    if (!rules.hosts.contains(head.host))
        return PageStatus::MisdirectedRequest;
    if (head.method != "GET" && head.method != "HEAD")
        return PageStatus::MethodNotAllowed;
    if (head.AsksUpgrade())
        return JudgeUpgrade(head, rules);
    return FindPageFile(head.Path()) ? PageStatus::Ok : PageStatus::NotFound;
}

} // namespace quorvel
