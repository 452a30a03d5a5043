#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// A set of layers (bit n = layer n), and the table of layer names: 0 "Default", 2 "Ignore Raycast" and 5 "UI"
// are built in, the others are empty until named.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // The mask of the named layers; unknown names add nothing.
    template <class... Names> static int GetMask(const Names&... names) { return MaskOf({std::string_view(names)...}); }
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);

private:
    static int MaskOf(std::initializer_list<std::string_view> names);
};

} // namespace platform
