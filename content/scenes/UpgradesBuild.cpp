/*
 * Builds both halves of the upgrade feature and hooks them into the UI manager. The room comes
 * first, with one series of objects, one camera pose and one sparkle per upgrade, and it fills the
 * material list that is handed back at the end. The button panel follows: each upgrade's widgets
 * are collected in a small struct and then copied into the upgrade manager's fields. The start
 * screen's button leads in through the UI manager and the panel's leave button leads out through
 * it. Much starts hidden, to be shown by the game classes at run time.
 */
#include "content/scenes/UpgradesBuild.h"

#include "content/scenes/SceneWidgets.h"
#include "content/shared/SceneBuild.h"
#include "game/debug/PEDestoryTimed.h"
#include "game/debug/SimpleRotator.h"
#include "game/meta/UpgradeManager.h"
#include "game/meta/UpgradeSystem.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;
using namespace content::ui;
using namespace content::widgets;
using content::scene::Node;
using content::scene::Shape;

namespace content {

namespace {

// One object per level of a series, growing with the level.
void BuildSeries(Transform* series, const std::string& name, PrimitiveKind kind, Color color) {
    // Sizes run 0.4, 0.55, 0.7 and 0.85 while the colour factor climbs 0.7, 0.8, 0.9 and 1.
    // Lifting each object by half its size keeps its underside at the parent's height: level index
    // 2 is 0.7 tall and centred at 0.35. Names count from 1, so they end at 4.
    for (int level = 0; level < 4; ++level) {
        float size = 0.4f + 0.15f * static_cast<float>(level);
        auto* object = Shape(name + std::to_string(level + 1), series, kind, {size, size, size}, {0, size / 2, 0},
                             color * (0.7f + 0.1f * static_cast<float>(level)));
        // All levels occupy the same spot, so they start hidden and would overlap if several were
        // shown together.
        object->SetActive(false);
    }
}

// A short burst played when an upgrade is bought.
ParticleSystem* Sparkle(const std::string& name, Transform* parent, Vector3 position, Color color) {
    auto* go = Node(name, parent, position);
    go->AddComponent<PEDestoryTimed>();
    auto* particles = content::scene::Particles(go, color, true);
    // Without this the burst would go off as soon as its object became active, not when something
    // plays it.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    return particles;
}

// The room sits at the origin, so its poses' local values are the camera's own.
UpgradeSystem* BuildRoom(std::vector<MaterialPickerScript::MyMaterialSettings>& materials) {
    // Built hidden: it shows only between the upgrade button and the way out.
    auto* root = GameObject::Create("UpgradePlace");
    root->SetActive(false);
    auto* place = root->AddComponent<UpgradeSystem>();
    auto* room = root->transform();
    // The box is 0.1 thick and centred at -0.05, which puts the walking surface exactly at height
    // 0, where the series stand. The wall, 4 high and centred at 2, rises from that same height.
    auto* floor = Shape("Floor", room, PrimitiveKind::Box, {8, 0.1f, 8}, {0, -0.05f, 4}, {0.85f, 0.75f, 0.65f, 1});
    auto* wall = Shape("Wall", room, PrimitiveKind::Box, {8, 4, 0.1f}, {0, 2, 8}, {0.95f, 0.85f, 0.9f, 1});
    // Only the floor and the wall are listed for the caller; the fan and the upgrade objects are
    // left out.
    for (auto* surface : {floor, wall})
        materials.push_back({surface->name(), surface, surface->GetComponent<MeshRenderer>()->sharedMaterial()});
    auto* fan = Shape("CeilingFan", room, PrimitiveKind::Box, {1.6f, 0.05f, 0.2f}, {0, 3.8f, 4}, Color::white());
    fan->AddComponent<SimpleRotator>()->speed = 90;

    auto* chairs = Node("Upgrade1Objects", room, {-2, 0, 5});
    BuildSeries(chairs->transform(), "Chair", PrimitiveKind::Box, {0.9f, 0.4f, 0.6f, 1});
    auto* lamps = Node("Upgrade2Objects", room, {2, 0, 5});
    BuildSeries(lamps->transform(), "Mirror", PrimitiveKind::Cylinder, {0.6f, 0.8f, 1, 1});

    // The sparkles below are added to these parents after the series, so children 0 to 3 remain
    // the level objects and the sparkle follows as child 4. Keep that order if code walks the
    // children by index.
    place->Upgrade1Parent = chairs->transform();
    place->Upgrade2Parent = lamps->transform();
    place->initialcampos = Node("InitialCamPos", room, {0, 2.5f, -2}, {15, 0, 0})->transform();
    place->UPGR1campos = Node("Upgrade1CamPos", room, {-1.5f, 1.8f, 1.5f}, {15, 0, 0})->transform();
    place->UPGR2campos = Node("Upgrade2CamPos", room, {1.5f, 1.8f, 1.5f}, {15, 0, 0})->transform();
    place->Upgr1Particle = Sparkle("Upgrade1Sparkle", chairs->transform(), {0, 1, 0}, {1, 0.9f, 0.4f, 1});
    place->Upgr2Particle = Sparkle("Upgrade2Sparkle", lamps->transform(), {0, 1, 0}, {0.6f, 0.9f, 1, 1});
    // Each key is time, value and two flat tangents. The curve overshoots to 1.15 at 0.7 and
    // settles at 1, which gives a springy pop.
    place->openanim = AnimationCurve{{0, 0, 0, 0}, {0.7f, 1.15f, 0, 0}, {1, 1, 0, 0}};
    return place;
}

// Carries the widgets of one upgrade from the function that creates them to the one that assigns
// them to the manager. It only points at objects that live in the scene.
struct UpgradeTexts {
    Text* price;
    Text* value;
    Text* priceDeactive;
    Text* valueDeactive;
    GameObject* moneyIcon;
    GameObject* adsIcon;
    ParticleSystem* sparkle;
};

// The button object of one upgrade: child 0 the buy button, child 1 the cover for too little money.
GameObject* BuildUpgradeButton(Transform* panel, const std::string& title, float x, UpgradeTexts& texts) {
    auto* parent = Panel(title + "Upgrade", panel, {420, 300}, {x, 0});
    auto* buy = Panel("Buy", parent->transform(), {420, 300});
    buy->AddComponent<Image>()->color = {0.3f, 0.8f, 0.4f, 1};
    buy->AddComponent<Button>();
    Label("Title", buy->transform(), {400, 60}, {0, 110}, title, 44);
    texts.value = Label("Value", buy->transform(), {400, 60}, {0, 40}, "1", 48);
    texts.price = Label("Price", buy->transform(), {250, 70}, {40, -80}, "0", 48);
    // Both icons take the same place beside the price, so only one should be visible at a time;
    // the money icon is the one that starts shown.
    texts.moneyIcon = Panel("MoneyIcon", buy->transform(), {60, 60}, {-110, -80});
    Picture(texts.moneyIcon, {1, 0.84f, 0, 1});
    texts.adsIcon = Panel("AdsIcon", buy->transform(), {90, 60}, {-110, -80});
    Picture(texts.adsIcon, Color::white());
    texts.adsIcon->SetActive(false);

    // The same size as the buy button and created after it, so it hides that button entirely when
    // shown. It carries its own title, value and price, which therefore have to be updated along
    // with the others.
    auto* cover = Panel("Cover", parent->transform(), {420, 300});
    cover->AddComponent<Image>()->color = {0.4f, 0.4f, 0.4f, 1};
    Label("Title", cover->transform(), {400, 60}, {0, 110}, title, 44);
    texts.valueDeactive = Label("Value", cover->transform(), {400, 60}, {0, 40}, "1", 48);
    texts.priceDeactive = Label("Price", cover->transform(), {250, 70}, {40, -80}, "0", 48);
    cover->SetActive(false);
    // Added after the cover so that the child indexes of the buy button and the cover stay 0 and
    // 1.
    texts.sparkle = Sparkle("Sparkle", parent->transform(), {0, 0, 0}, {1, 1, 0.6f, 1});
    parent->SetActive(false);
    return parent;
}

UpgradeManager* BuildUpgradeButtons(UIMANAGER_G& ui, Transform* canvas) {
    auto* panel = Panel("UpgradeManager", canvas, {1000, 520}, {0, -1250});
    auto* manager = panel->AddComponent<UpgradeManager>();
    // The empty braces null every pointer until the builder fills them.
    UpgradeTexts first{}, second{};
    // At 420 wide and centred on -250 and 250, the buttons end at -40 and 40, which leaves a gap
    // of 80 between them.
    manager->Upgrade1Parent = BuildUpgradeButton(panel->transform(), "CHAIR", -250, first);
    manager->Upgrade2Parent = BuildUpgradeButton(panel->transform(), "MIRROR", 250, second);
    manager->Upgrade1PriceText = first.price;
    manager->Upgrade1ValueText = first.value;
    manager->Upgrade1PriceText_Deactive = first.priceDeactive;
    manager->Upgrade1ValueText_Deactive = first.valueDeactive;
    manager->moneyiconforUPGR1 = first.moneyIcon;
    manager->adsiconforUPGR1 = first.adsIcon;
    manager->Upgrade2PriceText = second.price;
    manager->Upgrade2ValueText = second.value;
    manager->Upgrade2PriceText_Deactive = second.priceDeactive;
    manager->Upgrade2ValueText_Deactive = second.valueDeactive;
    manager->moneyiconforUPGR2 = second.moneyIcon;
    manager->adsiconforUPGR2 = second.adsIcon;
    manager->Upgrade1Particle = first.sparkle;
    manager->Upgrade2Particle = second.sparkle;
    // Four prices per upgrade, as many as the objects that BuildSeries makes; when adding a level,
    // change both.
    manager->Upgrade1Prices = {50, 150, 300, 600};
    manager->Upgrade2Prices = {80, 200, 400, 800};
    manager->RWPlacesforUPGR1 = {2};
    manager->RWPlacesforUPGR2 = {3};
    // Rises from 0 to 1 at the halfway point and falls back to 0, so an effect driven by it ends
    // where it began.
    manager->ButtonEffect = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};

    Ref<UIMANAGER_G> uiRef(&ui);
    // A child of the panel, so it moves with the upgrade buttons. Its lower edge is at 210 - 55 =
    // 155, just above their top edge at 150.
    MakeButton("LeaveButton", panel->transform(), {360, 110}, {0, 210}, "PLAY", {0.2f, 0.6f, 1, 1},
               [uiRef] { uiRef->LeaveUpdatePlace(); });
    return manager;
}

} // namespace

std::vector<MaterialPickerScript::MyMaterialSettings> BuildUpgrades(UIMANAGER_G& ui, Transform* canvas) {
    std::vector<MaterialPickerScript::MyMaterialSettings> materials;
    // Passed by reference: the room builder appends its surfaces to the list that is returned
    // below.
    ui.UpgradePlace = BuildRoom(materials);
    ui._upgradeManager = BuildUpgradeButtons(ui, canvas);
    // The click handler outlives this call, so it holds a handle to the UI manager and not the
    // reference parameter.
    Ref<UIMANAGER_G> uiRef(&ui);
    // Out at x 550 until the start screen slides it in to x 317.
    ui.UpgradeButton = MakeButton("UpgradeButton", canvas, {220, 220}, {550, 350}, "ROOM", {0.9f, 0.5f, 0.7f, 1},
                                  [uiRef] { uiRef->UpgradeButtonClicked(); });
    return materials;
}

} // namespace content
