/*
 * Holds one table of 32 layer names for the whole process and turns names into layer numbers and
 * masks.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

using Names = std::array<std::string, 32>;

Names BuiltIn() {
    Names n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    n[5] = "UI";
    return n;
}

// Built on first use, so it is ready even during static initialization.
Names& Table() {
    static Names names = BuiltIn();
    return names;
}

// Registers at load time a reset that drops custom names on shutdown.
const bool resetRegistered = (Engine::OnShutdown([] { Table() = BuiltIn(); }), true);

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty())
        return -1;
    // When layers share a name, the lowest one wins.
    for (int i = 0; i < 32; ++i)
        if (Table()[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Table()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32)
        Table()[layer] = name;
}

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1 << layer;
    return mask;
}

} // namespace platform
