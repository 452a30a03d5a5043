/*
 * Builds the colour mix level: a palette and a canvas above, a brush that paints them, and a strip
 * below that is traced past a row of checkpoints. BuildE10 refuses unusable checkpoint counts
 * before it adds anything, then passes one E10Manager through the helpers, which store in it the
 * parts they make. The brush must exist before the interface, because the drag panel moves its tip
 * and copies its start position. Rays are kept apart by layer: one for the sliding plane, one for
 * the palette and one for paintable surfaces. Listeners reach the manager through a Ref that they
 * test on each call.
 */
#include "content/levels/e10.h"

#include <algorithm>
#include <memory>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/E10Touch.h"
#include "game/mechanics/e_series/colour_mix/E10Color.h"
#include "game/mechanics/e_series/colour_mix/E10Firca.h"
#include "game/mechanics/e_series/colour_mix/E10Manager.h"
#include "platform/paint/PaintableSurface.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// The brush slides on a plane in front of the board; the board lies in the plane z = 0.
constexpr int SlideLayer = 8;
constexpr int PaletteLayer = 9;
// Shared by Paintable, which puts surfaces on it, and by the decal painter's mask; the two have to
// agree or the painter finds no surface.
constexpr int PaintLayer = 10;
// Depth of everything the brush must meet exactly: its start, the slide plane, the drag centre and
// the checkpoints. It is negative because the camera looks from z = -5 towards the board.
constexpr float BrushZ = -0.05f;
const Vector3 CanvasAt{-0.075f, 12.9f, 0};
// The final surface runs across the screen under the board, so its checkpoints lie farther apart than
// one brush position reaches.
const Vector3 FinalAt{0, 11.5f, 0};
// Sets the width of the painted strip and of its guide line, and the spread of the checkpoints, so
// changing it also changes what RefuseUntraced accepts.
constexpr float FinalWidth = 2.7f;

struct Blob {
    const char* name;
    Color color;
    float x;
};
const Blob Blobs[] = {{"Red", {0.9f, 0.1f, 0.1f, 1}, -0.6f},
                      {"Yellow", {0.95f, 0.85f, 0.1f, 1}, -0.2f},
                      {"Blue", {0.1f, 0.2f, 0.9f, 1}, 0.2f},
                      {"Green", {0.1f, 0.7f, 0.2f, 1}, 0.6f}};

GameObject* Paintable(const std::string& name, Transform* parent, Vector3 at, Vector2 size, int resolution) {
    auto* surface = Shape(name, parent, PrimitiveKind::Quad, {size.x, size.y, 0}, at, Color::white());
    surface->SetLayer(PaintLayer);
    // The quad itself has no depth, so the collider is given a thin 0.01 for rays to hit.
    Box(surface, {size.x, size.y, 0.01f});
    surface->AddComponent<PaintableSurface>()->SetResolution(resolution, resolution);
    return surface;
}

void BuildBoard(Transform* level, E10Manager& mix) {
    auto* table = Shape("Masa", level, PrimitiveKind::Box, {2.4f, 4, 0.05f}, {0, 12.8f, 0.1f}, {0.55f, 0.4f, 0.3f, 1});
    mix.masa = table;
    auto* canvas = Paintable("On", level, CanvasAt, {1.3f, 1.3f}, 48);
    mix.on = canvas->GetComponent<MeshRenderer>();
    // Lies 0.02 behind the front canvas, seen from the camera, so the two quads do not fight for
    // the same depth.
    auto* back =
        Shape("Arka", level, PrimitiveKind::Quad, {1.3f, 1.3f, 0}, CanvasAt + Vector3(0, 0, 0.02f), Color::white());
    mix.arka = back->GetComponent<MeshRenderer>();
    // Has the same 48 by 48 size as the resolution given to the front canvas above.
    mix.arka->material()->SetMainTexture(std::make_shared<Texture2D>(48, 48));

    auto* palette = Node("Palet", level, {0, 14.2f, 0});
    mix.palet = palette;
    for (const auto& blob : Blobs) {
        auto* go = Shape(blob.name, palette->transform(), PrimitiveKind::Sphere, {0.22f, 0.22f, 0.05f},
                         {blob.x, 0, -0.02f}, Color::white());
        go->SetLayer(PaletteLayer);
        Sphere(go, 0.11f);
        // The blob's colour travels in this component; the shape itself is created white.
        go->AddComponent<E10Color>()->myColor = blob.color;
        // Filled in the order of Blobs, so index 0 is the animation of red and index 3 that of
        // green.
        mix.colorAnims.emplace_back(PunchScale(go, "anim", {0.2f, 0.2f, 0.2f}, 0.5f));
    }
    mix.rayLayer = 1 << PaletteLayer;
    mix.FinalColor = {0.5f, 0.45f, 0.5f, 1};
    auto* smoke = Node("Smoke", level, {0, 14.2f, -0.1f});
    mix.smoke = Particles(smoke, Color::white(), false);
    mix.smoke->main.loop = false;
    mix.boyaAnimator = AnimatorBuild().State("Open", nullptr, true).AddTo(Node("BoyaSet", level, {0, 14.2f, 0.05f}));
    mix.boyaAnimator->SetEnabled(false);
}

// Builds the brush as a bare tip with the model, the decal painter and the final painter as
// separate children. Moving the tip therefore carries all three, while each can be switched or
// animated on its own.
Transform* BuildBrush(Transform* level, E10Manager& mix) {
    const Vector3 start{0.75f, 12.2f, BrushZ};
    // The brush tip, moved by the panel; the model hangs off it.
    auto* tip = Node("FircaTip", level, start);
    KinematicBody(tip);
    Sphere(tip, 0.04f, true);
    tip->AddComponent<E10Firca>();
    auto* holder = Node("Holder", tip->transform(), Vec3::zero);
    // The model's offset is given in the holder's space, so the scale applies to it too: -2.116103
    // * 0.05 is about -0.106 world units.
    holder->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
    auto* model = Node("Firca", holder->transform(), {-2.116103f, 0, 0}, {180, 180, 180});
    auto* brush = model->AddComponent<MeshRenderer>();
    brush->SetSharedMaterials({std::make_shared<Material>("Handle"), std::make_shared<Material>("Ferrule"),
                               std::make_shared<Material>("Bristles")});
    PunchScale(model, "anim", {0.3f, 0.3f, 0.3f}, 0.3f);
    mix.firca = brush;
    mix.fircaTempPos = Node("FircaTempPos", level, {0.85f, 12.3f, BrushZ}, {0, 0, 30})->transform();
    mix.fircaTransform = tip->transform();

    auto* decal = Node("FircaSphere", tip->transform(), Vec3::zero);
    auto* painter = decal->AddComponent<DecalPainter>();
    painter->radius = 0.06f;
    // Well over the 0.05 between the brush plane and the canvas at z = 0, and the 0.04 to the
    // final strip at z = -0.01.
    painter->maxDistance = 0.3f;
    painter->layerMask = 1 << PaintLayer;
    decal->SetActive(false);
    mix.fircaSphere = painter;
    // Captured by value, since the listener outlives this function; the test inside drops a colour
    // that arrives once the manager is gone.
    Ref<E10Manager> self(&mix);
    painter->onColorRead.Add([self](Color c) {
        if (self)
            self->OnColorS(c);
    });
    // Shown only while the finger is down in the tracing: its own holder, so the tip and its brush stay.
    auto* finalHolder = Node("PaintSonHolder", tip->transform(), Vec3::zero);
    mix.paintSon = Node("PaintSon", finalHolder->transform(), Vec3::zero)->AddComponent<SpherePainter>();
    mix.paintSon->radius = 0.08f;
    finalHolder->SetActive(false);
    return tip->transform();
}

// Where checkpoint `i` of `count` lies along the final surface's line.
float CheckpointX(int i, int count) {
    // A single checkpoint goes to the middle, which also avoids dividing by zero.
    float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
    // Keeps 0.1 free at both ends, so the points run from -1.25 to 1.25. With 8 of them the
    // neighbours lie 2.5 / 7, about 0.357, apart.
    return FinalAt.x - FinalWidth / 2 + 0.1f + t * (FinalWidth - 0.2f);
}

// The most checkpoints a single brush position reaches together.
int MostInOneReach(int count) {
    // Slides a window along the line: x grows with the index, so `first` never has to move back. A
    // window counts while its ends are less than 2 * Reach apart, because a brush midway between
    // them is then within Reach of both. At exactly 2 * Reach it is already too wide.
    int most = 0;
    for (int first = 0, last = 0; last < count; ++last) {
        while (CheckpointX(last, count) - CheckpointX(first, count) >= 2 * E10Manager::Reach)
            ++first;
        most = std::max(most, last - first + 1);
    }
    return most;
}

// The tracing ends when two or fewer checkpoints are left: a brush held at one spot must not get there.
void RefuseUntraced(int checkpoints) {
    // Needed on its own: with 0 checkpoints the window search returns 0, which the comparison
    // below would let through.
    if (checkpoints < 1)
        throw LevelBuildError(E10PrefabName, "the tracing needs at least 1 checkpoint but the level has " +
                                                 std::to_string(checkpoints));
    int most = MostInOneReach(checkpoints);
    // For 8 checkpoints the limit is 6, as reaching 6 at once leaves 2. For 1 to 3 checkpoints the
    // limit is 1, which a brush over any point meets, so at least 4 are needed.
    if (most >= std::max(1, checkpoints - 2))
        throw LevelBuildError(E10PrefabName, "one brush position reaches " + std::to_string(most) + " of the " +
                                                 std::to_string(checkpoints) +
                                                 " checkpoints, which ends the tracing without a trace");
}

void BuildFinal(Transform* level, E10Manager& mix, int checkpoints) {
    Paintable("Final", level, FinalAt + Vector3(0, 0, -0.01f), {FinalWidth, 0.4f}, 48);
    auto* lines = Shape("Cizgiler", level, PrimitiveKind::Quad, {FinalWidth, 0.02f, 0}, FinalAt + Vector3(0, 0, -0.02f),
                        {0.2f, 0.2f, 0.2f, 1});
    mix.cizgiler = lines;
    auto* points = Node("FircaPositions", level, Vec3::zero);
    for (int i = 0; i < checkpoints; ++i) {
        // Placed in the brush's own plane, so the depth adds nothing to the distance between tip
        // and checkpoint.
        Vector3 at{CheckpointX(i, checkpoints), FinalAt.y, BrushZ};
        mix.fircaPositions.emplace_back(Node("Point" + std::to_string(i), points->transform(), at)->transform());
    }
}

void BuildInterface(Transform* level, E10Manager& mix, Transform* tip) {
    Transform* canvas = LevelCanvas(level, "E10Canvas");
    auto* panel = TouchPanel(canvas);
    auto* trigger = panel->AddComponent<EventTrigger>();
    auto* touch = panel->AddComponent<E10Touch>();
    touch->BindTo(*trigger);
    touch->objectToMove = tip->gameObject();
    touch->centerPoint = Node("BrushCentre", level, {0, 12.9f, BrushZ})->transform();
    // Takes in the whole strip: its outermost checkpoints lie 1.4 below and 1.25 beside the
    // centre, about 1.88 away.
    touch->radius = 2;
    touch->maskOffset = 1 << SlideLayer;
    touch->movespeed = 25;
    touch->xDir = true;
    touch->yDir = true;
    // Copies where the tip stands now, so this has to run before anything moves the brush.
    touch->initialpositionsForObject = Node("BrushStart", level, tip->localPosition())->transform();
    panel->SetActive(false);
    mix.touchPanel = panel;
    // The surface for the panel's ray; its layer must match maskOffset above, and its 10 by 10
    // size reaches well past the drag radius.
    auto* slide = Node("SlidePlane", level, {0, 12.9f, BrushZ});
    slide->SetLayer(SlideLayer);
    Box(slide, {10, 10, 0.01f});

    auto* done = Panel("DoneBT", canvas, {260, 120}, {0, -560});
    done->AddComponent<Image>()->color = {0.3f, 0.8f, 0.4f, 1};
    Ref<E10Manager> self(&mix);
    done->AddComponent<Button>()->onClick.Add([self] {
        if (self)
            self->Stage1Complete();
    });
    done->SetActive(false);
    mix.doneBT = done;

    mix.yuzdeBar = EFillBar(canvas, "YuzdeBar", {0.3f, 0.7f, 0.9f, 1});
    // Attached beside the fill, not under it, so the text shows and hides with the bar's frame.
    auto* label = Panel("Yuzde", mix.yuzdeBar->transform()->parent(), {200, 60}, {0, 60});
    label->AddComponent<Text>()->text = "0%";
    ETutorial(level, canvas, {ETutorialManager::POS::CLICK, ETutorialManager::POS::SOL_SAG});
}

} // namespace

void BuildE10(GameObject& root, const E10Counts& counts) {
    RefuseUntraced(counts.checkpoints);
    Transform* level = root.transform();
    auto* mix = root.AddComponent<E10Manager>();
    // This animator sits on the root, next to the manager, while the character below gets its own.
    // The trigger names are plain strings and must match those fired at run time.
    AnimatorBuild()
        .State("Idle", nullptr, true)
        .OnTriggerPlay("getir", "Getir", AnimatorBuild::Clip("Getir", 0.5f))
        .OnTriggerPlay("gotur", "Gotur", AnimatorBuild::Clip("Gotur", 0.5f))
        .OnTriggerPlay("son", "Son", AnimatorBuild::Clip("Son", 0.5f))
        .AddTo(&root);
    // No cut moves this level's camera: it is placed over the board.
    auto* camera = LevelCamera(level, "E10Camera", {0, 13, -5}, {0, 0, 0});
    camera->SetPosition({0, 13, -5});
    camera->SetRotation(Quat::Euler(0, 0, 0));
    auto character = BuildCharacter("Karakter", level);
    character.root->transform()->SetLocalPosition({1.6f, 11.5f, 1});
    mix->karakterAnimator = AnimatorBuild()
                                .State("Idle", nullptr, true)
                                .OnTriggerPlay("win", "Win", AnimatorBuild::Clip("Win", 1))
                                .AddTo(character.root);
    BuildBoard(level, *mix);
    Transform* tip = BuildBrush(level, *mix);
    BuildFinal(level, *mix, counts.checkpoints);
    BuildInterface(level, *mix, tip);
}

void BuildE10(GameObject& root) {
    BuildE10(root, {});
}

} // namespace content
