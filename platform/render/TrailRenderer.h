#pragma once

#include "platform/engine/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A trail left behind a moving object for `time` seconds while emitting.
class TrailRenderer : public Renderer {
public:
    float time = 5;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();

    // Removes the trail drawn so far.
    void Clear() { ++clears_; }
    int clearCount() const { return clears_; }

private:
    int clears_ = 0;
};

} // namespace platform
