/*
 * Reads and writes blend-shape weights, checking each index against the current mesh rather than
 * the weight vector, which grows only on writes.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"

namespace platform {

bool SkinnedMeshRenderer::CheckIndex(int index, const char* what) const {
    int count = sharedMesh ? sharedMesh->blendShapeCount() : 0;
    if (index >= 0 && index < count)
        return true;
    Log::Error(std::string("SkinnedMeshRenderer.") + what + " on '" + name() + "': blend shape index " +
               std::to_string(index) + " is out of bounds (size=" + std::to_string(count) + ")");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!CheckIndex(index, "GetBlendShapeWeight"))
        return 0;
    // A valid index may lie past the stored weights; such a shape was never set and reads 0.
    return static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckIndex(index, "SetBlendShapeWeight"))
        return;
    // Setting index 3 first makes four entries, the lower three at 0.
    if (weights_.size() <= static_cast<size_t>(index))
        weights_.resize(index + 1, 0.f);
    weights_[index] = std::clamp(weight, 0.f, 100.f);
}

} // namespace platform
