/*
 * Runs the consent popup's switches, texts and OK button. Init puts the current flags into the
 * toggles and hooks their callbacks; each change stores its flag and refreshes the button, and a
 * tap on OK closes the popup only when the age switch is on.
 */
#include "framework/consent/PopupGDPR.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace {
std::string WithProductName(std::string text) {
    const auto& name = platform::Application::productName;
    // Searching resumes behind the inserted name, so a name containing "{0}" cannot loop forever.
    // For "Play {0}" and "Sky" the match at 5 leads to a search from 8.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}
} // namespace

void PopupGDPR::Init() {
    if (overFifteenToggle) {
        overFifteenToggle->Initialize(isOverFifteen);
        overFifteenToggle->OnValueChanged = [this](bool on) { OverFifteenToggleOnValueChanged(on); };
    }
    if (consentConfirmToggle) {
        consentConfirmToggle->Initialize(isConsentGiven);
        consentConfirmToggle->OnValueChanged = [this](bool on) { ConsentConfirmToggleOnValueChanged(on); };
    }
    if (warningText)
        warningText->SetActive(false);
    DetermineButtonStatus();
    if (headerText)
        headerText->text = WithProductName(headerText->text);
    if (contentText)
        contentText->text = WithProductName(contentText->text);
}

// Changes only the sprite and not whether the button can be pressed, since a tap while the age
// switch is off must still reach OnOkButtonTap to show the warning.
void PopupGDPR::DetermineButtonStatus() {
    auto image = okButton ? okButton->gameObject()->GetComponent<platform::Image>() : platform::Ref<platform::Image>();
    if (!isOverFifteen) {
        if (image)
            image->sprite = buttonDisabledSprite;
        return;
    }
    if (image)
        image->sprite = buttonEnabledSprite;
    if (warningText)
        warningText->SetActive(false);
}

void PopupGDPR::OverFifteenToggleOnValueChanged(bool isEnabled) {
    isOverFifteen = isEnabled;
    DetermineButtonStatus();
}

void PopupGDPR::ConsentConfirmToggleOnValueChanged(bool isEnabled) {
    isConsentGiven = isEnabled;
    DetermineButtonStatus();
}

void PopupGDPR::OnOkButtonTap() {
    if (isOverFifteen) {
        Close();
        return;
    }
    if (warningText)
        warningText->SetActive(true);
}
