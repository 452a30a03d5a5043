/*
 * Builds the store page address for each platform when the popup is initialised and fills the
 * placeholders {0}, {1} and {2} of its message with the product name, the latest version and the
 * store text. UpdateApp then opens the address that storeUrl yields.
 */
#include "framework/core/UpdatePopup.h"

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/Application.h"

namespace {
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own token cannot
    // loop forever.
    for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + value.size()))
        text.replace(pos, token.size(), value);
    return text;
}
} // namespace

void UpdatePopup::Init() {
    auto* settings = ZorvFramework::Settings();
    // Missing settings leave the id and the version empty instead of failing.
    std::string storeId = settings ? settings->AppleStoreId : std::string();
    std::string latest = settings ? settings->latestAppVersion : std::string();
    storeUrl.SetValue("https://" + iosStoreHost + "/us/app/id" + storeId, platform::RuntimePlatform::IPhonePlayer);
    storeUrl.SetValue("https://" + androidStoreHost + "/store/apps/details?id=" + platform::Application::identifier,
                      platform::RuntimePlatform::Android);
    if (content) {
        std::string text = content->text;
        text = Replace(text, "{0}", platform::Application::productName);
        text = Replace(text, "{1}", latest);
        text = Replace(text, "{2}", storeText.Value());
        content->text = text;
    }
}

void UpdatePopup::UpdateApp() {
    platform::Application::OpenURL(storeUrl.Value());
}
