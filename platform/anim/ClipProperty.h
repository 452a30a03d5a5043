#pragma once

#include <string>

namespace platform {

// What a clip curve drives on the object at its path: one component of a transform property,
// one blend-shape weight of a skinned mesh, or one named float of a renderer's material.
struct ClipProperty {
    enum class Kind { LocalPosition, LocalEulerAngles, LocalRotation, LocalScale, BlendShape, MaterialFloat };

    Kind kind = Kind::LocalPosition;
    int index = 0;    // axis 0-2 (rotation: x, y, z, w 0-3), blend-shape index or material slot
    std::string name; // material property

    static ClipProperty LocalPosition(int axis) { return {Kind::LocalPosition, axis, {}}; }
    static ClipProperty LocalEulerAngles(int axis) { return {Kind::LocalEulerAngles, axis, {}}; }
    static ClipProperty LocalRotation(int component) { return {Kind::LocalRotation, component, {}}; }
    static ClipProperty LocalScale(int axis) { return {Kind::LocalScale, axis, {}}; }
    static ClipProperty BlendShape(int shape) { return {Kind::BlendShape, shape, {}}; }
    static ClipProperty MaterialFloat(std::string property, int slot = 0) {
        return {Kind::MaterialFloat, slot, std::move(property)};
    }
};

} // namespace platform
