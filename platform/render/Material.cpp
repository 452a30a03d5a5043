/*
 * Fills in the default properties and answers lookups, with a fallback for names that were never
 * set.
 */
#include "platform/render/Material.h"

namespace platform {

Material::Material(std::string n, std::string s) : name(std::move(n)), shader(std::move(s)) {
    colors_["_Color"] = Color::white();
    // An empty slot still counts as a property, with offset 0 and scale 1.
    textures_["_MainTex"] = {};
}

bool Material::HasProperty(const std::string& p) const {
    return floats_.count(p) || colors_.count(p) || textures_.count(p);
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.f : it->second;
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::clear() : it->second;
}

TextureRef Material::GetTexture(const std::string& p) const {
    // Uses find because operator[] would insert the name, and a mere read would then make
    // HasProperty true. Setting only an offset does create a slot, whose texture is null.
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vector2 Material::GetTextureOffset(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

} // namespace platform
