/*
 * Builds the lipstick melting level in four groups, for cutting, melting, pouring and wrapping,
 * under one common parent. Each group builder writes its own fields of the
 * GlobalMechanicManager_GG on the root and reads none of the others'. Objects of later stages
 * start inactive, and their clips wait for the manager to run them. Positions in the groups are
 * offsets from Bench, so moving it shifts the props and the camera poses together. The canvas with
 * the touch panel, the melt bar and the hints is added last.
 */
#include "content/levels/gglipsmelt.h"

#include <memory>

#include "content/levels/ggbuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/gg/AnimEventControl_GG.h"
#include "game/mechanics/ea_gg_series/gg/ColliderforParticle.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/jelatinStartAnim.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int SpoonLayer = 4;
constexpr int ToolVariants = 3;
// Where the level's work happens, in the level root's space (the tweened poses are authored there).
const Vector3 Bench{-17.7f, 13.7f, -15.56f};
const Color Lipstick{0.8f, 0.1f, 0.25f, 1};

// Marks the clip's event receiver as belonging to this level's mechanic. The level's clips go
// through here, because gg::Clip leaves the flags to its caller.
gg::GGClip MeltClip(GameObject* go, const std::string& clip, float length,
                    std::initializer_list<std::pair<float, std::string>> events, gg::Start start) {
    auto made = gg::Clip(go, clip, length, events, start);
    made.events->lipstickmelting = true;
    return made;
}

// Makes a box with `shapes` blend shapes, named from "Shape0" up, so valid indices run from 0 to
// shapes - 1. Mesh and material are new on each call, so recolouring one object does not reach
// another.
GameObject* Skinned(const std::string& name, Transform* parent, Vector3 at, Vector3 size, int shapes, Color c) {
    auto* go = Node(name, parent, at);
    auto* skin = go->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Mesh::Primitive(PrimitiveKind::Box, size);
    for (int i = 0; i < shapes; ++i)
        mesh->AddBlendShape("Shape" + std::to_string(i));
    skin->sharedMesh = mesh;
    auto material = std::make_shared<Material>(name);
    material->SetColor(c);
    skin->SetSharedMaterial(material);
    return go;
}

void BuildCut(Transform* all, GlobalMechanicManager_GG& gg) {
    auto* box = Shape("LipstickBox", all, PrimitiveKind::Cylinder, {0.06f, 0.12f, 0.06f}, Bench + Vector3(-0.25f, 0, 0),
                      {0.2f, 0.2f, 0.25f, 1}, {0, -90, 0});
    gg.lipstickBox = box;
    gg.brokenlipstick =
        Shape("BrokenLipstick", box->transform(), PrimitiveKind::Cylinder, {0.04f, 0.08f, 0.04f}, Vec3::zero, Lipstick);
    // Matches the place and the 90 degree turn of the lipstick in the cutting set below, so the
    // broken lipstick can be exchanged for that one without a visible jump.
    gg.Cutposbrokenlipstick = Node("CutPos", all, Bench + Vector3(0, 0.05f, 0), {0, 0, 90})->transform();

    // The parent is hidden as a whole, so the knife, its clip and the lipstick to be cut come into
    // view together.
    auto* cutting = Node("CutLipstickParent", all, Bench + Vector3(0, 0.05f, 0));
    cutting->SetActive(false);
    gg.cutlipstickparent = cutting;
    auto* knife = Node("Knife", cutting->transform(), {0, 0.06f, 0});
    gg.cutAnim =
        MeltClip(knife, "Cut", 1.5f, {{1.0f, "controlstop"}, {1.5f, "animend"}}, gg::Start::OnTrigger).animator;
    for (int i = 0; i < ToolVariants; ++i) {
        auto* tool = Shape("Tool" + std::to_string(i + 1), knife->transform(), PrimitiveKind::Box, {0.01f, 0.05f, 0.1f},
                           Vec3::zero, {0.6f + 0.1f * i, 0.6f, 0.7f, 1});
        // The variants are told apart by their renderers, while their objects stay active. To
        // change tools, switch one renderer off and another on; the knife's clip moves them
        // together through their shared parent.
        tool->GetComponent<MeshRenderer>()->SetEnabled(i == 0);
        gg.tools.emplace_back(tool);
    }
    Shape("Lipstick", cutting->transform(), PrimitiveKind::Cylinder, {0.04f, 0.08f, 0.04f}, Vec3::zero, Lipstick,
          {0, 0, 90});

    auto* pieces = Node("CuttedPieces", all, Bench + Vector3(0, 0.05f, 0));
    pieces->SetActive(false);
    gg.cuttedLipstickPiecesParent = pieces;
    for (int i = 0; i < 3; ++i) {
        // The pieces lie 0.03 apart around the cut, at x -0.03, 0 and 0.03, turned like the whole
        // lipstick they replace.
        auto* piece = Shape("Piece" + std::to_string(i + 1), pieces->transform(), PrimitiveKind::Cylinder,
                            {0.04f, 0.025f, 0.04f}, {0.03f * (i - 1), 0, 0}, Lipstick, {0, 0, 90});
        KinematicBody(piece);
        gg.cuttedLipstickPieces.emplace_back(piece);
    }
}

// The stove: the burner with its flame trigger, the spoon holder the finger pushes toward it and the melting mass.
void BuildMelt(Transform* all, GlobalMechanicManager_GG& gg) {
    // The stove stands one unit to the right of the bench and is hidden with everything on it, so
    // the flame needs both this parent and its own object active.
    auto* stove = Node("MeltingStage", all, Bench + Vector3(1, 0, 0));
    stove->SetActive(false);
    gg.meltingStageObjects = stove;
    auto* burner = Node("Burner", stove->transform(), {0.17f, 0.2f, -0.58f});
    Shape("Stove", burner->transform(), PrimitiveKind::Cylinder, {0.12f, 0.05f, 0.12f}, Vec3::zero,
          {0.3f, 0.3f, 0.3f, 1});
    auto* flameParent = Node("FlameParent", burner->transform(), {0, 0.05f, 0});
    auto* flame =
        Shape("Fire", flameParent->transform(), PrimitiveKind::Sphere, Vector3(0.05f), Vec3::zero, {1, 0.6f, 0.1f, 1});
    // The spoon's bowl rests over the flame only when pushed most of the way in.
    Box(flame, {0.16f, 0.4f, 0.2f}, {0.05f, 0.1f, 0}, true);
    flame->AddComponent<ColliderforParticle>();
    Particles(flame, {1, 0.5f, 0.1f, 1}, true);
    flame->SetActive(false);
    gg.fireParticle = flame;

    // In the stove's space the flame's trigger spans x from 0.14 to 0.30. The bowl's collider
    // starts with its right edge near 0.096 (-0.024 + 0.1 + 0.02), so the holder has to move about
    // 0.044 to the right before the two touch. Moving the burner or the holder changes that
    // distance.
    auto* holder = Node("KasikParent", stove->transform(), {-0.02436521f, 0.3735142f, -0.5768633f});
    gg.kasikparent = holder;
    auto* assembly = Node("SpoonAssembly", holder->transform(), Vec3::zero);
    auto* spoon = Shape("Spoon", assembly->transform(), PrimitiveKind::Box, {0.2f, 0.01f, 0.04f}, Vec3::zero,
                        {0.8f, 0.8f, 0.85f, 1});
    spoon->SetLayer(SpoonLayer);
    // The collider covers the far end of the 0.2 long spoon, where the melt sits, and leaves out
    // the handle, so it is the bowl that has to reach the flame.
    Box(spoon, {0.04f, 0.04f, 0.04f}, {0.1f, 0, 0});
    KinematicBody(spoon);
    gg.spoon = spoon;
    auto* melt = Shape("SpoonMelt", assembly->transform(), PrimitiveKind::Sphere, {0.04f, 0.015f, 0.04f},
                       {0.1f, 0.01f, 0}, Lipstick);
    auto* stream = Node("MeltLip", melt->transform(), Vec3::zero);
    stream->SetActive(false);
    // A child of the spoon, just above the bowl, so it keeps its place over the melt wherever the
    // spoon goes.
    gg.meltedfollowobjecT = Node("MeltFollow", spoon->transform(), {0.1f, 0.02f, 0});

    // Placed under the common parent and not under the stove, so it has its own switch and stays
    // at the bench.
    auto* mass = Node("MeltingLipsticks", all, Bench);
    mass->SetActive(false);
    Shape("Mass", mass->transform(), PrimitiveKind::Sphere, Vector3(0.04f), Vec3::zero, Lipstick);
    gg.blendshapedMeltingLipsticks = mass;
    gg.meltanim = MeltClip(mass, "Melt", 2, {{2, "animend"}}, gg::Start::OnTrigger).animator;
}

void BuildPour(Transform* all, GlobalMechanicManager_GG& gg) {
    auto* mould = Node("LiquidFill", all, Bench + Vector3(0.9f, -0.15f, 0.2f));
    mould->SetActive(false);
    Shape("Mould", mould->transform(), PrimitiveKind::Cylinder, {0.08f, 0.1f, 0.08f}, Vec3::zero,
          {0.9f, 0.9f, 0.9f, 1});
    Shape("Fill", mould->transform(), PrimitiveKind::Cylinder, {0.07f, 0.08f, 0.07f}, Vec3::zero, Lipstick);
    // Starts in its clip, so no trigger is needed: once the mould is shown, the clip stands at its
    // first frame until the controller gives it speed.
    gg.liquidfillAnim = MeltClip(mould, "FillMould", 2, {{2, "animend"}}, gg::Start::InClip).animator;

    auto* stream = Node("LiquidParticle", all, Bench + Vector3(0.15f, 0.1f, 0.17f));
    gg.liquidParticlelips = Particles(stream, Lipstick, false);
    // The manager gets the parent system alone. The drops hang below it, so they are shown and
    // hidden with the stream's object.
    for (int i = 0; i < 2; ++i)
        Particles(Node("Drops" + std::to_string(i), stream->transform(), Vec3::zero), Lipstick, false);
    stream->SetActive(false);
}

void BuildWrap(Transform* all, GlobalMechanicManager_GG& gg) {
    auto* wrap = Node("JelatinAnim", all, Bench + Vector3(0, -0.3f, 0));
    wrap->SetActive(false);
    auto* film = Skinned("BrokenJelatin", wrap->transform(), Vec3::zero, {0.1f, 0.15f, 0.1f}, 6, {1, 1, 1, 0.6f});
    gg.brokenJelatinObject = film;
    gg.jelatinstartanim_ = film->AddComponent<jelatinStartAnim>();
    // The component is off from the start, so showing the wrap does not set the film moving until
    // something enables it.
    gg.jelatinstartanim_->SetEnabled(false);
    // Lies in the same place and size as the first film but has 3 blend shapes instead of 6. Code
    // that sets weights must not carry an index from one film to the other.
    auto* torn = Skinned("NewJelatin", wrap->transform(), Vec3::zero, {0.1f, 0.15f, 0.1f}, 3, {1, 1, 1, 0.6f});
    torn->SetActive(false);
    gg.newjelatinObject = torn;
    auto clip = MeltClip(wrap, "Tear", 1.5f, {{1.5f, "animend"}}, gg::Start::OnTrigger);
    // A second switch beside the inactive wrap: activating the object leaves the animator off, and
    // it must be enabled before the "animplay" trigger can start the tear.
    clip.animator->SetEnabled(false);
    gg.JelatinAnim = clip.animator;
    gg.yirtiktexture = std::make_shared<Texture2D>(8, 8);
    // The film's two tints differ in opacity alone, 0.8 with the torn texture and 0.4 without it.
    gg.withtexturecolor = {1, 1, 1, 0.8f};
    gg.withouttexturecolor = {1, 1, 1, 0.4f};

    // Kept outside the wrap, so hiding the wrap does not hide the result. The mould and the
    // lipstick have separate switches, and the lipstick waits 0.6 above the mould, which is 0.2
    // above the bench.
    auto* reveal = Node("KalipParent", all, Bench + Vector3(0, -0.4f, 0));
    auto* kalip = Shape("NewLipstickKalip", reveal->transform(), PrimitiveKind::Cylinder, {0.06f, 0.1f, 0.06f},
                        Vec3::zero, {0.9f, 0.85f, 0.7f, 1});
    Shape("Cap", kalip->transform(), PrimitiveKind::Cylinder, {0.065f, 0.04f, 0.065f}, {0, 0.06f, 0},
          {0.9f, 0.85f, 0.7f, 1});
    kalip->SetActive(false);
    gg.newLipstickKalip = kalip;
    auto* lipstick = Shape("OriginalLipstick", reveal->transform(), PrimitiveKind::Cylinder, {0.04f, 0.09f, 0.04f},
                           {0, 0.6f, 0}, Lipstick);
    lipstick->SetActive(false);
    gg.originallipstick = lipstick;
}

} // namespace

void BuildGGLipsMelt(GameObject& root) {
    Transform* level = root.transform();
    auto* gg = root.AddComponent<GlobalMechanicManager_GG>();
    gg->_mymachanics = GlobalMechanicManager_GG::MyMechanics::lipsticksmelt;
    gg->barfillspeed = 0.6f;
    auto* all = Node("AllParent", level, Vec3::zero)->transform();
    gg->ALLPARENT = all;
    gg->myCamforLips =
        LevelCamera(level, "GGLipsCamera", Bench + Vector3(0, 0.6f, -0.8f), {35, 0, 0})->GetComponent<Camera>().Get();
    const Vector3 down{40, 0, 0};
    // The camera steps follow the order of the children, so inserting or removing a pose shifts
    // every later step. The second and third poses are equal on purpose of that order: the camera
    // stands still between them, yet both places must be kept.
    gg->lipscamposparent = gg::PoseParent(level, "LipsCamPoses",
                                          {{Bench + Vector3(-0.1f, 0.4f, -0.5f), down},
                                           {Bench + Vector3(0, 0.35f, -0.45f), down},
                                           {Bench + Vector3(0, 0.35f, -0.45f), down},
                                           {Bench + Vector3(0.3f, 0.5f, -0.7f), down},
                                           {Bench + Vector3(0.6f, 0.5f, -0.75f), down},
                                           {Bench + Vector3(0, 0.3f, -0.6f), down},
                                           {Bench + Vector3(0, 0.1f, -0.7f), {20, 0, 0}},
                                           {Bench + Vector3(0.3f, 0.4f, -0.6f), down}});
    BuildCut(all, *gg);
    BuildMelt(all, *gg);
    BuildPour(all, *gg);
    BuildWrap(all, *gg);

    Transform* canvas = LevelCanvas(level, "GGLipsCanvas");
    auto* touch = TouchPanel(canvas, "LipsTouch")->AddComponent<GlobalTouch_GG>();
    touch->func = GlobalTouch_GG::TouchFunc::other;
    touch->sensivity = 1;
    // Touch is off until something enables the panel, so an early finger does nothing through it.
    touch->SetEnabled(false);
    gg->touchController = touch;
    // EFillBar returns the filling part. The bar shown and hidden as a whole is its direct parent,
    // which is why `meltbar` is taken from it and has to be set after it.
    gg->meltbarfilled = EFillBar(canvas, "MeltBar", Lipstick);
    gg->meltbar = gg->meltbarfilled->transform()->parent()->gameObject();
    gg->tutorials = gg::Hints(level, canvas, "LipsHints", 3);
}

} // namespace content
