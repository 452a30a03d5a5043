#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace platform {

// Shader inputs by property name: floats, colours, textures with their offset and scale.
// A new material has the main colour "_Color" (white) and the main texture slot "_MainTex" (empty).
class Material {
public:
    explicit Material(std::string name = "New Material", std::string shader = "Standard");
    // A copy with its own property values (renderer instances).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::string shader;
    int renderQueue = 2000;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    TextureRef mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TextureRef t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }

    // A property exists once it was set (or is one of the two defaults).
    bool HasProperty(const std::string& property) const;
    // Missing properties read as 0, clear, no texture, offset 0 and scale 1.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    TextureRef GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, TextureRef value) { textures_[property].texture = std::move(value); }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& o) { textures_[property].offset = o; }
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& s) { textures_[property].scale = s; }

private:
    struct TextureSlot {
        TextureRef texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TextureSlot> textures_;
};

using MaterialRef = std::shared_ptr<Material>;

} // namespace platform
