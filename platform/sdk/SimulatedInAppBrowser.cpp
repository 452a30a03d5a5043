/*
 * Turns both browser calls into journal entries and nothing more: no page loads, no state is kept
 * and no callback follows.
 */
#include "platform/sdk/SimulatedInAppBrowser.h"

#include "platform/base/Journal.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.browser";
}

void SimulatedInAppBrowser::OpenUrl(const std::string& url, const Options& options) {
    Journal::Record(kSource, "OpenUrl", {{"url", url}, {"pageTitle", options.pageTitle}});
}

void SimulatedInAppBrowser::OpenStorePage(const std::string& appId) {
    Journal::Record(kSource, "OpenStorePage", {{"appId", appId}});
}

} // namespace platform
