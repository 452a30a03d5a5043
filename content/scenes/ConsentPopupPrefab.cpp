/*
 * Builds the consent popup's whole object tree in code inside a prefab callback, handing each
 * finished piece to a field of the PopupGDPR component on the root. The root is switched off first
 * and nothing here turns it back on, so showing the popup is left to its user. Local helpers make
 * the black labels and the two switches. The OK button reaches the popup through a Ref, which is
 * the one callback wired here.
 */
#include "content/scenes/ConsentPopupPrefab.h"

#include "content/scenes/SceneWidgets.h"
#include "content/shared/UiBuild.h"
#include "framework/consent/CustomLinkHandler.h"
#include "framework/consent/CustomUIToggle.h"
#include "framework/consent/PopupGDPR.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using namespace content::ui;

namespace content {

namespace {

// Each call creates its own 64 by 64 texture, so no two sprites share pixels; the name is what
// sets them apart.
SpriteRef MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture2D>(64, 64));
    sprite->name = name;
    return sprite;
}

// The popup's texts are black on its white box.
Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 position, const std::string& text,
            float fontSize) {
    auto* label = widgets::Label(name, parent, size, position, text, fontSize);
    label->color = Color::black();
    return label;
}

// From the row's centre the control covers x -400 to -240 and the label -200 to 400, which fills
// the 800 wide row with a gap of 40 between them.
CustomUIToggle* Switch(const std::string& name, Transform* parent, Vector2 position, const std::string& text) {
    auto* row = Panel(name, parent, {800, 120}, position);
    Label("Label", row->transform(), {600, 120}, {100, 0}, text, 34);
    auto* control = Panel("Switch", row->transform(), {160, 80}, {-320, 0});
    auto* background = control->AddComponent<Image>();
    // The initial off state is set without raising a change event.
    control->AddComponent<Toggle>()->SetIsOnWithoutNotify(false);
    auto* ball = Panel("Midground", control->transform(), {70, 70});
    auto* toggle = control->AddComponent<CustomUIToggle>();
    toggle->background = background;
    toggle->midground = Picture(ball, Color::white());
    toggle->onSprite = MakeSprite("SwitchOn");
    toggle->offSprite = MakeSprite("SwitchOff");
    // The ball is 70 wide in a 160 wide switch, so with its centre at 80 - 35 = 45 its edge just
    // meets the switch's right edge. Resizing either one means working this out again.
    toggle->ballEndPos = 45;
    return toggle;
}

} // namespace

Prefab ConsentPopupPrefab() {
    return Prefab{"PopupGDPR",
                  [](GameObject& root) {
                      root.SetActive(false);
                      auto* popup = root.AddComponent<PopupGDPR>();
                      auto* bg = FullScreen("Background", root.transform());
                      auto* shade = bg->AddComponent<Image>();
                      shade->color = {0, 0, 0, 0.7f};
                      popup->background = shade;
                      auto* content = Panel("Content", root.transform(), {940, 1300});
                      content->AddComponent<Image>()->color = Color::white();
                      popup->popupContent = content;
                      auto* box = content->transform();

                      // The header and body are stored with their {0} slot unfilled; a reworded
                      // text has to keep the slot wherever the inserted value should appear.
                      popup->headerText = Label("Header", box, {860, 120}, {0, 540}, "Welcome to {0}", 56);
                      auto* body = Label("Content", box, {860, 420}, {0, 230},
                                         "{0} and its partners use data to show you ads and to measure and improve "
                                         "the game. Read our <link=\"https://beautycare.example/privacy\">Privacy "
                                         "Policy</link> and <link=\"https://beautycare.example/terms\">Terms of "
                                         "Use</link>.",
                                         34);
                      // The text must be a raycast target for taps on its links to reach the
                      // handler added to the same object.
                      body->raycastTarget = true;
                      body->gameObject()->AddComponent<CustomLinkHandler>();
                      popup->contentText = body;

                      popup->overFifteenToggle = Switch("OverFifteen", box, {0, -60}, "I am over 15 years old");
                      popup->consentConfirmToggle =
                          Switch("ConsentConfirm", box, {0, -200}, "I agree to personalised ads and analytics");
                      // Both flags start false to agree with the switches, which Switch builds in
                      // the off position.
                      popup->isOverFifteen = false;
                      popup->isConsentGiven = false;

                      auto* warning = Label("Warning", box, {860, 80}, {0, -320},
                                            "Please confirm that you are over 15 years old.", 30);
                      warning->color = Color::red();
                      // The field takes the label's object rather than its text, so the warning
                      // can be shown and hidden as a whole.
                      popup->warningText = warning->gameObject();

                      // The callback keeps a Ref and tests it before the call, so a tap that
                      // arrives once the popup is gone does nothing.
                      Ref<PopupGDPR> target(popup);
                      auto* ok =
                          widgets::MakeButton("OkButton", box, {500, 140}, {0, -500}, "", Color::green(), [target] {
                              if (target)
                                  target->OnOkButtonTap();
                          });
                      popup->okButton = ok->GetComponent<Button>();
                      popup->buttonEnabledSprite = MakeSprite("ButtonEnabled");
                      popup->buttonDisabledSprite = MakeSprite("ButtonDisabled");
                  },
                  true};
}

} // namespace content
