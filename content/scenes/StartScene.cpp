/*
 * Builds the start scene from code when the scene manager asks for it by name. Canvas objects come
 * first: a loading screen inside the safe area, then a parent for popups. The entry object follows
 * and receives its installers in sequence, because the popup settings point at that popup parent
 * and the last installer takes the handler and SDK prefabs. The prefab functions only describe
 * objects; each passes a build function that fills in whatever root it is given.
 */
#include "content/scenes/StartScene.h"

#include "content/scenes/ConsentPopupPrefab.h"
#include "content/shared/UiBuild.h"
#include "framework/common/SdkObjectCreator.h"
#include "framework/common/ZorvPopupInstallers.h"
#include "framework/consent/PopupGDPR.h"
#include "framework/core/PopupInstanceId.h"
#include "framework/core/UpdatePopup.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/core/ZorvFrameworkInjector.h"
#include "framework/core/ZorvFrameworkInjectorInstaller.h"
#include "framework/core/ZorvFrameworkInstaller.h"
#include "framework/core/ZorvFrameworkSafeArea.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "framework/ui/LoadingSceneHandler.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/ProgressBarShineEffect.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace content::ui;

namespace content {

namespace {

// Call this before adding the popup's content: the backdrop then comes earlier among the children
// and lies behind it. The popups here pass black at 0.7 alpha, which dims the screen but does not
// hide it.
Image* Background(GameObject* popup, Color color) {
    auto* bg = FullScreen("Background", popup->transform());
    auto* image = bg->AddComponent<Image>();
    image->color = color;
    return image;
}

Prefab UpdatePopupPrefab() {
    return Prefab{"UpdatePopup",
                  [](GameObject& root) {
                      // The root is switched off before the component is added, so the popup is
                      // not active while its fields are still empty. Keep this line first.
                      root.SetActive(false);
                      auto* popup = root.AddComponent<UpdatePopup>();
                      popup->background = Background(&root, {0, 0, 0, 0.7f});
                      auto* content = Panel("Content", root.transform(), {900, 700});
                      content->AddComponent<Image>()->color = Color::white();
                      auto* text = Panel("Text", content->transform(), {800, 400}, {0, 80})->AddComponent<Text>();
                      // The numbered braces are placeholders and stay in the text as built;
                      // changing the wording must keep all three numbers.
                      text->text = "A new version of {0} is out ({1}). Update it from {2} to keep playing.";
                      text->color = Color::black();
                      popup->content = text;
                      popup->storeText = ZorvPlatformSpecificString("the App Store", "Google Play");
                      popup->popupContent = content;
                      auto* button = Panel("UpdateButton", content->transform(), {500, 140}, {0, -220});
                      button->AddComponent<Image>()->color = Color::green();
                      // The handle is made inside the build function, so each root that is built
                      // gets a button wired to its own popup and not to one shared by all.
                      Ref<UpdatePopup> target(popup);
                      button->AddComponent<Button>()->onClick.Add([target] { target->UpdateApp(); });
                  },
                  true};
}

Prefab InstanceIdPopupPrefab() {
    return Prefab{"PopupInstanceId",
                  [](GameObject& root) {
                      // Hidden first for the same reason as the update popup: the background,
                      // content and text fields are filled in only after the component exists.
                      root.SetActive(false);
                      auto* popup = root.AddComponent<PopupInstanceId>();
                      popup->background = Background(&root, {0, 0, 0, 0.7f});
                      auto* content = Panel("Content", root.transform(), {900, 600});
                      content->AddComponent<Image>()->color = Color::white();
                      popup->popupContent = content;
                      auto* text = Panel("Token", content->transform(), {800, 200}, {0, 100})->AddComponent<Text>();
                      text->color = Color::black();
                      popup->contentText = text;
                      // Both buttons copy this one handle into their click handlers, so copying
                      // and sharing act on the same popup and its token text.
                      Ref<PopupInstanceId> target(popup);
                      auto* copy = Panel("CopyButton", content->transform(), {350, 120}, {-200, -180});
                      copy->AddComponent<Image>();
                      copy->AddComponent<Button>()->onClick.Add([target] { target->CopyText(); });
                      auto* share = Panel("ShareButton", content->transform(), {350, 120}, {200, -180});
                      share->AddComponent<Image>();
                      share->AddComponent<Button>()->onClick.Add([target] { target->ShareText(); });
                  },
                  true};
}

Prefab HandlerPrefab() {
    return Prefab("ZorvFramework", [](GameObject& root) { root.AddComponent<ZorvFrameworkHandler>(); });
}

// The SDK objects differ only in name: the same component goes on each, so the name is the one
// thing here that tells them apart.
Prefab SdkObjectPrefab(const std::string& name) {
    return Prefab(name, [](GameObject& root) { root.AddComponent<SdkObjectCreator>(); });
}

void BuildStartScene(const std::function<void(GameObject&)>& moreInstallers) {
    GameObject::Create("SceneContext")->AddComponent<SceneContext>();

    auto* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    // Halfway between matching width (0) and matching height (1), so screens taller or wider than
    // 1080 by 1920 are scaled by a blend of both.
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = canvasObject->transform();

    auto* safe = FullScreen("SafeArea", canvas);
    safe->AddComponent<ZorvFrameworkSafeArea>();

    // The loading screen hangs under the safe area, so whatever that component does to its
    // rectangle also applies to the title and the bar.
    auto* loading = FullScreen("LoadingScreen", safe->transform());
    loading->AddComponent<CanvasGroup>();
    loading->AddComponent<Image>()->color = ZorvFrameworkSettings::LoadingScreenBackground();
    loading->AddComponent<LoadingSceneHandler>()->sceneToLoad = "GameScene";
    auto* title = Panel("Title", loading->transform(), {900, 200}, {0, 400})->AddComponent<Text>();
    title->text = "Beauty Care";
    title->fontSize = 96;
    auto* barObject = Panel("ProgressBar", loading->transform(), {700, 60}, {0, -500});
    barObject->AddComponent<Image>()->color = {0.3f, 0.3f, 0.3f, 1};
    // The dark frame, the fill and the shine are stacked by creation order: the fill is a child of
    // the frame, and the shine is added after it so that it shows on top.
    auto* fill = FullScreen("Fill", barObject->transform())->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->color = {1, 0.45f, 0.7f, 1};
    // The bar component sits on the frame but drives the fill image through this field; without it
    // the bar has no image to grow.
    barObject->AddComponent<UI::ProgressBar>()->filler = fill;
    auto* shine = Panel("Shine", barObject->transform(), {80, 60});
    shine->AddComponent<Image>()->color = {1, 1, 1, 0.4f};
    shine->AddComponent<ProgressBarShineEffect>();

    // Popups hang directly under the canvas, not under the safe area, so a backdrop can cover the
    // whole screen. Being created after the safe area, this parent also comes later in the canvas
    // and lies over the loading screen.
    auto* popupParent = FullScreen("PopupParent", canvas);

    auto* entry = GameObject::Create("ZorvFrameworkInjector");
    entry->AddComponent<ZorvFrameworkInjector>();
    entry->AddComponent<ZorvFrameworkInstaller>();
    auto* popups = entry->AddComponent<ZorvPopupHandlerInstaller>();
    popups->popupHandlerSettings.transform = popupParent->transform();
    // Each template ties a popup class to the prefab that builds it. The class named here must be
    // the one the prefab adds to its root.
    popups->popupHandlerSettings.popupTemplates = {PopupTemplate::Of<UpdatePopup>(UpdatePopupPrefab()),
                                                   PopupTemplate::Of<PopupInstanceId>(InstanceIdPopupPrefab()),
                                                   PopupTemplate::Of<PopupGDPR>(ConsentPopupPrefab())};
    // The hook is optional, and calling an empty std::function throws, hence the test. It runs
    // after the popup settings are complete, so an extra installer can already find them on the
    // entry object.
    if (moreInstallers)
        moreInstallers(*entry);
    // This installer goes on last; an installer added below it would break the order that the
    // hook's callers rely on.
    auto* injector = entry->AddComponent<ZorvFrameworkInjectorInstaller>();
    injector->zorvFrameworkPrefab = HandlerPrefab();
    injector->gameStatsPrefab = SdkObjectPrefab("GameStatsSdk");
    injector->attributionPrefab = SdkObjectPrefab("AttributionSdk");
}

} // namespace

// Nothing is built here, only registered. The lambda keeps its own copy of the hook, which runs
// again each time the scene is built, so it must not assume a single call.
void RegisterStartScene(std::function<void(GameObject& entry)> moreInstallers, const std::string& sceneName) {
    SceneManager::RegisterBuilder(sceneName, [moreInstallers](Scene&) { BuildStartScene(moreInstallers); });
}

} // namespace content
