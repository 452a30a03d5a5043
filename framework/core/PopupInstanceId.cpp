/*
 * Fetches the installation token in the background while the popup is open and lets the tester
 * copy or share it. Init clears the text and starts RequestToken; until that succeeds, text is
 * empty and both CopyText and ShareText only log this. The coroutines hold a Ref to the popup and
 * test it before touching its members again, since it may have closed meanwhile.
 */
#include "framework/core/PopupInstanceId.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"

void PopupInstanceId::Init() {
    text.clear();
    // Not awaited, so the popup opens without waiting for the token.
    RequestToken().Forget();
}

platform::Task<> PopupInstanceId::RequestToken() {
    platform::Ref<PopupInstanceId> self(this);
    std::string token;
    try {
        token = co_await platform::Sdk::AppPlatform().RequestInstallationToken();
    } catch (...) {
        // A failed request leaves text empty, so CopyText and ShareText keep refusing.
        co_return;
    }
    if (!self)
        co_return;
    platform::Log::Info("Instance ID Token " + token);
    text = token;
    // The label is optional; copying and sharing read text alone.
    if (contentText)
        contentText->text = token;
}

void PopupInstanceId::CopyText() {
    if (text.empty()) {
        platform::Log::Info("Platform token is empty!");
        return;
    }
    platform::Log::Info("Instance ID Token " + text + " is Copied");
    platform::GUIUtility::systemCopyBuffer = text;
    Close();
}

void PopupInstanceId::ShareText() {
    if (text.empty()) {
        platform::Log::Info("Platform token is empty!");
        return;
    }
    Share().Forget();
}

platform::Task<> PopupInstanceId::Share() {
    platform::Ref<PopupInstanceId> self(this);
    co_await platform::NextFrameAsync();
    // Closed in the frame of the share: the text went with it.
    if (!self)
        co_return;
    // Built before the await: g++ 12 may destroy a temporary made inside a co_await twice.
    const platform::ShareSheet::Content content{"Platform ID", text, ""};
    auto sharing = platform::Sdk::Share().Share(content);
    auto result = co_await sharing;
    std::string outcome = result.outcome == platform::ShareSheet::Outcome::Shared      ? "Shared"
                          : result.outcome == platform::ShareSheet::Outcome::Dismissed ? "Dismissed"
                                                                                       : "Unknown";
    platform::Log::Info("Platform Token " + outcome + " shared to " + result.target + " successfully!");
}
