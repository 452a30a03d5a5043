/*
 * Fills the texts of the mock popup. The default constructor sets them all, with the product name
 * as it is at that moment; the other constructor runs it first and then replaces the two button
 * texts.
 */
#include "framework/consent/NativePopupConfig.h"

#include "platform/engine/Application.h"

NativePopupConfig::NativePopupConfig() {
    MockPopup.title = "To play \"" + platform::Application::productName +
                      "\" you must agree to the Terms and Use from the developer of this app.";
    MockPopup.message = "I agree to the Terms & Use";
    MockPopup.grantedText = "Agree";
    MockPopup.deniedText = "Terms & Use";
}

NativePopupConfig::NativePopupConfig(const std::string& mockOkButton, const std::string& mockDenyButton)
    : NativePopupConfig() {
    MockPopup.grantedText = mockOkButton;
    MockPopup.deniedText = mockDenyButton;
}
