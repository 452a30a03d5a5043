#pragma once

#include <string>

#include "framework/common/ZorvPlatformSpecific.h"
#include "framework/common/ZorvPopup.h"
#include "platform/ui/Text.h"

// The forced-update popup: a link to the app's store page and no way to close it.
class UpdatePopup : public ZorvPopup {
public:
    platform::Ref<platform::Text> content;
    ZorvPlatformSpecificString storeText;
    ZorvPlatformSpecificString storeUrl;
    // Hosts of the two stores' pages.
    std::string iosStoreHost = "apps.apple.com";
    std::string androidStoreHost = "play.google.com";

    void Init() override;
    void UpdateApp();
};
