/*
 * Checks the rendering components through their public calls: camera projection, materials, blend
 * shapes, primitive meshes, renderer bounds, particle systems and textures. The tests build game
 * objects in the world that the base fixture supplies, and compare results with values worked out
 * from geometry or with each other, as in the screen and world round trips. Where time matters
 * they advance that world by a set number of seconds. Some rejected inputs are checked through the
 * world's log as well as through the unchanged state.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// Compares component by component, with eps as an absolute tolerance in whatever unit the vectors
// carry, world units or pixels.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RenderTest : public testing_support::WorldTest {
protected:
    // The camera belongs to a new game object, and the default tag makes it a candidate for
    // Camera::main().
    Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(RenderTest, ScreenPointToRayPassesThroughTheProjectedPoint) {
    Camera* cam = MakeCamera({1, 2, -10}, {10, 20, 0});
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3, -1, 5}, Vector3{-2, 4, 1}}) {
        Vector3 screen = cam->WorldToScreenPoint(world);
        Ray ray = cam->ScreenPointToRay(screen);
        // The direction has length 1, so this dot product is the distance along the ray to the
        // point nearest to world. GetPoint gives world back only if the ray really passes through
        // it.
        float along = glm::dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    }
    // The screen centre looks straight along the camera's forward, from the near plane.
    Ray centre = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.direction, cam->transform()->forward());
    ExpectNear(centre.origin, cam->transform()->position() + cam->transform()->forward() * cam->nearClipPlane);
}

TEST_F(RenderTest, ScreenAndWorldRoundTripAtADepth) {
    struct Case {
        bool orthographic;
        Vector3 euler;
        Vector3 screen;
    };
    // Each screen value is x and y in pixels plus a depth. The orthographic cases use opposite
    // corners of the 1080 by 1920 screen.
    for (const Case& c : {Case{false, {0, 0, 0}, {100, 1800, 7}}, Case{false, {30, 200, 15}, {900, 40, 2.5f}},
                          Case{true, {0, 0, 0}, {0, 0, 4}}, Case{true, {45, 90, 0}, {1080, 1920, 12}}}) {
        Camera* cam = MakeCamera({0, 1, -5}, c.euler);
        cam->orthographic = c.orthographic;
        Vector3 world = cam->ScreenToWorldPoint(c.screen);
        // The tolerance is wider here because x and y are pixels, where a small world error is
        // magnified.
        ExpectNear(cam->WorldToScreenPoint(world), c.screen, 2e-2f);
        // z is the distance along the view direction.
        EXPECT_NEAR(glm::dot(world - cam->transform()->position(), cam->transform()->forward()), c.screen.z, 1e-3f);
    }
}

TEST_F(RenderTest, ProjectionFollowsFieldOfViewAndHandedness) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Half of a 60 degree vertical view is 30 degrees, so at depth 10 the upper edge lies at
    // tan(30°) * 10, about 5.77. That point must map to viewport y = 1.
    float halfHeight = std::tan(30 * Mathf::Deg2Rad) * 10;
    ExpectNear(cam->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
    // The width follows the aspect ratio: 5.77 * 1080 / 1920 is about 3.25, which must land on the
    // right edge, x = 1.
    ExpectNear(cam->WorldToViewportPoint({halfHeight * 1080.f / 1920.f, 0, 10}), {1, 0.5f, 10});
    // Turned 90 degrees about Y the camera looks along +X; +Z is then to its left.
    cam->transform()->SetEulerAngles({0, 90, 0});
    // Left of the view means x below the centre value 0.5; a mirrored axis would put it above.
    EXPECT_LT(cam->WorldToViewportPoint({10, 0, 1}).x, 0.5f);
    EXPECT_NEAR(cam->WorldToViewportPoint({10, 0, 0}).z, 10, 1e-4f);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    Camera* untagged = MakeCamera({}, {}, "Untagged");
    Camera* off = MakeCamera({}, {});
    Camera* hidden = MakeCamera({}, {});
    Camera* live = MakeCamera({}, {});
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main().Get(), live);
    // The two are untagged and live. The disabled camera and the one on an inactive object are
    // left out, while a missing tag matters only for main().
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0].Get(), untagged);
    DestroyImmediate(live->gameObject());
    // Two tagged cameras still exist, but one is disabled and the other is on an inactive object,
    // so main() is empty.
    EXPECT_FALSE(Camera::main());
}

TEST_F(RenderTest, MaterialInstanceIsMadeOnFirstAccessAndSharedOneStaysUntouched) {
    auto shared = std::make_shared<Material>("Skin");
    shared->SetFloat("_Glossiness", 0.5f);
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first material() call copies the shared material for this renderer. Later calls return
    // the same copy, and sharedMaterial() then returns it too.
    MaterialRef own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Skin (Instance)");
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::red());
    own->SetFloat("_Glossiness", 1);
    // Changes to the copy must not reach the original, which the second renderer still uses.
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(shared->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Assigning a shared material discards the earlier instance, so the next material() call makes
    // a new one.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->material(), own);
}

TEST_F(RenderTest, MaterialPropertiesAndDefaults) {
    Material m;
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_BumpMap"));
    EXPECT_EQ(m.GetFloat("_Metallic"), 0);
    // An absent texture property reads as scale (1, 1). Setting just an offset, with no texture,
    // is enough for HasProperty to report it.
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), Vector2(1, 1));
    m.SetTextureOffset("_BumpMap", {0.25f, 0});
    EXPECT_TRUE(m.HasProperty("_BumpMap"));
    EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(0.25f, 0));
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.SetMainTexture(tex);
    EXPECT_EQ(m.mainTexture(), tex);
    m.SetMainTexture(nullptr);
    EXPECT_EQ(m.mainTexture(), nullptr);
}

TEST_F(RenderTest, BlendShapeWeightsByIndexAndName) {
    auto mesh = Mesh::Primitive(PrimitiveKind::Sphere, Vec3::one);
    // Indices follow the order of adding: "Open" is 0 and "Melt" is 1.
    mesh->AddBlendShape("Open");
    mesh->AddBlendShape("Melt");
    auto* smr = GameObject::Create("face")->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = mesh;

    int melt = mesh->GetBlendShapeIndex("Melt");
    ASSERT_EQ(melt, 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Nope"), -1);
    EXPECT_EQ(smr->GetBlendShapeWeight(melt), 0);
    smr->SetBlendShapeWeight(melt, 42);
    EXPECT_EQ(smr->GetBlendShapeWeight(melt), 42);
    EXPECT_EQ(smr->GetBlendShapeWeight(0), 0);
    // Weights are clamped to 0 to 100, so 150 is stored as 100 and -5 as 0.
    smr->SetBlendShapeWeight(0, 150);
    EXPECT_EQ(smr->GetBlendShapeWeight(0), 100);
    smr->SetBlendShapeWeight(0, -5);
    EXPECT_EQ(smr->GetBlendShapeWeight(0), 0);

    // With two shapes, index 2 is one past the end. The set is ignored, the get returns 0, and
    // each logs one message, which makes the count of 2.
    smr->SetBlendShapeWeight(2, 10);
    EXPECT_EQ(smr->GetBlendShapeWeight(2), 0);
    EXPECT_EQ(world->log.Count("out of bounds (size=2)"), 2);
}

TEST_F(RenderTest, PrimitiveSurfacePointsLieOnTheShape) {
    Vector3 size{2, 3, 4};
    for (PrimitiveKind kind : {PrimitiveKind::Box, PrimitiveKind::Sphere, PrimitiveKind::Cylinder,
                               PrimitiveKind::Capsule, PrimitiveKind::Plane, PrimitiveKind::Quad}) {
        auto mesh = Mesh::Primitive(kind, size);
        Bounds b = mesh->bounds();
        ASSERT_FALSE(mesh->vertices.empty());
        EXPECT_EQ(mesh->vertices.size(), mesh->uv.size());
        EXPECT_EQ(mesh->triangles.size() % 3, 0u);
        // Samples run from 0.05 to 0.95 in both directions, a 10 by 10 grid that keeps off the
        // edges of the uv square.
        for (float u = 0.05f; u < 1; u += 0.1f) {
            for (float v = 0.05f; v < 1; v += 0.1f) {
                SurfacePoint p = *mesh->SurfaceAt({u, v});
                // The small margin absorbs rounding, and gives flat shapes some thickness along
                // their zero extent. Bounds takes a full size, hence the doubling of the extents.
                Vector3 grown = b.extents + Vector3(1e-4f);
                EXPECT_TRUE(Bounds(b.center, grown * 2.f).Contains(p.position)) << static_cast<int>(kind);
                EXPECT_NEAR(glm::length(p.normal), 1, 1e-4f);
                // Outward: the normal points away from the centre.
                if (kind != PrimitiveKind::Plane && kind != PrimitiveKind::Quad) {
                    // The primitives are centred on the origin, so the position itself is the
                    // direction from the centre.
                    EXPECT_GT(glm::dot(p.normal, p.position), 0);
                }
            }
        }
    }
    auto sphere = Mesh::Primitive(PrimitiveKind::Sphere, size);
    // Size {2, 3, 4} gives radii 1, 1.5 and 2. At mid-height, u = 0.5 faces -Z at distance 2, and
    // a quarter turn further, u = 0.75, faces +X at distance 1.
    ExpectNear(sphere->SurfaceAt({0.5f, 0.5f})->position, {0, 0, -2});
    ExpectNear(sphere->SurfaceAt({0.75f, 0.5f})->position, {1, 0, 0});
    auto box = Mesh::Primitive(PrimitiveKind::Box, size);
    // The box divides u into six equal strips, one per face. 5.5 / 6 is the middle of the sixth
    // strip, the face at z = -2.
    ExpectNear(box->SurfaceAt({5.5f / 6, 0.5f})->position, {0, 0, -2});
    // Close to the corner of the same strip: v = 0.99 gives y = -1.5 + 0.99 * 3 = 1.47.
    ExpectNear(box->SurfaceAt({5.99f / 6, 0.99f})->position, {0.97f, 1.47f, -2}, 1e-2f);
    auto quad = Mesh::Primitive(PrimitiveKind::Quad, {1, 1, 1});
    EXPECT_EQ(quad->SurfaceAt({0, 0})->normal, Vec3::back);
    Mesh plain;
    // A mesh not built as a primitive has no surface to sample and returns an empty result.
    EXPECT_FALSE(plain.SurfaceAt({0.5f, 0.5f}));
}

TEST_F(RenderTest, RendererBoundsFollowTheTransform) {
    auto* go = GameObject::Create("box");
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Box, {1, 2, 1});
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({5, 0, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    go->transform()->SetEulerAngles({0, 0, 90});
    Bounds b = r->bounds();
    ExpectNear(b.center, {5, 0, 0});
    // Scale applies before rotation: 1 by 2 becomes 2 by 2, and the quarter turn about Z swaps two
    // equal sides. Rotating first would give 4 by 1.
    ExpectNear(b.size(), {2, 2, 1});
}

TEST_F(RenderTest, ParticleSystemPlaysChildrenEmitsAndEnds) {
    auto* parent = GameObject::Create("fx");
    // The object stays inactive during setup, so playOnAwake is already off when it is activated
    // below.
    parent->SetActive(false);
    auto* ps = parent->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("sparks", parent->transform())->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    child->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 60;
    parent->SetActive(true);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    world->RunFor(0.5);
    // The 3 particles from Emit plus 60 a second for half a second make 33; the tolerance of 1
    // allows for rounding to whole frames.
    EXPECT_NEAR(static_cast<double>(ps->emittedCount()), 3 + 30, 1);
    ps->emission.enabled = false;
    // At 1.05 s the one-second duration is over, and the last particles, emitted by 0.5 s with a
    // 0.5 s life, are gone. The system therefore stops by itself.
    world->RunFor(0.55);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // A natural end does not spread to children, whereas the explicit Stop below does, even though
    // the parent has already stopped.
    EXPECT_TRUE(child->isPlaying());

    ps->Stop();
    EXPECT_TRUE(child->isStopped());
    child->Play(false);
    // Deactivating the parent object also stops the child's system, with no Stop call.
    parent->SetActive(false);
    EXPECT_TRUE(child->isStopped());
}

TEST_F(RenderTest, TexturePixelsFromDecodedBytes) {
    // Two rows, top first: red over blue.
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    // The bytes list the top row first, while GetPixel counts y from the bottom, so the red first
    // row is found at y = 1.
    auto tex = Texture2D::FromRGBA(2, 2, rgba.data());
    EXPECT_EQ(tex->GetPixel(0, 1), Color::red());
    EXPECT_EQ(tex->GetPixel(0, 0), Color::blue());
    EXPECT_NEAR(tex->GetPixel(1, 0).a, 128 / 255.f, 1e-6f);
    // Coordinates outside the texture still yield a texel, here one from the red top row.
    EXPECT_EQ(tex->GetPixel(-3, 9), Color::red());
    // The centre blends the four texels equally: red is (1 + 1 + 0 + 0) / 4 = 0.5.
    EXPECT_NEAR(tex->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f);
    tex->SetPixel(5, 5, Color::green());
    // Three colours do not fit four texels, so the call logs a message and the texture keeps its
    // four.
    tex->SetPixels(std::vector<Color>(3));
    EXPECT_TRUE(world->log.Contains("3 colours for a texture of 4 texels"));
    EXPECT_EQ(tex->GetPixels().size(), 4u);
}

} // namespace
