/*
 * Assembles the game scene from code when the scene manager runs the registered builder. Camera,
 * light, services and the level manager come first, then one canvas to which a separate function
 * adds each panel. Those functions create the objects, fill the fields of the panel's component
 * and store the panel in UIMANAGER_G, which later code uses to show it. The in-game bar has to be
 * built before the win panel, because the coin payout flies to its money panel. Button callbacks
 * capture Refs to components instead of raw pointers.
 */
#include "content/scenes/GameScene.h"

#include "content/scenes/DebugToolsBuild.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/UpgradesBuild.h"
#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/UiBuild.h"
#include "game/debug/FrameRate.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/meta/CharacterSettings.h"
#include "game/meta/GiftManager.h"
#include "game/meta/GiftSettings.h"
#include "game/meta/GiftUnlockedPanel.h"
#include "game/meta/RW_Panel.h"
#include "game/services/Analytics.h"
#include "game/services/EAdManager.h"
#include "game/ui/CoinSlider.h"
#include "game/ui/FailPanel.h"
#include "game/ui/Multipliers.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RWCheckSpinner.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/StagesBar.h"
#include "game/ui/UIMANAGER_G.h"
#include "game/ui/VIPimagesData.h"
#include "game/ui/WinPanelScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace content::ui;
using namespace content::widgets;

namespace content {

namespace {

Prefab SmallBox() {
    return Prefab{"SmallBox",
                  [](GameObject& root) {
                      RectOf(&root)->sizeDelta = {36, 36};
                      Picture(&root, Color::white());
                  },
                  true};
}

// Both marks are built visible at the centre, the gift mark over the VIP one, so a box that needs
// one or neither must have the rest switched off.
Prefab BigBox() {
    return Prefab{"BigBox",
                  [](GameObject& root) {
                      RectOf(&root)->sizeDelta = {56, 56};
                      Picture(&root, Color::white());
                      Picture(Panel("VipMark", root.transform(), {40, 40}), {1, 0.84f, 0, 1});
                      Picture(Panel("GiftMark", root.transform(), {40, 40}), {1, 0.4f, 0.7f, 1});
                  },
                  true};
}

Prefab Coin() {
    return Prefab{"Coin",
                  [](GameObject& root) {
                      RectOf(&root)->sizeDelta = {60, 60};
                      Picture(&root, {1, 0.84f, 0, 1});
                  },
                  true};
}

// Top of the screen: money counter, level label, settings; the stages bar below them.
void BuildInGame(UIMANAGER_G& ui, Transform* canvas) {
    // A reference, not a copy, so each assignment below lands in the UI manager itself.
    auto& in = ui._ingame;
    auto* money = Panel("MoneyPanel", canvas, {300, 100}, {-330, 860});
    Picture(money, {0, 0, 0, 0.4f});
    in.moneyPanel = money;
    in.moneyText = Label("MoneyText", money->transform(), {200, 80}, {40, 0}, "0");
    auto* moneyIcon = Panel("MoneyIcon", money->transform(), {70, 70}, {-100, 0});
    Picture(moneyIcon, {1, 0.84f, 0, 1});
    // Keeps the coin icon's transform, so the target follows the icon if the money panel is moved.
    in.flyingMoneyPOS = moneyIcon->transform();

    auto* level = Panel("LevelPanel", canvas, {300, 100}, {0, 860});
    in.levelPanel = level;
    in.levelText = Label("LevelText", level->transform(), {300, 100}, {0, 0}, "LV 1");

    Ref<UIMANAGER_G> manager(&ui);
    // Nearly invisible on purpose at alpha 0.05: it acts as a large tap area from y -700 to 200,
    // which leaves the buttons at the top of the screen free.
    in.TaptoStartButton = MakeButton("TapToStart", canvas, {1000, 900}, {0, -250}, "TAP TO START", {1, 1, 1, 0.05f},
                                     [manager] { manager->TapToStartClicked(); });

    auto* stages = Panel("StagesBar", canvas, {600, 60}, {0, 740});
    auto* markers = Panel("Markers", stages->transform(), {600, 60});
    for (int i = 0; i < 6; ++i) {
        // The shift of 45 centres an even number of markers: i from 0 to 5 gives x -225, -135,
        // -45, 45, 135 and 225. A different count needs a different shift.
        auto* marker = Panel("Stage" + std::to_string(i), markers->transform(), {50, 50},
                             {static_cast<float>(i - 2) * 90.0f - 45.0f, 0});
        Picture(marker, Color::white());
        // The Done mark is smaller than Inner and is added before it, so it stays covered until
        // Inner is switched off.
        Picture(Panel("Done", marker->transform(), {30, 30}), Color::green());
        Picture(Panel("Inner", marker->transform(), {40, 40}), {1, 0.6f, 0.8f, 1});
    }
    stages->AddComponent<StagesBar>()->barparent = markers->transform();
    stages->SetActive(false);
    in.stagesBar = stages;

    auto* settingsPanel = Panel("SettingsPanel", canvas, {500, 300}, {260, 600});
    Picture(settingsPanel, {0, 0, 0, 0.7f});
    auto* settings = settingsPanel->AddComponent<SettingsUI>();
    Ref<SettingsUI> switcher(settings);
    auto* haptic = MakeButton("HapticButton", settingsPanel->transform(), {300, 120}, {0, 0}, "HAPTIC",
                              {0.9f, 0.9f, 0.9f, 1}, [switcher] { switcher->HapticButtonClicked(); });
    // The mark is not kept in a field, so code that shows or hides it has to look it up under the
    // button.
    Picture(Panel("On", haptic->transform(), {60, 60}, {110, 0}), Color::green());
    settings->hapticButton = haptic;
    settingsPanel->SetActive(false);
    ui.settingsPanel = settingsPanel;
    Ref<GameObject> panel(settingsPanel);
    // Flips the panel's own active flag, so the first tap opens it and the next one closes it. The
    // button is the panel's sibling and therefore stays usable while the panel is hidden.
    ui._settingsUI = MakeButton("SettingsButton", canvas, {120, 120}, {460, 860}, "", {0.8f, 0.8f, 0.8f, 1},
                                [panel] { panel->SetActive(!panel->activeSelf()); });
}

// Anchored at the bottom: shown at y 122, hidden at y -400.
void BuildProgressBar(UIMANAGER_G& ui, Transform* canvas) {
    auto* barObject = Panel("ProgressBar", canvas, {700, 160}, {0, -400});
    // With both anchors at the bottom centre, y counts from the lower screen edge. At -400 the top
    // of the 160 high bar is at -320, so the bar is out of view on a screen of any height.
    RectOf(barObject)->anchorMin = RectOf(barObject)->anchorMax = {0.5f, 0};
    Picture(Panel("Background", barObject->transform(), {335, 100}), {0, 0, 0, 0.4f});
    // A container without size, so boxes placed in it are positioned from the middle of the bar.
    auto* boxes = Panel("Boxes", barObject->transform(), {0, 0});
    auto* bar = barObject->AddComponent<ProgressBar>();
    bar->BigBoxPrefab = BigBox();
    bar->SmallBoxPrefab = SmallBox();
    bar->BoxsParent = boxes->transform();
    bar->LeftText = Label("LeftText", barObject->transform(), {200, 50}, {-300, -60}, "", 32);
    bar->LeftImage = Picture(Panel("LeftImage", barObject->transform(), {80, 80}, {-300, 0}), Color::white());
    bar->RightText = Label("RightText", barObject->transform(), {200, 50}, {300, -60}, "", 32);
    bar->RightImage = Picture(Panel("RightImage", barObject->transform(), {80, 80}, {300, 0}), Color::white());
    bar->PB_Variables = {
        {nullptr, "Beginner", 5}, {nullptr, "Stylist", 5}, {nullptr, "Artist", 10}, {nullptr, "Star", 10}};
    ui._ingame.ProgressBar = barObject;
}

// Reads the money panel set by BuildInGame, so it must run after that function. The win script and
// the coin payout share the panel object: CLAIM starts the payout, and the payout's two events
// call back into the win script for the fade and for the next level.
void BuildWinPanel(UIMANAGER_G& ui, GiftManager& gifts, Transform* canvas) {
    auto* panelObject = FullScreen("WinPanel", canvas);
    Picture(panelObject, {0, 0, 0, 0.6f});
    auto* win = panelObject->AddComponent<WinPanelScript>();
    auto* coins = panelObject->AddComponent<CoinSlider>();
    auto* root = panelObject->transform();
    win->gainedgoldvaluelist = {25, 30, 35, 40, 45, 50, 60, 70, 80, 100};

    // Added first, so the fade lies behind everything else in the panel and does not dim the
    // buttons.
    auto* fade = FullScreen("FadeEffect", root);
    Picture(fade, {0, 0, 0, 0.3f});
    win->FadeEffect = fade;
    win->emoji = Panel("Emoji", root, {200, 200}, {0, 420});
    Picture(win->emoji.Get(), {1, 0.9f, 0.2f, 1});

    auto* before = Panel("BeforeFrame", root, {350, 350}, {-250, 270});
    win->beforeImage = before->AddComponent<RawImage>();
    // The picture is display only and must not catch taps; the after picture is treated the same
    // way.
    win->beforeImage->raycastTarget = false;
    win->beforeImageParent = before;
    auto* after = Panel("AfterFrame", root, {350, 350}, {250, 270});
    win->afterImage = after->AddComponent<RawImage>();
    win->afterImage->raycastTarget = false;
    win->afterImageParent = after;

    auto* giftBox = Panel("GiftBox", root, {500, 150}, {0, 456});
    Picture(giftBox, {1, 1, 1, 0.2f});
    win->giftPanel = giftBox;
    // The box is shown as part of the win panel, but its text and icons are handed to GiftManager,
    // so two components work on the same objects.
    gifts.giftPercentText = Label("GiftPercent", giftBox->transform(), {200, 60}, {150, 0}, "0 %", 40);
    // The six icons lie on one spot and all start hidden, so one at a time should be switched on.
    // Entry n of giftUIchar is the icon of outfit n, which makes the order of this loop matter.
    for (int outfit = 0; outfit < 6; ++outfit) {
        auto* icon = Panel("GiftIcon" + std::to_string(outfit), giftBox->transform(), {110, 110}, {-100, 0});
        Picture(icon, {0.5f, 0.5f, 0.5f, 1});
        auto* fill = Picture(Panel("Fill", icon->transform(), {110, 110}), {1, 0.4f, 0.7f, 1});
        // The pink image covers the grey one in proportion to its fill amount: at 0.5, half of the
        // icon's height is pink.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Vertical;
        icon->SetActive(false);
        gifts.giftUIchar.emplace_back(icon);
    }

    auto* frame = Panel("MultiplierFrame", root, {900, 300}, {0, 599});
    // The frame and the chooser inside it are separate fields. The frame stays active here while
    // the chooser is hidden, so both have to be active for the wheel to be seen.
    win->multiplierparent = frame;
    auto* chooserObject = Panel("MultiplierChoose", frame->transform(), {900, 300});
    auto* chooser = chooserObject->AddComponent<Multipliers>();
    const int values[] = {2, 3, 4, 5, 3, 2};
    for (int i = 0; i < 6; ++i) {
        // Centres run from -350 to 350 in steps of 140, and with a width of 130 this leaves gaps
        // of 10. For i = 2 the centre is at -70.
        auto* entry = Panel("Mult" + std::to_string(i), chooserObject->transform(), {130, 90},
                            {static_cast<float>(i) * 140.0f - 350.0f, 60});
        Multipliers::Multipler m;
        m.ParentObject = Picture(entry, {0.3f, 0.8f, 0.4f, 1});
        m.multiplierText = Label("Text", entry->transform(), {130, 90}, {0, 0}, "x" + std::to_string(values[i]));
        // The caption and the number come from the same array entry, so what the player reads
        // agrees with the stored multiplier.
        m.multiplier = values[i];
        chooser->_mults.push_back(m);
    }
    // Starts at x 0, in the gap between the third and fourth entries.
    chooser->arrow = Panel("Arrow", chooserObject->transform(), {20, 120}, {0, 0})->transform();
    Picture(chooser->arrow->gameObject(), Color::red());
    // Climbs from 0 to 1 at time 0.5 and falls back to 0 at time 1. The zero tangents slow it down
    // at both ends and at the peak; at time 0.25 it is exactly 0.5.
    chooser->arrowcurve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    chooser->currentMoneyText = Label("CurrentMoney", chooserObject->transform(), {300, 60}, {0, -40}, "", 40);
    Ref<Multipliers> chooserRef(chooser);
    chooser->AcceptButton =
        MakeButton("AcceptButton", chooserObject->transform(), {420, 110}, {0, -120}, "WATCH AND GET",
                   {0.2f, 0.6f, 1, 1}, [chooserRef] { chooserRef->AcceptButtonClicked(); });
    // The video and loading icons share one position and are both built visible. They go into
    // opposite lists of the spinner, which has to show one list and hide the other to keep them
    // from overlapping.
    auto* spinner = chooser->AcceptButton->AddComponent<RWCheckSpinner>();
    auto* videoIcon = Panel("VideoIcon", chooser->AcceptButton->transform(), {60, 60}, {-170, 0});
    Picture(videoIcon, Color::white());
    auto* loading = Panel("Loading", chooser->AcceptButton->transform(), {60, 60}, {-170, 0});
    Picture(loading, Color::gray());
    spinner->onRewardedObjects = {videoIcon};
    spinner->offRewardedObjects = {loading};
    chooserObject->SetActive(false);
    win->multiplierChoose = chooserObject;

    win->gainedMoneyText = Label("GainedMoney", root, {400, 100}, {0, 330}, "0", 72);
    Ref<CoinSlider> payout(coins);
    auto* claim = MakeButton("ClaimButton", root, {400, 140}, {0, 126}, "CLAIM", {0.3f, 0.8f, 0.3f, 1},
                             [payout] { payout->StartCoin(); });
    // Hidden until other code offers it. Both the win script and the coin payout keep this same
    // button, so either can change its state.
    claim->SetActive(false);
    win->GetMoneyButton = claim;
    auto* icons = Panel("MoneyIcons", root, {300, 80}, {0, -60});
    Picture(icons, {1, 0.84f, 0, 1});
    icons->SetActive(false);
    win->MoneyIconParent = icons;

    coins->CoinIcon = Coin();
    // The same position as the CLAIM button, so coins appear to come out of it; move the two
    // together.
    coins->coinGenerateCenter = Panel("CoinCenter", root, {10, 10}, {0, 126})->transform();
    // Coins fly to the money panel in the in-game bar, which lies outside this panel. The same
    // transform is also the effect's target below.
    coins->CoinMovePos = ui._ingame.moneyPanel->transform();
    // The payout writes to the very label the win script uses for the gained amount, so the two
    // must not both drive it at once.
    coins->coinTextinPanel = win->gainedMoneyText;
    coins->ButtonClaim = claim;
    coins->EffectON = true;
    coins->EffectObject = ui._ingame.moneyPanel->transform();
    // A straight line from 0 to 1, so the curve's value equals its time.
    coins->effectcurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<WinPanelScript> winRef(win);
    // Subscribed once while building. The win script's next-level step depends on the payout
    // raising this event, so a payout that never completes would leave the player on this panel.
    coins->onComplete.Add([winRef] { winRef->NextLevelCall(); });
    coins->blackEffect.Add([winRef] { winRef->FadeEffectStart(); });

    // Hidden only after the fields and events are set, so the panel is complete the first time it
    // is shown.
    panelObject->SetActive(false);
    ui.WinPanel = panelObject;
}

void BuildFailPanel(UIMANAGER_G& ui, Transform* canvas) {
    auto* panelObject = FullScreen("FailPanel", canvas);
    Picture(panelObject, {0, 0, 0, 0.7f});
    auto* fail = panelObject->AddComponent<FailPanel>();
    auto* root = panelObject->transform();
    fail->tittleText = Label("Title", root, {800, 120}, {0, 500}, "SKIP THIS LEVEL", 72);
    auto* countdown = Panel("Countdown", root, {220, 220}, {0, 200});
    Picture(countdown, {0.2f, 0.2f, 0.2f, 1});
    fail->fillerCountdown = Picture(Panel("Filler", countdown->transform(), {200, 200}), Color::white());
    // Must be the filled type for the fill amount to have an effect; the square then empties over
    // the dark one behind it, which is slightly larger and stays visible as a border.
    fail->fillerCountdown->type = Image::Type::Filled;
    fail->countdownText = Label("CountdownText", countdown->transform(), {200, 200}, {0, 0}, "5", 96);
    Ref<FailPanel> failRef(fail);
    fail->skipButton = MakeButton("SkipButton", root, {500, 140}, {0, -200}, "SKIP", {0.2f, 0.6f, 1, 1},
                                  [failRef] { failRef->Skipped(); });
    // The field is called continue, but the caption reads RESTART and a tap is reported to the
    // panel as a rejection.
    fail->continueButton = MakeButton("ContinueButton", root, {500, 140}, {0, -450}, "RESTART", {0.8f, 0.8f, 0.8f, 1},
                                      [failRef] { failRef->Rejected(); });
    panelObject->SetActive(false);
    ui.FailPanel = panelObject;
}

void BuildSpecialLevelPanel(UIMANAGER_G& ui, Transform* canvas) {
    auto* panelObject = FullScreen("SpecialLevelOrderPanel", canvas);
    Picture(panelObject, {0.1f, 0, 0.2f, 0.9f});
    auto* root = panelObject->transform();
    Label("Title", root, {800, 120}, {0, 700}, "VIP LEVEL", 80);
    auto* picture = Panel("SpecialLevelImage", root, {600, 600}, {0, 200});
    ui.SpecialLevelImage = picture->AddComponent<RawImage>();
    ui.SpecialLevelImage->raycastTarget = false;
    // Centred on the picture and added after it, so it covers the middle of the picture until it
    // is hidden. Both start visible here.
    auto* loading = Panel("Loading", root, {200, 200}, {0, 200});
    Picture(loading, Color::gray());
    ui.noimageAnimLoading = loading;
    ui.SpecialLevelInfoText = Label("Info", root, {800, 100}, {0, -200}, "", 56);
    Ref<UIMANAGER_G> manager(&ui);
    // This panel has no component of its own, so both answers go straight to the UI manager.
    MakeButton("AcceptButton", root, {420, 140}, {-230, -600}, "PLAY", {0.2f, 0.6f, 1, 1},
               [manager] { manager->SpecialLevelAccepted(); });
    MakeButton("RejectButton", root, {420, 140}, {230, -600}, "NO THANKS", {0.8f, 0.8f, 0.8f, 1},
               [manager] { manager->SpecialLevelRejected(); });
    panelObject->SetActive(false);
    ui.SpecialLevelOrderPanel = panelObject;
}

// The reveal character: a body with its outfits, dressed as the character the gift box filled for.
GameObject* BuildRevealCharacter(Transform* parent) {
    auto* stage = GameObject::Create("GiftCharacterStage", parent);
    // Dressed as the character the box filled for; it shows no animated pose to copy.
    auto character = scene::BuildCharacter("GiftCharacter", stage->transform(), true);
    character.settings->IsForBeforeAfter = true;
    // The panel builder later fetches the Animator from the object named GiftCharacter, so this
    // step has to stay before that lookup.
    scene::AnimatorBuild().State("Idle", nullptr, true).OnTriggerPlay("giftanim", "Gift").AddTo(character.root);
    auto* outside = GameObject::Create("OutCamPos", stage->transform());
    // The outer point is 3 units to the side, while InCamPos keeps the stage's origin; the mover
    // gets both as the two ends of the character's path.
    outside->transform()->SetLocalPosition({3, 0, 0});
    GameObject::Create("InCamPos", stage->transform());
    auto* mover = stage->AddComponent<GiftSettings>();
    mover->_character = character.root->transform();
    mover->outCamPos = outside->transform();
    // Looked up by name, so the text must match the object created a few lines above or the field
    // stays null.
    mover->inCamPos = stage->transform()->Find("InCamPos");
    return stage;
}

void BuildGiftUnlockedPanel(UIMANAGER_G& ui, Transform* canvas) {
    auto* panelObject = FullScreen("GiftUnlockedPanel", canvas);
    Picture(panelObject, {0, 0, 0, 0.8f});
    auto* panel = panelObject->AddComponent<GiftUnlockedPanel>();
    auto* root = panelObject->transform();
    auto* shiny = Panel("Shiny", root, {800, 800}, {0, 250});
    Picture(shiny, {1, 1, 0.6f, 0.4f});
    panel->shinyEffect = shiny;
    // Groups the character's picture and its stage under one object, so a single switch shows or
    // hides the two together.
    auto* pictures = FullScreen("PictureObjects", root);
    panel->RawImagePanelObjects = pictures;
    auto* character = Panel("CharacterPicture", pictures->transform(), {600, 800}, {0, 250});
    panel->RawImageCharUI = character->AddComponent<RawImage>();
    panel->RawImageCharUI->raycastTarget = false;
    panel->unlockedText = Label("UnlockedText", root, {800, 120}, {0, 750}, "NEW CHARACTER!", 72)->gameObject();
    Ref<UIMANAGER_G> manager(&ui);
    panel->acceptButton = MakeButton("AcceptButton", root, {500, 140}, {0, -450}, "GET IT", {0.2f, 0.6f, 1, 1},
                                     [manager] { manager->AcceptUnlockedGift(); });
    panel->rejectButton = MakeButton("RejectButton", root, {500, 140}, {0, -700}, "NO THANKS", {0.8f, 0.8f, 0.8f, 1},
                                     [manager] { manager->RejectUnlockedGift(); });
    // Shown with the panel's pictures, so each reveal dresses it for the gift of that moment.
    auto* stage = BuildRevealCharacter(pictures->transform());
    // The result of the lookup is used at once, so renaming the character in BuildRevealCharacter
    // without changing this text would break scene building.
    panel->charAnim = stage->transform()->Find("GiftCharacter")->gameObject()->GetComponent<Animator>();
    panelObject->SetActive(false);
    ui.giftUnlockedPanel = panelObject;
}

// The lists of buttons, tool pictures, frames and tags grow together, one entry per slot, so one
// slot number indexes all of them. Pushing to one list and skipping another would shift every
// later slot.
void BuildToolPanel(UIMANAGER_G& ui, Transform* canvas) {
    auto* panelObject = Panel("RWPanel", canvas, {1000, 320}, {0, -760});
    Picture(panelObject, {0, 0, 0, 0.5f});
    auto* panel = panelObject->AddComponent<RW_Panel>();
    Ref<RW_Panel> panelRef(panel);
    for (int slot = 0; slot < 3; ++slot) {
        // Slots sit at x -320, 0 and 320, leaving gaps of 40. The callback copies the slot number,
        // because the loop variable has changed or gone by the time of a tap.
        auto* button = MakeButton("Slot" + std::to_string(slot), panelObject->transform(), {280, 280},
                                  {static_cast<float>(slot - 1) * 320.0f, 0}, "", {0.9f, 0.9f, 0.9f, 1},
                                  [panelRef, slot] { panelRef->ButtonClicked(slot); });
        panel->slotsparent.emplace_back(button);
        auto* tool = Panel("Tool", button->transform(), {200, 200});
        panel->toolsImages.emplace_back(tool->AddComponent<RawImage>());
        panel->toolsImages.back()->raycastTarget = false;
        // Ten units larger than the button, so it sticks out by 5 on each side, and it is added
        // after the tool so that its half-transparent green tints it.
        auto* frame = Panel("Frame", button->transform(), {290, 290});
        Picture(frame, {0.2f, 0.9f, 0.3f, 0.5f});
        frame->SetActive(false);
        panel->activeSlotFrame.emplace_back(frame);
        auto* tag = Panel("Tag", button->transform(), {200, 70}, {0, -100});
        Picture(tag, {0, 0, 0, 0.6f});
        panel->PricePanels.emplace_back(tag);
        // The panel has one price text and one coin icon, which belong to the middle slot. The
        // last slot gets a fixed VIDEO caption and the first slot's tag stays blank.
        if (slot == 1) {
            panel->pricemoneytext = Label("Price", tag->transform(), {140, 60}, {30, 0}, "0", 36);
            panel->moneyicon = Picture(Panel("Coin", tag->transform(), {50, 50}, {-70, 0}), {1, 0.84f, 0, 1});
        }
        if (slot == 2)
            Label("Video", tag->transform(), {180, 60}, {0, 0}, "VIDEO", 36);
    }
    auto* bought = Panel("BoughtEffect", panelObject->transform(), {300, 80}, {0, 220});
    panel->BoughtEffectText = Label("Text", bought->transform(), {300, 80}, {0, 0}, "", 48);
    bought->SetActive(false);
    panel->boughtEffect = bought;
    // Shares its place just above the panel with the bought effect, so showing both at once would
    // overlap them. Both start hidden.
    auto* notEnough = Panel("NotEnoughMoney", panelObject->transform(), {400, 80}, {0, 220});
    Label("Text", notEnough->transform(), {400, 80}, {0, 0}, "NOT ENOUGH COINS", 40);
    notEnough->SetActive(false);
    panel->NotEnoughMoneyEffect = notEnough;
    panelObject->SetActive(false);
    ui.RWPanel = panelObject;
}

// The UI manager is added before the panels because each builder writes into it. Order also
// decides what covers what, since later children are drawn over earlier ones.
void BuildCanvas(KUVO_SceneManager& manager, GiftManager& gifts) {
    auto* canvasObject = GameObject::CreateUI("GameCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Weighs width and height equally by taking the geometric mean of the two ratios. A 1080 by
    // 2160 screen has ratios 1 and 1.125, which gives a scale of about 1.06.
    scaler->matchWidthOrHeight = 0.5f;
    auto* ui = canvasObject->AddComponent<UIMANAGER_G>();
    auto* canvas = canvasObject->transform();

    BuildInGame(*ui, canvas);
    BuildProgressBar(*ui, canvas);

    auto* info = Panel("LevelInfoPanel", canvas, {800, 100}, {0, 640});
    ui->LevelInfoPanel = info;
    ui->LevelInfoText = Label("LevelInfoText", info->transform(), {800, 100}, {0, 0}, "", 52);
    info->SetActive(false);

    BuildToolPanel(*ui, canvas);
    BuildWinPanel(*ui, gifts, canvas);
    BuildFailPanel(*ui, canvas);
    BuildSpecialLevelPanel(*ui, canvas);
    BuildGiftUnlockedPanel(*ui, canvas);

    // The upgrades are built first because they return the room materials, which are then moved
    // into the colour picker. The vector must not be used after that.
    auto roomMaterials = BuildUpgrades(*ui, canvas);
    BuildDebugTools(manager, canvas, std::move(roomMaterials));

    // Comes last so that it covers the whole canvas, debug tools included, while it is shown.
    auto* connection = FullScreen("ConnectionUI", canvas);
    connection->AddComponent<Image>()->color = {0, 0, 0, 0.85f};
    Label("Text", connection->transform(), {900, 200}, {0, 0}, "NO INTERNET CONNECTION", 64);
    connection->SetActive(false);
    ui->ConnectionUI = connection;
}

void BuildGameScene(const LevelCatalogue& catalogue) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition({0, 1, -10});
    auto* light = GameObject::Create("Directional Light")->AddComponent<Light>();
    light->transform()->SetLocalEulerAngles({50, 330, 0});
    light->shadows = LightShadows::Soft;

    auto* services = GameObject::Create("GameServices");
    services->AddComponent<KUVO::Analytics>();
    services->AddComponent<EAdManager>();
    services->AddComponent<FrameRate>();

    auto* vip = GameObject::Create("VIPimagesData")->AddComponent<VIPimagesData>();
    // The host is joined as it stands and the path brings its own slash, so a host ending in a
    // slash would produce two in a row.
    vip->jsonURL = catalogue.vipPicturesHost + "/makeup_vip_photos/data.json";

    auto* managerObject = GameObject::Create("KUVO_SceneManager");
    auto* manager = managerObject->AddComponent<KUVO_SceneManager>();
    // Sits on the same object as the level manager. The one instance is passed to both the manager
    // and the win panel's gift box, so they see the same progress.
    auto* gifts = managerObject->AddComponent<GiftManager>();
    gifts->giftSettings = GiftManager::GiftSettings::SpesificLevels;
    gifts->giftLevels = {3, 7};
    manager->levelcontainer = catalogue.levels;
    // Normal levels have a play order separate from their container. For VIP levels the same list
    // serves as both, so they follow the catalogue's own order.
    manager->order = catalogue.PlayOrder();
    manager->SpecialLevelContainer = catalogue.vipLevels;
    manager->SpecialLevelorder = catalogue.vipLevels;
    manager->SpecialLevelOrdersIndexes = catalogue.VipPositionList();
    manager->MainSceneCam = camera;
    manager->giftmanageR_ = gifts;
    manager->_vipImagesData = vip;

    // Runs last because the debug tools and the gift box store further references in these two
    // components.
    BuildCanvas(*manager, *gifts);
}

} // namespace

// The callback keeps its own copy of the catalogue, so the builder can run long after this call
// returns, and changes the caller makes to its catalogue later do not reach the scene.
void RegisterGameScene(LevelCatalogue catalogue, const std::string& sceneName) {
    SceneManager::RegisterBuilder(sceneName, [catalogue](Scene&) { BuildGameScene(catalogue); });
}

} // namespace content
