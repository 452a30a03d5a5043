/*
 * Pairs a visible label with the plain token string that copying and sharing use.
 */
#pragma once

#include <string>

#include "framework/common/ZorvPopup.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"

// Tester popup showing the app platform's installation token.
class PopupInstanceId : public ZorvPopup {
public:
    platform::Ref<platform::Text> contentText;
    // Empty until the token request succeeds.
    std::string text;

    void Init() override;
    void CopyText();
    void ShareText();

private:
    platform::Task<> RequestToken();
    platform::Task<> Share();
};
