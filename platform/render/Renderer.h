#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

// Base of everything drawn: an enable switch, material slots and a sorting order.
// Shared materials may be used by many renderers; material() gives this renderer its own copy on first use
// and keeps it in the slot, so later reads of the slot see that copy and the shared one stays untouched.
class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }
    // Enabled on an active object.
    bool isVisible() const;

    MaterialRef sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].material; }
    void SetSharedMaterial(MaterialRef m);
    std::vector<MaterialRef> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<MaterialRef>& ms);

    // This renderer's own copy of slot 0 (a default material when the slot is empty).
    MaterialRef material();
    // Takes m as this renderer's own material (no copy is made of it later).
    void SetMaterial(MaterialRef m);
    // Own copies of every slot.
    std::vector<MaterialRef> materials();
    void SetMaterials(const std::vector<MaterialRef>& ms);

    int sortingOrder = 0;

    // World-space box around what is drawn.
    Bounds bounds() const;

protected:
    // The box in the object's own space.
    virtual Bounds LocalBounds() const { return {}; }

private:
    struct Slot {
        MaterialRef material;
        bool owned = false;
    };
    MaterialRef OwnSlot(size_t i);
    bool enabled_ = true;
    std::vector<Slot> materials_;
};

} // namespace platform
