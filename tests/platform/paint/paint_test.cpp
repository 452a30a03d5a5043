/*
 * Checks how painters change the texture of a surface and how colours are read back from it. The
 * fixture builds a quad or a box with a PaintableSurface; a test places a painter, runs frames so
 * that it paints, and compares texels with positions worked out from the mesh. An active painter
 * paints again with the next frame, so it is deactivated before a surface is cleared and checked.
 */
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/PaintableSurface.h"
#include "platform/paint/SpherePainter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

class PaintTest : public testing_support::WorldTest {
protected:
    // A 2 × 2 quad facing -Z at the origin (u along X, v along Y).
    PaintableSurface* Canvas(const Vector3& at = Vec3::zero, int texels = 16) {
        auto* go = GameObject::Create("canvas");
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Quad, {2, 2, 0});
        go->AddComponent<MeshRenderer>();
        auto* s = go->AddComponent<PaintableSurface>();
        s->SetResolution(texels, texels);
        return s;
    }

    // A 2 × 2 × 0.1 box at the origin with its collider: faces -Z (toward the painter) and +Z (behind it).
    PaintableSurface* Board() {
        auto* go = GameObject::Create("board");
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Box, {2, 2, 0.1f});
        go->AddComponent<MeshRenderer>();
        // Rays hit colliders, not meshes, so the decal painter and ReadColor need this one to find
        // the board. It has the size of the mesh so that both agree on where the faces are.
        go->AddComponent<BoxCollider>()->size = {2, 2, 0.1f};
        auto* s = go->AddComponent<PaintableSurface>();
        // The six faces share the 96 texels of width, 16 each, so a texel on a large face measures
        // 2 / 16 = 0.125 by 2 / 32 = 0.0625.
        s->SetResolution(96, 32);
        return s;
    }

    // A decal painter at z = -1 looking along +Z.
    DecalPainter* Brush(Vector2 at, float radius, const Color& color) {
        auto* p = GameObject::Create("brush")->AddComponent<DecalPainter>();
        p->transform()->SetPosition({at.x, at.y, -1});
        p->radius = radius;
        p->color = color;
        // From z = -1 the ray could reach z = 1, past both large faces of the board, so reach
        // alone does not keep the back unpainted.
        p->maxDistance = 2;
        return p;
    }
};

TEST_F(PaintTest, ABareSurfaceIsExactlyWhiteAndShownByItsRenderer) {
    auto* s = Canvas();
    ASSERT_EQ(s->texture()->GetPixels().size(), 256u);
    for (auto& c : s->texture()->GetPixels())
        ASSERT_EQ(c, Color::white());
    EXPECT_EQ(s->PaintedFraction(), 0.f);
    EXPECT_EQ(s->Fraction(Color::white(), 0), 1.f);
    EXPECT_EQ(s->GetComponent<MeshRenderer>()->material()->mainTexture(), s->texture());
    EXPECT_EQ(s->ColorAt({0.3f, 0.2f, 0}), Color::white());
}

TEST_F(PaintTest, SpherePainterPaintsOnlyTexelsInsideItsSphere) {
    // Moved, turned and stretched to twice its width, so the sphere is round in the world but not
    // in texels; a test of distance in local space or in uv would paint the wrong ones.
    auto* s = Canvas({3, 1, 0});
    s->transform()->SetEulerAngles({0, 90, 0});
    s->transform()->SetLocalScale({2, 1, 1});
    auto* brush = GameObject::Create("brush")->AddComponent<SpherePainter>();
    // The centre floats 0.3 in front of the quad, so a radius of 0.6 cuts a circle of sqrt(0.36 -
    // 0.09), about 0.52, out of its plane.
    brush->transform()->SetPosition(s->transform()->TransformPoint({0.5f, 0.5f, -0.3f}));
    brush->radius = 0.6f;
    brush->color = Color::blue();
    world->RunFrames(1);

    int w = s->width(), h = s->height();
    int painted = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre of the texel in the quad's local space of -1 to 1: with w = 16, x = 0
            // gives -0.9375 and x = 15 gives 0.9375.
            Vector3 local{(x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1, 0};
            bool inside = glm::length(s->transform()->TransformPoint(local) - brush->transform()->position()) <= 0.6f;
            EXPECT_EQ(s->texture()->GetPixel(x, y), inside ? Color::blue() : Color::white()) << x << "," << y;
            painted += inside;
        }
    // Keeps the loop from passing with nothing or nearly everything painted. The circle covers
    // about 0.85 of the 4 × 2 world area, at most some 27 of 256 texels and well under the limit
    // of 64.
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, w * h / 4);
    EXPECT_FLOAT_EQ(s->PaintedFraction(), painted / 256.f);
    EXPECT_FLOAT_EQ(s->Fraction(Color::blue()), painted / 256.f);
    EXPECT_EQ(s->ColorAt(s->transform()->TransformPoint({0.5f, 0.5f, 0})), Color::blue());
    EXPECT_EQ(s->ColorAt(s->transform()->TransformPoint({-0.9f, -0.9f, 0})), Color::white());

    // Has to come before Clear and the next frame, or the brush would paint the surface again.
    brush->gameObject()->SetActive(false);
    s->Clear();
    world->RunFrames(1);
    EXPECT_EQ(s->PaintedFraction(), 0.f);
    EXPECT_EQ(s->Fraction(Color::white(), 0), 1.f);
}

TEST_F(PaintTest, DecalPaintsADiscOnTheFaceUnderItsRayOnly) {
    auto* s = Board();
    auto* brush = Brush({0.4f, -0.2f}, 0.3f, Color::green());
    world->RunFrames(1);
    brush->gameObject()->SetActive(false);

    // Half of the board's thickness of 0.1 in front of the origin.
    const Vector3 hit{0.4f, -0.2f, -0.05f};
    auto mesh = s->GetComponent<MeshFilter>()->sharedMesh;
    int painted = 0;
    for (int y = 0; y < s->height(); ++y)
        for (int x = 0; x < s->width(); ++x) {
            if (s->texture()->GetPixel(x, y) == Color::white())
                continue;
            auto p = *mesh->SurfaceAt({(x + 0.5f) / s->width(), (y + 0.5f) / s->height()});
            EXPECT_EQ(p.normal, Vec3::back) << x << "," << y;
            EXPECT_LE(glm::length(p.position - hit), 0.3f) << x << "," << y;
            ++painted;
        }
    // A disc of radius 0.3 on a face of 16 × 32 texels over 2 × 2: about 0.28 / (0.125 × 0.0625) texels.
    EXPECT_NEAR(painted, 36, 6);
    EXPECT_EQ(s->ColorAt(hit, Vec3::back), Color::green());
    // This point on the back is only 0.1 from the hit, well inside the radius, and still stays
    // white: a decal is bound to the face it hits, unlike a sphere.
    EXPECT_EQ(s->ColorAt({0.4f, -0.2f, 0.05f}, Vec3::forward), Color::white());
    // Same face, but 0.6 above the hit and so outside the disc.
    EXPECT_EQ(s->ColorAt({0.4f, 0.4f, -0.05f}, Vec3::back), Color::white());
}

TEST_F(PaintTest, DecalReadsTheColourUnderItBeforePainting) {
    Board();
    auto* brush = Brush({0, 0}, 0.2f, Color::red());
    std::vector<Color> read;
    brush->onColorRead.Add([&](Color c) { read.push_back(c); });
    // The first frame reads white and then paints red; the second reads that red.
    world->RunFrames(2);
    brush->color = Color::blue();
    // Still reads red, left by the frame before, and paints blue only afterwards.
    world->RunFrames(1);
    // Here the ray misses the board, so the fourth frame adds no reading and three remain.
    brush->transform()->SetPosition({5, 5, -1});
    world->RunFrames(1);
    EXPECT_EQ(read, (std::vector<Color>{Color::white(), Color::red(), Color::red()}));
}

TEST_F(PaintTest, ReadColorGivesTheColourUnderARayOnPaintableSurfacesOnly) {
    auto* s = Board();
    s->PaintSphere({-0.5f, 0.5f, -0.05f}, 0.2f, Color::yellow());
    auto* plain = GameObject::Create("plain");
    plain->transform()->SetPosition({5, 0, 0});
    plain->AddComponent<BoxCollider>();

    struct Case {
        Vector3 origin;
        float maxDistance;
        std::optional<Color> expected;
    };
    // The front face is 0.95 from the origins at z = -1, so a distance of 0.5 falls short of it.
    // At x = 5 the ray does meet a collider, but one without a surface.
    const Case cases[] = {
        {{-0.5f, 0.5f, -1}, 2, Color::yellow()}, {{0.5f, 0.5f, -1}, 2, Color::white()},
        {{-0.5f, 0.5f, -1}, 0.5f, std::nullopt}, {{5, 0, -1}, 2, std::nullopt},
        {{9, 9, -1}, 2, std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << " within " << c.maxDistance);
        EXPECT_EQ(PaintableSurface::ReadColor(Ray(c.origin, Vec3::forward), c.maxDistance), c.expected);
    }
    // The collider is still there; disabling the surface alone is enough to give no colour.
    s->SetEnabled(false);
    EXPECT_EQ(PaintableSurface::ReadColor(Ray({-0.5f, 0.5f, -1}, Vec3::forward), 2), std::nullopt);
}

} // namespace
