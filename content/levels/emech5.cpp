/*
 * Checks the counts of a run and then builds the track, the character with its bag, the items and
 * the camera follow under one root. The checks come before the first component is added, so a
 * refused level leaves the root untouched. The helpers fill the fields of one EMech5Controller,
 * and their order matters where a later step reads such a field: the camera follow takes the
 * player that BuildRunner has stored. Distances along the track derive from EndZ, and the steering
 * limits from Bound.
 */
#include "content/levels/emech5.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/e_series/bag_runner/ECameraFollowMech5.h"
#include "game/mechanics/e_series/bag_runner/EGameEnd5.h"
#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"
#include "game/mechanics/e_series/bag_runner/EPoint4.h"
#include "game/mechanics/e_series/bag_runner/EPointSabit.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// Half the steering width: the left and right points lie at -2 and 2, and the end zone must be at
// least twice this wide.
constexpr float Bound = 2;
constexpr float EndZ = 36;
constexpr float ItemY = 1;
// The camera's pose behind the character when the run starts.
const Vector3 CameraAt{0, 4.5f, -6};
const Vector3 CameraEuler{25, 0, 0};

void BuildTrack(Transform* level, EMech5Controller& runner, float endZoneWidth) {
    // With EndZ at 36 the floor is 66 long and centred on z 23, so it runs from -10 to 56, past
    // the end zone on one side and behind the start on the other. Its top lies at y 0.
    auto* floor = Shape("Zemin", level, PrimitiveKind::Box, {14, 0.1f, EndZ + 30}, {0, -0.05f, EndZ / 2 + 5},
                        {0.8f, 0.85f, 0.9f, 1});
    Box(floor, {14, 0.1f, EndZ + 30});
    runner.leftPoint = Node("LeftPoint", level, {-Bound, 0, 0})->transform();
    runner.rightPoint = Node("RightPoint", level, {Bound, 0, 0})->transform();
    auto* end = Node("GameEnd", level, {0, 0, EndZ});
    Box(end, {endZoneWidth, 4, 1}, {0, 2, 0}, true);
    end->AddComponent<EGameEnd5>();
    Shape("Finish", end->transform(), PrimitiveKind::Box, {endZoneWidth, 0.02f, 1}, {0, 0.01f, 0},
          {0.95f, 0.4f, 0.6f, 1});
    // A heap beside the track, far enough that a thrown item flies before it drops.
    auto* ends = Node("GameEndParent", level, {4, 0, EndZ + 6});
    // Five resting poses, 0.5 apart from x -1 to 1, each turned 30 degrees further than the one
    // before, up to 120.
    for (int i = 0; i < 5; ++i)
        Node("End" + std::to_string(i), ends->transform(), {-1 + 0.5f * static_cast<float>(i), 0.6f, 0},
             {0, 30.0f * static_cast<float>(i), 0});
    runner.gameEndParent = ends;
    // A hump over the range 0 to 1: it starts at 0, peaks at 2.5 halfway and comes back to 0, with
    // flat tangents at the keys.
    runner.curve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 2.5f, 0, 0}, {1, 0, 0, 0}};
}

void BuildRunner(Transform* level, EMech5Controller& runner, int slots) {
    auto character = BuildCharacter("Player", level);
    character.body->sharedMesh = Mesh::Primitive(PrimitiveKind::Capsule, {0.8f, 1.8f, 0.8f});
    character.body->transform()->SetLocalPosition({0, 1, 0});
    auto* player = character.root;
    // Moved by the level; the body only lets the items feel it.
    Box(player, {0.8f, 1.8f, 0.8f}, {0, 1, 0});
    auto* body = player->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezeAll;
    runner.player = player->transform();
    runner.playerTarget = Node("PlayerTarget", level, Vec3::zero)->transform();

    auto* bag = Shape("Canta", player->transform(), PrimitiveKind::Box, {1, 0.7f, 0.3f}, {0, ItemY, 0.6f},
                      {0.6f, 0.35f, 0.5f, 1});
    // Halves the bag's y scale in 0.3 s. The animator starts disabled so that the bag stays open
    // until something enables it; the slots are children of the bag and are squashed with it.
    AnimatorBuild()
        .State("Kapan",
               AnimatorBuild::Clip("Kapan", 0.3f, {}, "", {{ClipProperty::LocalScale(1), Line(0.3f, 1, 0.5f)}}))
        .AddTo(bag)
        ->SetEnabled(false);
    runner.canta = bag;
    auto* slotParent = Node("Slots", bag->transform(), {0, 0, 0.3f});
    // Fills four columns, then a second row, then a new layer 0.2 further along z after eight
    // slots. Slot 13 has column 1, row 1 and layer 1, which gives (-0.12, -0.15, 0.2).
    for (int i = 0; i < slots; ++i) {
        float x = -0.36f + 0.24f * static_cast<float>(i % 4);
        float y = 0.15f - 0.3f * static_cast<float>((i / 4) % 2);
        float z = 0.2f * static_cast<float>(i / 8);
        Node("Slot" + std::to_string(i), slotParent->transform(), {x, y, z})->AddComponent<EPointSabit>();
    }
    runner.parentPoint = slotParent->transform();
}

void BuildItems(Transform* level, int items) {
    const Color colours[] = {{0.95f, 0.5f, 0.6f, 1}, {0.5f, 0.7f, 0.95f, 1}, {0.95f, 0.85f, 0.4f, 1}};
    const float lanes[] = {-1.5f, 0, 1.5f, 0.75f, -0.75f};
    // Spreads the items over EndZ - 10 units from z 5. Eight items stand 3.25 apart and the last
    // is at 27.75; with any count the last stays below 31, short of the end zone at 36. The
    // fallback to 1 avoids a division by zero when there are no items.
    float spacing = (EndZ - 10) / static_cast<float>(items > 0 ? items : 1);
    for (int i = 0; i < items; ++i) {
        // The lanes stay within 1.5 of the middle, inside the steering bounds of 2, so the
        // character can reach them all.
        Vector3 at{lanes[i % 5], ItemY, 5 + spacing * static_cast<float>(i)};
        auto* item =
            Shape("Item" + std::to_string(i), level, PrimitiveKind::Sphere, {0.3f, 0.3f, 0.3f}, at, colours[i % 3]);
        Sphere(item, 0.15f);
        KinematicBody(item);
        item->AddComponent<EPoint4>();
        if (i % 2 == 0)
            item->AddComponent<TrailRenderer>()->time = 0.3f;
    }
}

void BuildInterface(Transform* level, EMech5Controller& runner) {
    Transform* canvas = LevelCanvas(level, "EMech5Canvas");
    auto* trigger = TouchPanel(canvas)->AddComponent<EventTrigger>();
    BindDrag(*trigger, runner, &EMech5Controller::OnDrag);
    runner.tutrial = HintHand("Tutorial", canvas, {0, -300});
}

} // namespace

void BuildEMech5(GameObject& root, const EMech5Counts& counts) {
    if (counts.speed <= 0)
        throw LevelBuildError(EMech5PrefabName,
                              "the run needs a speed above 0 but the level has " + std::to_string(counts.speed));
    // A zone of exactly 4 units is accepted, as it just covers the track from -2 to 2. Anything
    // narrower would let the character run past it at the edge.
    if (counts.endZoneWidth < 2 * Bound)
        throw LevelBuildError(EMech5PrefabName, "the end zone must span the track's " + std::to_string(2 * Bound) +
                                                    " units but is " + std::to_string(counts.endZoneWidth) + " wide");
    LevelBuildError::Require(EMech5PrefabName, "the bag", counts.items, "slots for its items", counts.slots);
    Transform* level = root.transform();
    auto* runner = root.AddComponent<EMech5Controller>();
    auto* camera = LevelCamera(level, "EMech5Camera", CameraAt, CameraEuler);
    // The pose is written again through the non-local setters, so the camera starts at CameraAt
    // and CameraEuler whatever LevelCamera made of them.
    camera->SetPosition(CameraAt);
    camera->SetEulerAngles(CameraEuler);
    runner->myCam = camera->gameObject()->GetComponent<Camera>();
    runner->sonCam = EReferenceCamera("SonCam", level, {-2, 5, EndZ - 3}, {35, 30, 0}, 55);
    runner->speed = counts.speed;
    BuildTrack(level, *runner, counts.endZoneWidth);
    BuildRunner(level, *runner, counts.slots);
    BuildItems(level, counts.items);
    // Has to follow BuildRunner, which sets runner->player; earlier, the follow would copy a
    // player that is not there yet.
    auto* follow = Node("CameraFollow", level, Vec3::zero)->AddComponent<ECameraFollowMech5>();
    follow->player = runner->player;
    follow->myCam = camera;
    BuildInterface(level, *runner);
}

void BuildEMech5(GameObject& root) {
    BuildEMech5(root, {});
}

} // namespace content
