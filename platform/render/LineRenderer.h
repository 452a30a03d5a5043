#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A polyline through its positions, with widths and colours at its two ends.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin.
    void SetPositionCount(int count) { positions_.resize(std::max(count, 0), Vector3{0, 0, 0}); }
    // Out-of-range indices read the origin and write nothing.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& p);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

protected:
    Bounds LocalBounds() const override;

private:
    std::vector<Vector3> positions_;
};

} // namespace platform
