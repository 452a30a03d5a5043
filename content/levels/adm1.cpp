/*
 * Builds the ADM1 level in code: a board with three strips to scrape, dirt and spots to wipe,
 * spoons for spreading, melting and pouring, and the canvas with its touch panel and hints.
 * BuildADM1 checks the spot counts, puts the scene controller on the root and then calls one
 * helper per group, wiring the returned objects into the controller and the other components. The
 * order matters where one group needs another: the spatula takes the strips' clip players and the
 * spoon's spread material, and the touch limit takes the cloth's handle. Objects for later steps
 * start inactive. Distances shared between groups are constants, so the geometry and the reach
 * check stay in agreement.
 */
#include "content/levels/adm1.h"

#include "content/shared/ClothSpots.h"
#include "content/shared/InReach.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm1/ADM1TouchLimit.h"
#include "game/mechanics/a_series/adm1/KasikDokme_A.h"
#include "game/mechanics/a_series/adm1/Kasik_A.h"
#include "game/mechanics/a_series/adm1/Mum.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/a_series/adm1/Spatula_A.h"
#include "game/mechanics/a_series/adm1/TouchController_A.h"
#include "game/mechanics/a_series/adm1/TutorialADM1.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "game/mechanics/shared/Ortu.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// The layer of the surface the cleaning panel's ray meets.
constexpr int TouchLayer = 8;
// Strips run along z from the start line to the end line; the lanes lie side by side in x.
constexpr float StripStart = -0.17f;
constexpr float StripEnd = 0.15f;
// Lanes are 0.08 apart and the pieces 0.05 wide, which leaves a gap of 0.03 between neighbouring
// strips. The spatula's start markers use the same values, so a lane can be moved here alone.
constexpr float LaneX[3] = {0.08f, 0, -0.08f};
constexpr int PiecesPerStrip = 6;
// The spatula advances clip seconds at five times its distance.
constexpr float StripClipLength = (StripEnd - StripStart) * 5;
// The panel keeps the cloth's handle inside this sphere around the level's origin; the cloth wipes what its
// sphere touches.
constexpr float DragRadius = 0.3f;
// Used both for the cloth's collider and for the reach check, which must describe the same wiper.
constexpr float WiperRadius = 0.035f;
constexpr float SpotSize = 0.03f;

// Spots lie in rows of five across the surface.
Vector3 SpotPosition(int i) {
    // The remainder picks the column and the integer division the row: spot 7 is column 2 of row
    // 1, at x 0 and z 0. Rows are 0.12 apart and are added towards positive z without a limit, so
    // a larger count pushes spots away from the centre.
    return {-0.12f + 0.06f * static_cast<float>(i % 5), 0.002f, -0.12f + 0.12f * static_cast<float>(i / 5)};
}

// A spot counts only when the cloth, with its handle held at the edge of the drag sphere, still touches it.
int ReachableSpots(int spots) {
    // The limit comes to 0.3 + 0.035 + 0.015 = 0.35 from the origin. Spots 15 to 19, at z 0.24,
    // lie at most about 0.27 away and count; the next row, at z 0.36, is beyond it. More than 20
    // spots therefore adds none that can be reached.
    return InReach(spots, SpotPosition, DragRadius + WiperRadius + SpotSize / 2);
}

struct Strips {
    Animation* players[3];
};

// Each strip's node sits at the end line, so positions inside it run from -0.32 at the start line
// to 0 at the end. The clip moves the peel over that range in 0.32 * 5 = 1.6 seconds while it
// grows from 0.3 to 1.6 in height and depth. The players are returned in lane order, which the
// spatula relies on.
Strips BuildStrips(Transform* level) {
    Strips strips{};
    const Color stripColor{0.85f, 0.55f, 0.65f, 1};
    for (int lane = 0; lane < 3; ++lane) {
        auto* strip = Node("Serit" + std::to_string(lane + 1), level, {LaneX[lane], 0.004f, StripEnd});
        const float startZ = StripStart - StripEnd;
        // The peeled roll gathers in front of the blade as the clip plays.
        Shape("Peel", strip->transform(), PrimitiveKind::Cylinder, {0.05f, 0.012f, 0.012f}, {0, 0.006f, startZ},
              stripColor, {0, 0, 90});
        auto* pieces = Node("Pieces", strip->transform(), Vec3::zero);
        for (int i = 0; i < PiecesPerStrip; ++i) {
            // Centres run from -0.27 to -0.045 within the strip, or -0.12 to 0.105 in the level.
            // With a depth of 0.03 and a step of 0.045, the pieces are 0.015 apart and stay
            // between the start and end lines.
            float z = -0.27f + 0.045f * static_cast<float>(i);
            auto* piece = Shape("Piece" + std::to_string(i), pieces->transform(), PrimitiveKind::Box,
                                {0.05f, 0.006f, 0.03f}, {0, 0, z}, stripColor);
            Box(piece, {0.05f, 0.006f, 0.03f});
        }
        // The clip addresses its target by the name "Peel", so it must match the name of the child
        // shape created above.
        strips.players[lane] =
            AddClipPlayer(strip, "SeritPeel" + std::to_string(lane + 1), StripClipLength, WrapMode::Once, "Peel",
                          {{ClipProperty::LocalPosition(2), Line(StripClipLength, startZ, 0)},
                           {ClipProperty::LocalScale(1), Line(StripClipLength, 0.3f, 1.6f)},
                           {ClipProperty::LocalScale(2), Line(StripClipLength, 0.3f, 1.6f)}},
                          true);
    }
    return strips;
}

// Starts the spatula in the first lane at the start line and gives it plain nodes as markers for
// its later poses. The strips and the spread object must exist already, since their pointers are
// stored here.
Spatula_A* BuildSpatula(Transform* level, const Strips& strips, GameObject* spread) {
    auto* go = Node("Spatula", level, {LaneX[0], 0, StripStart});
    auto* blade = Shape("Blade", go->transform(), PrimitiveKind::Box, {0.16f, 0.004f, 0.05f}, {0, 0.01f, -0.02f},
                        {0.75f, 0.78f, 0.8f, 1}, {8, 2, 3});
    Node("GatherPoint", blade->transform(), {0, 0.01f, -0.01f});
    Shape("Handle", go->transform(), PrimitiveKind::Box, {0.03f, 0.015f, 0.22f}, {0, 0.05f, -0.16f},
          {0.3f, 0.2f, 0.15f, 1}, {-15, 0, 0});
    KinematicBody(go);
    // The scraping edge: wider than a lane, so it passes over the neighbouring strips' pieces.
    Box(go, {0.16f, 0.02f, 0.02f}, {0, 0.012f, 0.015f}, true);

    auto* spatula = go->AddComponent<Spatula_A>();
    spatula->spatulaSpeed = 2;
    // The player order has to match the lanes of the start markers below: the first strip is at x
    // 0.08, the second at 0 and the third at -0.08.
    spatula->serit1 = strips.players[0];
    spatula->serit2 = strips.players[1];
    spatula->serit3 = strips.players[2];
    // One end marker serves all three lanes, because every strip ends at the same z.
    spatula->lastPos = Node("StripEndLine", level, {0, 0, StripEnd})->transform();
    spatula->scndStartPos = Node("Strip2Start", level, {LaneX[1], 0, StripStart})->transform();
    spatula->thrdStartPos = Node("Strip3Start", level, {LaneX[2], 0, StripStart})->transform();
    spatula->goPosition = Node("SpatulaOut", level, {0.3f, 0.15f, 0.05f}, {20, 40, 10})->transform();
    // Spreading moves the spatula backward along its forward, from x 0.75 to x 0.55.
    spatula->spatulaSurmePos = Node("SpreadStart", level, {0.75f, 0.16f, 0}, {10, 100, 5})->transform();
    spatula->lastPosSurme = Node("SpreadEnd", level, {0.55f, 0.16f, 0}, {25, 100, 8})->transform();
    spatula->surmeBlendShape = spread;
    return spatula;
}

struct Cleaning {
    GameObject* cloth;
    std::vector<Ref<GameObject>> dirt;
    GameObject* dirtMesh;
    GameObject* handle;
};

// Creates the dirt layers, the spots and the cloth with its drag handle. The number of spots
// placed and the number the cloth must clean are separate counts; the second goes to the cloth's
// component.
Cleaning BuildCleaning(Transform* level, const ADM1Counts& counts) {
    Cleaning cleaning{};
    for (int i = 0; i < 2; ++i)
        cleaning.dirt.emplace_back(Shape("Dirt" + std::to_string(i), level, PrimitiveKind::Plane, {0.36f, 0, 0.22f},
                                         {0, 0.001f, i == 0 ? -0.12f : 0.12f}, {0.45f, 0.35f, 0.3f, 0.6f}));
    cleaning.dirtMesh =
        Shape("DirtMesh", level, PrimitiveKind::Box, {0.38f, 0.002f, 0.48f}, {0, 0.001f, 0}, {0.5f, 0.4f, 0.35f, 0.5f});
    for (int i = 0; i < counts.spots; ++i) {
        auto* spot = Shape("Spot" + std::to_string(i), level, PrimitiveKind::Box, {SpotSize, 0.004f, SpotSize},
                           SpotPosition(i), {0.35f, 0.25f, 0.2f, 1});
        Box(spot, {SpotSize, 0.004f, SpotSize});
        spot->AddComponent<CleanObjects>();
    }

    // The panel drags the handle on the surface; the cloth follows the handle's target.
    const Vector3 handleStart{0.2f, 0, 0.24f};
    cleaning.handle = Node("ClothHandle", level, handleStart);
    auto* target = Node("ClothTarget", cleaning.handle->transform(), {0, 0.008f, 0});
    // Starts 0.008 above the handle, the same offset as the target node, so the cloth already
    // rests on its target when it is first shown.
    auto* cloth = Shape("Cloth", level, PrimitiveKind::Box, {0.07f, 0.012f, 0.07f}, handleStart + Vector3(0, 0.008f, 0),
                        {0.3f, 0.6f, 0.95f, 1});
    KinematicBody(cloth);
    Sphere(cloth, WiperRadius, true);
    auto* ortu = cloth->AddComponent<Ortu>();
    ortu->ortuTakipTarget = target->transform();
    ortu->noToBeCleaned = counts.noToBeCleaned;
    // Hidden until something activates it; the scene controller receives it through its ortu
    // field.
    cloth->SetActive(false);
    cleaning.cloth = cloth;
    return cleaning;
}

struct Spoons {
    GameObject* spoon;
    GameObject* spread;
    GameObject* pourSpoon;
};

// Builds two separate spoons: one that carries the spread and melting material, and one for
// pouring that starts hidden. The pouring spoon begins in the same pose as the first spoon's
// MeltRest marker, so one can take the other's place without a visible jump.
Spoons BuildSpoons(Transform* level) {
    Spoons spoons{};
    const Color metal{0.8f, 0.8f, 0.85f, 1};
    const Color material{0.9f, 0.5f, 0.6f, 1};
    spoons.spoon = Node("Spoon", level, Vec3::zero);
    // The parts hang from the body, not from the outer Spoon node, so they follow the body when it
    // moves or tilts. The controller gets the outer node, which switches the whole spoon at once.
    auto* body = Shape("SpoonBody", spoons.spoon->transform(), PrimitiveKind::Sphere, {0.12f, 0.03f, 0.08f},
                       {0.65f, 0.12f, 0.03f}, metal, {10, 95, 5});
    Shape("SpoonHandle", body->transform(), PrimitiveKind::Box, {0.02f, 0.01f, 0.2f}, {0, 0.01f, -0.14f}, metal);

    // The spread material: grows on the spoon while the spatula spreads it.
    auto* spread = Node("Spread", body->transform(), {0, 0.012f, 0});
    auto* layer =
        Shape("SpreadLayer", spread->transform(), PrimitiveKind::Box, {0.1f, 0.004f, 0.05f}, Vec3::zero, material);
    AddClipPlayer(layer, "Spreading", 0.6f, WrapMode::Once, "", {{ClipProperty::LocalScale(0), Line(0.6f, 0.1f, 1)}},
                  false);
    spread->SetActive(false);
    // Three components share this object: the melting component below, the spatula and the scene
    // controller. Its clip player sits on the layer inside it, so that has to be looked up among
    // the children.
    spoons.spread = spread;

    auto* melt =
        Shape("Melt", body->transform(), PrimitiveKind::Sphere, {0.1f, 0.02f, 0.06f}, {0, 0.012f, 0}, material);
    // Starts dull; the targets of 0.8 and 0.9 set further down describe the shiny molten look.
    SetFloats(melt, {{"_Metallic", 0}, {"_Glossiness", 0.2f}});
    AddClipPlayer(melt, "Melting", 2, WrapMode::Once, "",
                  {{ClipProperty::LocalScale(1), Line(2, 1, 0.3f)},
                   {ClipProperty::LocalScale(0), Line(2, 1, 1.3f)},
                   {ClipProperty::LocalScale(2), Line(2, 1, 1.3f)}},
                  false);
    melt->SetActive(false);

    auto* melting = body->AddComponent<Kasik_A>();
    melting->kasikSurulen = spread;
    melting->kasikEriyen = melt;
    melting->kasikEriyenLastPos = Node("MeltPin", body->transform(), {0, 0.012f, 0})->transform();
    melting->eritmeIdle = Node("MeltRest", level, {0.6f, 0.3f, -0.25f}, {10, 95, 5})->transform();
    // Directly above the candle, which shares its x 0.6 and z -0.38. The flame is at height 0.07 +
    // 0.09 = 0.16, so the spoon is held 0.06 over it.
    melting->kasikEritmePos = Node("OverFlame", level, {0.6f, 0.22f, -0.38f}, {20, 95, 8})->transform();
    melting->eriyenMetalicTarget = 0.8f;
    melting->eriyenSmoothTarget = 0.9f;

    auto* candle = Shape("Candle", level, PrimitiveKind::Cylinder, {0.06f, 0.14f, 0.06f}, {0.6f, 0.07f, -0.38f},
                         {0.95f, 0.92f, 0.8f, 1});
    auto* flame = Node("Flame", candle->transform(), {0, 0.09f, 0});
    Particles(flame, {1, 0.6f, 0.1f, 1}, true);
    candle->AddComponent<Mum>()->myParticle = flame;

    auto* pour = Shape("PourSpoon", level, PrimitiveKind::Sphere, {0.12f, 0.03f, 0.08f}, {0.6f, 0.3f, -0.25f}, metal,
                       {10, 95, 5});
    // Placed relative to the spoon first, half its 0.3 length below, and only afterwards moved
    // under the level.
    auto* stream =
        Shape("Stream", pour->transform(), PrimitiveKind::Cylinder, {0.01f, 0.3f, 0.01f}, {0.06f, -0.15f, 0}, material);
    // The same values as the melted material's targets, so the stream looks like what was just
    // melted. The pouring component's targets of 0.1 and 0.4 then take it back to a dull finish.
    SetFloats(stream, {{"_Metallic", 0.8f}, {"_Glossiness", 0.9f}});
    auto* streamPlayer =
        AddClipPlayer(stream, "Pouring", 6, WrapMode::Once, "", {{ClipProperty::LocalScale(1), Line(6, 0, 1)}}, false);
    stream->SetActive(false);
    // The poured material stays in view, cooling, after the spoon is put away.
    stream->transform()->SetParent(level, true);
    // It empties as it pours: its scale falls by twenty on y and four on x and z over the whole pour.
    auto* inside =
        Shape("Inside", pour->transform(), PrimitiveKind::Sphere, {0.02f, 0.001f, 0.012f}, {0, 0.012f, 0}, material);
    // Falls of four from 5 and twenty from 21 end at scale 1 on every axis, so the scale never
    // reaches zero. A change to these numbers has to keep that margin.
    inside->transform()->SetLocalScale({5, 21, 5});
    // The first and last keys have the same height, 0.012, so the loop repeats without a jump.
    // Only the y position is animated, which leaves the scale free for the pour.
    AddClipPlayer(
        inside, "Wobble", 1, WrapMode::Loop, "",
        {{ClipProperty::LocalPosition(1), AnimationCurve{{0, 0.012f, 0, 0}, {0.5f, 0.014f, 0, 0}, {1, 0.012f, 0, 0}}}},
        true);
    auto* drops = Node("PourParticles", pour->transform(), {0.06f, 0, 0});
    Particles(drops, material, false);
    auto* pouring = pour->AddComponent<KasikDokme_A>();
    pouring->dokum = streamPlayer;
    pouring->dokulen = inside;
    pouring->dokmeParticle = drops;
    // Same position as the spoon's start, with the z angle going from 5 to 75 degrees, so the pour
    // is a pure tilt of 70 degrees.
    pouring->kasikDokmeLastPos = Node("PourTilted", level, {0.6f, 0.3f, -0.25f}, {10, 95, 75})->transform();
    pouring->targetMetalic = 0.1f;
    pouring->targetSmooth = 0.4f;
    pour->SetActive(false);
    spoons.pourSpoon = pour;
    return spoons;
}

// Hands the panel back through panelOut because the caller still has to add the touch limit, which
// needs the cleaning objects. The hints are children of the same canvas, one for each kind of
// gesture.
void BuildInterface(Transform* level, GameObject*& panelOut) {
    auto* canvas = LevelCanvas(level, "ADM1Canvas");
    auto* panel = TouchPanel(canvas);
    panel->AddComponent<TouchController_A>();
    panelOut = panel;
    LevelFillBar(canvas, {1, 0.5f, 0.7f, 1});

    auto* hints = GameObject::CreateUI("Hints", canvas);
    auto* tutorial = hints->AddComponent<TutorialADM1>();
    tutorial->strachTutorial = HintHand("StrachHint", hints->transform(), {0, 0});
    tutorial->cleanTutorial = HintHand("CleanHint", hints->transform(), {0, -100});
    tutorial->surmeTutorial = HintHand("SurmeHint", hints->transform(), {-200, 0});
    tutorial->eritmeTutorial = HintHand("EritmeHint", hints->transform(), {0, -200});
    tutorial->dokmeTutorial = HintHand("DokmeHint", hints->transform(), {0, 200});
}

} // namespace

void BuildADM1(GameObject& root, const ADM1Counts& counts) {
    // Runs before anything is created, with the required, placed and reachable counts, so the
    // check comes ahead of any building work.
    RequireClothSpots(ADM1PrefabName, counts.noToBeCleaned, counts.spots, ReachableSpots(counts.spots));
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneController_A>();
    manager->myCamera = LevelCamera(level, "ADM1Camera", {0, 0.5f, 0.5f}, {45, 180, 0});
    manager->cameraStartPos = Node("CameraStart", level, {0, 0.5f, 0.5f}, {45, 180, 0})->transform();
    manager->cameraCleaningPos = Node("CameraCleaning", level, {0, 0.7f, 0.45f}, {57.3f, 180, 0})->transform();
    manager->cameraSurmePos = Node("CameraSpread", level, {0.65f, 0.5f, 0.4f}, {42, 180, 0})->transform();
    manager->cameraEritmePos = Node("CameraMelt", level, {0.6f, 0.5f, 0.1f}, {41, 180, 0})->transform();
    manager->camerDokmePos = Node("CameraPour", level, {0.6f, 0.5f, 0.15f}, {40, 180, 0})->transform();
    manager->stagesFinPos = Node("CameraEnd", level, {0.6f, 0.6f, 0.25f}, {45, 180, 0})->transform();

    Shape("Board", level, PrimitiveKind::Box, {0.4f, 0.02f, 0.5f}, {0, -0.01f, 0}, {0.95f, 0.9f, 0.85f, 1});
    // An invisible plate whose top lies at y 0, the height of the cloth's handle. It extends 0.6
    // from the centre on x and z, twice the drag radius, so touches near the edge of the sphere
    // still meet it.
    auto* surface = Node("TouchSurface", level, {0, -0.001f, 0});
    surface->SetLayer(TouchLayer);
    Box(surface, {1.2f, 0.002f, 1.2f});

    // The spoons come first because the spatula needs their spread object.
    Spoons spoons = BuildSpoons(level);
    Strips strips = BuildStrips(level);
    manager->spatula = BuildSpatula(level, strips, spoons.spread);
    Cleaning cleaning = BuildCleaning(level, counts);
    manager->ortu = cleaning.cloth;
    manager->paintObjects = cleaning.dirt;
    manager->kirMesh = cleaning.dirtMesh;
    auto* sparkle = Node("CleanSparkle", level, {0, 0.05f, 0});
    Particles(sparkle, Color::white(), true);
    sparkle->SetActive(false);
    manager->cleanParticle = sparkle;
    manager->kasik = spoons.spoon;
    manager->surmeBlendShape = spoons.spread;
    manager->kasikDokme = spoons.pourSpoon;

    GameObject* panel = nullptr;
    BuildInterface(level, panel);
    auto* limit = panel->AddComponent<ADM1TouchLimit>();
    // Starts disabled, so that the panel does not drag the cloth's handle during the other steps.
    limit->SetEnabled(false);
    // The centre and radius must match the assumption in ReachableSpots, which measures from the
    // level's origin with the same DragRadius.
    limit->centerPoint = Node("CleanCentre", level, Vec3::zero)->transform();
    limit->radius = DragRadius;
    // The field takes a bit mask, not a layer number: layer 8 becomes 256.
    limit->maskOffset = 1 << TouchLayer;
    limit->objectToMove = cleaning.handle;
    limit->movespeed = 15;
    limit->LOOKATMODE = true;
    limit->xDir = true;
    limit->zDir = true;
    // A separate node records where the handle began, since the handle itself moves when dragged.
    // Both are children of the level, so the local position carries over unchanged.
    limit->initialpositionsForObject =
        Node("ClothHandleStart", level, cleaning.handle->transform()->localPosition())->transform();
}

// The empty braces stand for a default ADM1Counts, which goes through the same checks as explicit
// counts.
void BuildADM1(GameObject& root) {
    BuildADM1(root, {});
}

} // namespace content
