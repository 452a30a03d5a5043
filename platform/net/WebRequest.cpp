/*
 * Sends a GET at most once per shared state and reports the outcome in two places: the state that
 * every copy reads, and the task handed to the caller.
 */
#include "platform/net/WebRequest.h"

#include <stdexcept>

#include "platform/net/Reachability.h"
#include "platform/net/UrlPolicy.h"
#include "platform/net/WebTransfers.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

WebRequest::WebRequest(std::string url, bool texture)
    : url_(std::move(url)), texture_(texture), shared_(std::make_shared<Shared>()) {}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::move(url), false);
}

WebRequest WebRequest::GetTexture(std::string url) {
    return WebRequest(std::move(url), true);
}

Task<WebResult> WebRequest::SendWebRequest() {
    if (shared_->sent)
        throw std::logic_error("web request already sent: " + url_);
    // Stays set even when the request is then refused, so a retry needs a new request.
    shared_->sent = true;
    // Holds the shared state rather than this object, so the request may be destroyed before the
    // answer comes. The result is stored before the task completes, so code resumed by the task
    // finds isDone() true.
    auto deliver = [shared = shared_](WebResult result) {
        shared->result = result;
        shared->source.TrySetResult(std::move(result));
    };
    std::string refusal = UrlPolicy::Refusal(url_).value_or("");
    if (refusal.empty() && !Reachability::IsReachable())
        refusal = "network is not reachable: " + url_;
    // Refused requests still answer on the main loop, as a failed transfer would.
    if (!refusal.empty())
        TaskScheduler::Post([deliver, refusal] { deliver(WebResult{WebResultKind::ConnectionError, 0, refusal, {}}); });
    else
        WebTransfers::Start(HttpGet{url_, timeout, maxBodyBytes}, texture_, deliver);
    return shared_->source.GetTask();
}

} // namespace platform
