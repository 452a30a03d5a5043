/*
 * Builds the lipstick mixing level and fills a LipStickMixManager on the root with its parts.
 * Melting and pouring are laid out around Bench, painting around Lips, and the camera poses lead
 * from one place to the other. In the painting part a finger on the drag panel is cast onto a
 * hidden plane, the lipstick follows that point, and the trigger on its tip meets the small target
 * spheres on the lips. Layers keep those casts apart, so the lips, the targets and the plane must
 * stay on different ones.
 */
#include "content/levels/gglipsmix.h"

#include <memory>

#include "content/levels/ggbuild.h"
#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/gg/AnimEventControl_GG.h"
#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"
#include "game/mechanics/ea_gg_series/gg/paintingFinishCounter.h"
#include "game/mechanics/ea_gg_series/gg/rujRaycast.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int LipsLayer = 4;
constexpr int TargetLayer = 5;
constexpr int PaintPlaneLayer = 9;
// The melt bench (the spoon's authored poses are there) and the lips, in the level root's space.
const Vector3 Bench{-15.4f, 27.73f, -50.737f};
const Vector3 Lips{0, 1.5f, 2};
const Color Lipstick{0.85f, 0.15f, 0.3f, 1};

// Makes a two second clip that reports "animend" at its end. The animator is switched off as well,
// so showing the object is not enough to run it. Callers may drop the result, since the components
// stay on `go`.
gg::GGClip MixClip(GameObject* go, const std::string& clip) {
    auto made = gg::Clip(go, clip, 2, {{2, "animend"}}, gg::Start::InClip);
    made.events->lipstickmix = true;
    made.animator->SetEnabled(false);
    return made;
}

void BuildMelt(Transform* level, LipStickMixManager& mix) {
    auto* spoon = Shape("Kasik", level, PrimitiveKind::Box, {0.2f, 0.01f, 0.05f}, Bench + Vector3(-0.3f, 0.2f, 0),
                        {0.8f, 0.8f, 0.85f, 1}, {-19.662f, 33.307f, -19.123f});
    spoon->SetActive(false);
    mix.kasik = spoon;
    // No field of the manager takes this node, so it can be reached only through the spoon's
    // hierarchy; keep its name and its place there.
    Node("Tip", spoon->transform(), {0.08f, 0, 0});
    // Scaling this node resizes the melt and leaves the spoon as it is.
    auto* scale = Node("MeltScale", spoon->transform(), {0.05f, 0.01f, 0});
    auto* melt =
        Shape("KasikErime", scale->transform(), PrimitiveKind::Sphere, {0.06f, 0.02f, 0.04f}, Vec3::zero, Lipstick);
    // Hidden on its own besides the hidden spoon, so the spoon can be shown empty first and the
    // melt later.
    melt->SetActive(false);
    mix.kasikerimebs = melt;
    MixClip(melt, "Erime");
    mix.kasikstartmeltpos = Node("KasikStartMelt", level, Bench + Vector3(-0.062f, 0, 0))->transform();
    mix.kasikakmapos = Node("KasikAkma", level, Bench + Vector3(-0.2f, 0.1f, 0.1f), {0, 30, 0})->transform();

    auto* pieces = Node("KirikParent", level, Bench + Vector3(-0.3f, 0.3f, 0));
    for (int i = 0; i < 3; ++i) {
        const Vector3 along{0.03f * static_cast<float>(i - 1), 0, 0};
        mix.kirikObjeler.emplace_back(Shape("Kirik" + std::to_string(i + 1), pieces->transform(),
                                            PrimitiveKind::Cylinder, {0.03f, 0.02f, 0.03f}, along, Lipstick));
        // Each piece has its pose at the same index in the second list, 0.1 below it and turned on
        // its side. The pose is a sibling of the piece, so it stays put while the piece moves to
        // it.
        mix.kirikobjectposes.emplace_back(
            Node("KirikPose" + std::to_string(i + 1), pieces->transform(), along + Vector3(0, -0.1f, 0), {0, 0, 90})
                ->transform());
    }

    auto* candle = Shape("Mum", level, PrimitiveKind::Cylinder, {0.05f, 0.1f, 0.05f}, Bench + Vector3(0.05f, -0.15f, 0),
                         {0.95f, 0.95f, 0.8f, 1});
    candle->SetActive(false);
    mix.mum = candle;
    auto* flame =
        Shape("Fire", candle->transform(), PrimitiveKind::Sphere, Vector3(0.02f), {0, 0.07f, 0}, {1, 0.6f, 0.1f, 1});
    Particles(flame, {1, 0.5f, 0.1f, 1}, true);
    mix.fireParticleMum = flame;
    auto* cases = Node("RujKutulari", level, Bench + Vector3(-0.3f, 0, 0.3f));
    Shape("Case", cases->transform(), PrimitiveKind::Cylinder, {0.05f, 0.1f, 0.05f}, Vec3::zero, {0.2f, 0.2f, 0.2f, 1});
    mix.RujKutulariParent = cases->transform();
}

void BuildPour(Transform* level, LipStickMixManager& mix) {
    auto* mould = Node("KabaDolma", level, Bench + Vector3(0.1f, -0.1f, 0.1f));
    mould->SetActive(false);
    Shape("Body", mould->transform(), PrimitiveKind::Cylinder, {0.06f, 0.1f, 0.06f}, Vec3::zero, {0.9f, 0.9f, 0.9f, 1});
    Shape("Lid", mould->transform(), PrimitiveKind::Cylinder, {0.065f, 0.02f, 0.065f}, {0, 0.06f, 0},
          {0.9f, 0.9f, 0.9f, 1});
    mix.kabadolmabs = mould;
    MixClip(mould, "KabaDolma");
    mix.kapfinishanimpos = Node("KapFinish", level, Bench + Vector3(0.1f, 0, 0.1f), {0, 0, 0})->transform();
    for (int i = 0; i < 2; ++i) {
        // The streams start side by side, with z offsets of 0 and 0.05, and each has its own
        // switch.
        auto* stream = Node("Liquid" + std::to_string(i), level, Bench + Vector3(0.05f, 0, 0.05f * i));
        mix.liquidParticle.emplace_back(Particles(stream, Lipstick, false));
        stream->SetActive(false);
    }
    auto* last = Shape("LastLipstick", level, PrimitiveKind::Cylinder, {0.03f, 0.08f, 0.03f},
                       Bench + Vector3(0.1f, 0.1f, 0.1f), Lipstick);
    last->SetActive(false);
    mix.lastlipstick = last;
    // Stands at the same point as the KapFinish pose, 0.1 below the other new lipstick.
    auto* ruj = Shape("OriginalRuj", level, PrimitiveKind::Cylinder, {0.03f, 0.08f, 0.03f},
                      Bench + Vector3(0.1f, 0, 0.1f), Lipstick);
    ruj->SetActive(false);
    mix.originalRuj = ruj;
}

// The character's lips with their targets, and the painting lipstick the drag panel moves over them.
void BuildPaint(Transform* level, LipStickMixManager& mix, int targets) {
    auto character = BuildCharacter("Karakter", level);
    // The lips are at height 1.5, so this puts the character's root at height 0, and 0.3 behind
    // the lip box that takes the painting.
    character.root->transform()->SetLocalPosition(Lips + Vector3(0, -1.5f, 0.3f));
    mix.girlanim = AnimatorBuild()
                       .State("Idle", nullptr, true)
                       .OnTriggerPlay("stopanim", "Stop", AnimatorBuild::Clip("Stop", 1))
                       .OnTriggerPlay("finish", "Finish", AnimatorBuild::Clip("Finish", 1))
                       .AddTo(character.root);

    auto* lips = Shape("Lips", level, PrimitiveKind::Box, {0.3f, 0.1f, 0.02f}, Lips, {0.8f, 0.5f, 0.5f, 1});
    lips->SetLayer(LipsLayer);
    Box(lips, {0.3f, 0.1f, 0.02f});
    // Rounds up so the targets fit in three rows: 17 and 18 both give 6 columns, with 17 leaving
    // one gap in the last row.
    const int columns = (targets + 2) / 3;
    for (int i = 0; i < targets; ++i) {
        // Spreads the columns evenly from -0.12 to 0.12. With 6 columns the step is 0.048, so
        // target index 7 falls in column 1 of row 1, at x -0.072 and y 0. The lower limit of 1
        // prevents a division by zero for a single column.
        float x = -0.12f + 0.24f * static_cast<float>(i % columns) / static_cast<float>(std::max(1, columns - 1));
        float y = -0.035f + 0.035f * static_cast<float>(i / columns);
        // The lips' front face is at -0.01, so the centres lie slightly in front of it, at the
        // same depth as the lipstick's tip. Changing one depth without the other could keep the
        // tip from reaching the targets.
        auto* target = Node("LipTarget" + std::to_string(i + 1), level, Lips + Vector3(x, y, -0.015f));
        target->SetLayer(TargetLayer);
        Sphere(target, 0.01f);
    }

    // Just behind the lips: the camera turns toward them as it follows, so a finger held still stays on the same
    // spot of the plane and the lipstick with it.
    auto* plane = Node("PaintPlane", level, Lips + Vector3(0, 0, 0.05f));
    plane->SetLayer(PaintPlaneLayer);
    // Far larger than the lips, so a finger that slides off them still finds the plane.
    Box(plane, {4, 4, 0.01f});

    auto* lipstick = Node("PaintableLipstick", level, Lips + Vector3(0.25f, -0.15f, -0.015f));
    lipstick->SetActive(false);
    mix.paintableLipstick = lipstick;
    auto* body = Shape("Body", lipstick->transform(), PrimitiveKind::Cylinder, {0.03f, 0.1f, 0.03f}, Vec3::zero,
                       Lipstick, {-60, 0, 0});
    auto* tip = Node("Tip", body->transform(), Vec3::zero);
    // With radii of 0.02 and 0.01 the tip touches a target once their centres are within 0.03. It
    // sits at the body's origin, so the body's tilt does not shift it.
    Sphere(tip, 0.02f, true);
    KinematicBody(tip);
    tip->AddComponent<paintingFinishCounter>();
    Node("CamFollow", body->transform(), Vec3::zero);
    // Placed under the level and not under the lipstick, so dragging the lipstick does not carry
    // it along.
    auto* marker = Node("Marker", level, Lips);
    auto* ray = lipstick->AddComponent<rujRaycast>();
    ray->spheresparent = marker;
    // Limited to the lips, so the targets in front and the plane behind do not count as hits.
    ray->mask = 1 << LipsLayer;

    Transform* canvas = LevelCanvas(level, "GGLipsMixCanvas");
    auto* touch = TouchPanel(canvas, "LipsMixTouch")->AddComponent<DragTestPirn>();
    touch->objectToMove = lipstick;
    touch->maskOffset = 1 << PaintPlaneLayer;
    touch->movespeed = 20;
    touch->xDir = true;
    touch->yDir = true;
    touch->centerPoint = Node("PaintCentre", level, Lips)->transform();
    // The lipstick starts about 0.29 from the centre (0.25 across, 0.15 down), inside this radius.
    // A start outside it would conflict with the limit from the first drag.
    touch->radius = 0.35f;
    mix.touch = touch;
    mix.meltbarfilled = EFillBar(canvas, "MeltBar", Lipstick);
    auto* hints = Node("LipsMixHints", level, Vec3::zero)->AddComponent<turorialforLipsMix>();
    for (int i = 0; i < 3; ++i)
        hints->_tutorials.emplace_back(HintHand("LipsMixHint" + std::to_string(i), canvas, {0, -300}));
    mix.tutos = hints;
}

} // namespace

void BuildGGLipsMix(GameObject& root, const GGLipsMixCounts& counts) {
    // Checked before anything is added to `root`, so a refused count leaves it unchanged.
    LevelBuildError::Require(GGLipsMixPrefabName, "the lips", LipStickMixManager::TargetsToPaint, "paint targets",
                             counts.targets);
    Transform* level = root.transform();
    auto* mix = root.AddComponent<LipStickMixManager>();
    mix->cam = LevelCamera(level, "GGLipsMixCamera", Bench + Vector3(0, 0.5f, -0.9f), {30, 0, 0})
                   ->GetComponent<Camera>()
                   .Get();
    const Vector3 down{35, 0, 0};
    // The first three poses look at the bench and the last two at the lips, so the long move falls
    // between the third and the fourth. The first keeps the camera's starting position and tilts
    // it from 30 to 35 degrees.
    mix->camposesParent = gg::PoseParent(level, "LipsMixCamPoses",
                                         {{Bench + Vector3(0, 0.5f, -0.9f), down},
                                          {Bench + Vector3(-0.3f, 0.4f, -0.6f), down},
                                          {Bench + Vector3(-0.1f, 0.35f, -0.6f), down},
                                          {Lips + Vector3(0, 0.1f, -0.9f), {5, 0, 0}},
                                          {Lips + Vector3(0, 0.3f, -1.6f), {10, 0, 0}}});
    BuildMelt(level, *mix);
    BuildPour(level, *mix);
    BuildPaint(level, *mix, counts.targets);
}

void BuildGGLipsMix(GameObject& root) {
    // Eighteen fills three rows of six and leaves one target to spare over the 17 needed.
    BuildGGLipsMix(root, {18});
}

} // namespace content
