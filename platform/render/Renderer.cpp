/*
 * Keeps material slots that are either shared or owned by this renderer, and computes its world
 * bounds. The shared setters store slots as not owned and the other setters mark them owned.
 * Reading through material() or materials() goes to OwnSlot, which replaces a shared material by a
 * copy once; after that sharedMaterials() returns that copy too.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"

namespace platform {

bool Renderer::isVisible() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Renderer::SetSharedMaterial(MaterialRef m) {
    if (materials_.empty())
        materials_.emplace_back();
    materials_[0] = {std::move(m), false};
}

std::vector<MaterialRef> Renderer::sharedMaterials() const {
    std::vector<MaterialRef> out;
    for (auto& s : materials_)
        out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<MaterialRef>& ms) {
    materials_.clear();
    for (auto& m : ms)
        materials_.push_back({m, false});
}

// Needs i below the slot count. An owned slot gives the same object on each call, so edits made
// through it persist.
MaterialRef Renderer::OwnSlot(size_t i) {
    Slot& s = materials_[i];
    if (!s.owned) {
        auto copy =
            s.material ? std::make_shared<Material>(*s.material) : std::make_shared<Material>("Default-Material");
        copy->name += " (Instance)";
        s = {std::move(copy), true};
    }
    return s.material;
}

MaterialRef Renderer::material() {
    if (materials_.empty())
        materials_.emplace_back();
    return OwnSlot(0);
}

void Renderer::SetMaterial(MaterialRef m) {
    if (materials_.empty())
        materials_.emplace_back();
    materials_[0] = {std::move(m), true};
}

std::vector<MaterialRef> Renderer::materials() {
    std::vector<MaterialRef> out;
    for (size_t i = 0; i < materials_.size(); ++i)
        out.push_back(OwnSlot(i));
    return out;
}

void Renderer::SetMaterials(const std::vector<MaterialRef>& ms) {
    materials_.clear();
    for (auto& m : ms)
        materials_.push_back({m, true});
}

Bounds Renderer::bounds() const {
    Bounds local = LocalBounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo = local.min(), hi = local.max();
    // Starts from a transformed corner, because growing a box that began at the origin would
    // wrongly take in the origin.
    Bounds out(Vector3(m * Vector4(lo, 1)), Vec3::zero);
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the low or high side per axis: 5 (binary 101) takes hi.x, lo.y and
        // hi.z. Under rotation any corner can become an extreme, so all are tested.
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(Vector3(m * Vector4(corner, 1)));
    }
    return out;
}

} // namespace platform
