/*
 * Builds a face, two peelable tapes, a brush driven through a touch panel and a grid of target
 * points, and stores them in one EMech8Controller. BuildEMech8 checks both counts before it
 * touches the root, then places the cameras, face, tapes and points, and makes the canvas before
 * BuildBrush because the drag panel hangs on it. The points, the brush and the plane that catches
 * the touch ray share the depth BrushZ, so a drag on the panel moves in the plane of the targets.
 */
#include "content/levels/emech8.h"

#include <memory>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/e_series/EMech8Touch.h"
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// Also the length of the shade table in BuildBrush, so raising it calls for another colour there.
constexpr int ToolSlots = 3;
// The layer of the plane in front of the face that the brush panel's ray meets.
constexpr int BrushLayer = 8;
// The brush slides on this plane, just in front of the eyelids.
constexpr float BrushZ = -4.5f;
constexpr float EyeX = 1.2f;
constexpr float EyeY = 1.6f;

// A point above an eye: four columns across the lid, rows upward from it.
Vector3 PointAt(int i) {
    // Even indices go to the eye at positive x, odd ones to the other. Index 13 is on the negative
    // side with k 6, so column 2 and row 1: x is -1.2 + 0.18 = -1.02 and y is 1.6 + 0.3 = 1.9.
    // Each eye has 12 places, so from index 24 on the points land on earlier ones.
    int side = i % 2 == 0 ? 1 : -1;
    int k = i / 2;
    float x = -0.54f + 0.36f * static_cast<float>(k % 4);
    float y = 0.3f * static_cast<float>((k / 4) % 3);
    return {side * EyeX + x, EyeY + y, BrushZ};
}

// The tape node marks the hinge line and the box hangs 0.1 below it inside Strip, so turning Strip
// about x swings the tape by its upper edge. The clip looks Strip up by name, and the hinge lies
// 0.05 nearer the camera than the brush plane, which keeps the tape in front of it.
Animator* Tape(const std::string& name, Transform* level, float x) {
    auto* tape = Node(name, level, {x, EyeY - 0.35f, BrushZ - 0.05f});
    auto* strip = Node("Strip", tape->transform(), {0, 0, 0});
    Shape("Tape", strip->transform(), PrimitiveKind::Box, {1.7f, 0.2f, 0.03f}, {0, -0.1f, 0}, {0.9f, 0.85f, 0.7f, 1});
    // Scrubbed by the peel value: 0 lifted off, 1 lying on the skin.
    auto* animator =
        AnimatorBuild()
            .State("Take 002", AnimatorBuild::Clip("Take 002", 1, {}, "Strip",
                                                   {{ClipProperty::LocalEulerAngles(0), Line(1, -110, 0)}}))
            .AddTo(tape);
    tape->SetActive(false);
    return animator;
}

void BuildFace(Transform* level, EMech8Controller& level8) {
    auto character = BuildCharacter("Karakter", level);
    auto mesh = Mesh::Primitive(PrimitiveKind::Sphere, {6, 7, 6});
    // The order decides the blend shape indices: CloseLeft becomes 1 and CloseRight 2. Code that
    // sets weights by index depends on it.
    for (const char* shape : {"Base", "CloseLeft", "CloseRight"})
        mesh->AddBlendShape(shape);
    character.body->sharedMesh = mesh;
    level8.karakter = character.body;
}

void BuildBrush(Transform* level, Transform* canvas, EMech8Controller& level8, int variants) {
    const Vector3 start{0, EyeY - 1.2f, BrushZ};
    // The proxy under the level root: the panel puts world targets on its local position.
    auto* proxy = Node("FircaTEMP", level, start);
    // A sibling of the proxy with the same start, so local positions of the two can be compared
    // directly.
    auto* brush = Node("Firca", level, start);
    Shape("Handle", brush->transform(), PrimitiveKind::Cylinder, {0.12f, 1.2f, 0.12f}, {0, -0.6f, -0.1f},
          {0.3f, 0.2f, 0.15f, 1});
    auto* loaded = Node("Boya", brush->transform(), Vec3::zero);
    const Color shades[ToolSlots] = {{0.8f, 0.4f, 0.6f, 1}, {0.5f, 0.4f, 0.8f, 1}, {0.85f, 0.6f, 0.3f, 1}};
    // The first variant is active from the start but stays unseen, because its parent Boya is
    // switched off below, and so is the brush. Showing the paint takes both parents and one
    // variant.
    for (int i = 0; i < variants; ++i)
        Shape("Boya" + std::to_string(i), loaded->transform(), PrimitiveKind::Sphere, {0.25f, 0.25f, 0.25f}, Vec3::zero,
              shades[i % ToolSlots])
            ->SetActive(i == 0);
    loaded->SetActive(false);
    brush->SetActive(false);
    auto* indicator = Shape("Indicator", brush->transform(), PrimitiveKind::Sphere, {0.5f, 0.5f, 0.05f}, {0, 0, 0.02f},
                            {1, 1, 1, 0.3f});
    indicator->SetActive(false);
    level8.firca = brush->transform();
    level8.fircaTEMP = proxy->transform();
    level8.target = brush->transform();
    level8.boya = loaded;
    level8.indicator = indicator;

    // A thin sheet at the brush depth, 30 by 30 so that a ray through the edge of the view still
    // meets it. It has no shape and so is not drawn.
    auto* plane = Node("BrushPlane", level, {0, EyeY, BrushZ});
    plane->SetLayer(BrushLayer);
    Box(plane, {30, 30, 0.02f});

    auto* panel = TouchPanel(canvas);
    auto* trigger = panel->AddComponent<EventTrigger>();
    BindPointer(*trigger, level8, &EMech8Controller::OnTap, &EMech8Controller::OnExit, &EMech8Controller::OnDrag);
    auto* touch = panel->AddComponent<EMech8Touch>();
    // The drag component listens on the same trigger as the controller, so one press reaches both.
    touch->BindTo(*trigger);
    // The panel moves the proxy, not the visible brush; bringing the brush along is left to the
    // controller, which holds both transforms.
    touch->objectToMove = proxy;
    touch->centerPoint = Node("BrushCentre", level, {0, EyeY, BrushZ})->transform();
    // Wide enough for the whole grid: the outermost points are 1.74 across and 0.6 up from the
    // centre, about 1.84 away, and the start lies 1.2 below it.
    touch->radius = 2.6f;
    // Turns the layer number into a mask with just that bit set, 1 << 8 = 256, so the ray ignores
    // the face and the tapes.
    touch->maskOffset = 1 << BrushLayer;
    touch->movespeed = 25;
    touch->xDir = true;
    touch->yDir = true;
    // A node of its own rather than the proxy, so the start pose is kept while the proxy moves.
    touch->initialpositionsForObject = Node("BrushStart", level, start)->transform();
}

} // namespace

void BuildEMech8(GameObject& root, const EMech8Counts& counts) {
    if (counts.points < 1)
        throw LevelBuildError(EMech8PrefabName, "the painting needs at least 1 target point but the level has " +
                                                    std::to_string(counts.points));
    LevelBuildError::RequireExactly(EMech8PrefabName, "the tool panel", ToolSlots, "eyeshadows", counts.variants);
    Transform* level = root.transform();
    auto* level8 = root.AddComponent<EMech8Controller>();
    auto* camera = LevelCamera(level, "EMech8Camera", {0, 1, -16}, {0, 0, 0});
    level8->myCam = camera->gameObject()->GetComponent<Camera>();
    level8->stage1Cam = EReferenceCamera("Stage1Cam", level, {0, EyeY, -14}, {0, 0, 0}, 50);
    level8->stage1SonCam = EReferenceCamera("Stage1SonCam", level, {0, EyeY - 0.5f, -15}, {0, 0, 0}, 55);
    // This pose and SolBantCam mirror each other in x and in yaw, one for each eye.
    level8->stage2Cam = EReferenceCamera("Stage2Cam", level, {2.2f, EyeY, -11}, {0, -6, 0}, 50);
    level8->solBantCam = EReferenceCamera("SolBantCam", level, {-2.2f, EyeY, -11}, {0, 6, 0}, 50);
    level8->sonCam = EReferenceCamera("SonCam", level, {0, 1, -16}, {0, 0, 0}, 60);
    level8->origin = Node("Origin", level, {0, EyeY, 0})->transform();
    level8->origSon = -0.8f;
    level8->norSon = -2.4f;

    BuildFace(level, *level8);
    // The same sides as in PointAt: sagBant lies at positive x with the even points, solBant at
    // negative x with the odd ones.
    level8->sagBant = Tape("SagBant", level, EyeX);
    level8->solBant = Tape("SolBant", level, -EyeX);
    auto* yanson = Shape("Yanson", level, PrimitiveKind::Box, {5, 1.4f, 0.02f}, {0, EyeY + 0.3f, BrushZ + 0.3f},
                         {0.95f, 0.8f, 0.75f, 1});
    yanson->SetActive(false);
    level8->yanson = yanson;
    auto* far = Node("Far", level, {0, EyeY, BrushZ + 0.2f});
    level8->farAnimator = AnimatorBuild().Bool("sag").State("Idle", nullptr, true).AddTo(far);
    // Two looks for one object, of which one is shown at a time: FarNormal starts active and
    // FarKapali hidden.
    level8->farNormal = Node("FarNormal", far->transform(), Vec3::zero);
    level8->farKapali = Node("FarKapali", far->transform(), Vec3::zero);
    level8->farKapali->SetActive(false);
    auto* before = Node("BeforeAfter", level, {0, 3, BrushZ});
    before->SetActive(false);
    level8->beforeAfter = before;

    // The parent sits at the level's origin, so the values from PointAt serve as level
    // coordinates. Point nodes are its sole children, which lets its child count stand for the
    // number of targets.
    auto* points = Node("Positions", level, Vec3::zero);
    for (int i = 0; i < counts.points; ++i)
        Node("Point" + std::to_string(i), points->transform(), PointAt(i));
    level8->positions = points->transform();

    Transform* canvas = LevelCanvas(level, "EMech8Canvas");
    BuildBrush(level, canvas, *level8, counts.variants);
    level8->bar = EFillBar(canvas, "Bar", {0.85f, 0.45f, 0.65f, 1});
    ETutorial(level, canvas, {ETutorialManager::POS::SOL_SAG, ETutorialManager::POS::YUKARI_ASAGI});
}

// The default 24 points fill the grid of both eyes exactly once, 12 for each.
void BuildEMech8(GameObject& root) {
    BuildEMech8(root, {});
}

} // namespace content
