#pragma once

#include <map>
#include <variant>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace pomari {

/// The numbers that the properties "_BlendSrc" and "_BlendDst" take.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// A shader with values for its uniforms, by name. A loaded material is shared: copy it before changing it.
/// Unless "_BlendSrc" and "_BlendDst" say otherwise, it is blended as premultiplied colour; "_FactorA" is a source
/// factor for the alpha alone. A colour or texture that is not set is white, "_Alpha" is 1, and another number 0.
class Material : public Asset {
public:
    using Property = std::variant<float, Color, std::shared_ptr<Texture>>;

    static constexpr std::array kExtensions{".json"};
    static std::shared_ptr<Material> Decode(const AssetFile& file);

    /// Without a shader it draws like a plain sprite.
    explicit Material(std::shared_ptr<Shader> shader = nullptr) : shader(std::move(shader)) {}

    bool Has(const std::string& property) const { return properties.contains(property); }
    void Set(const std::string& property, Property value) { properties[property] = std::move(value); }
    void SetBlend(BlendFactor source, BlendFactor destination);
    template <class T>
    T Get(const std::string& property, T fallback = {}) const {
        const auto found = properties.find(property);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    std::shared_ptr<Texture> MainTexture() const { return Get<std::shared_ptr<Texture>>("_MainTex"); }

    /// Sets up the shader, its uniforms and the blending for one draw call; false when the shader is broken.
    bool Bind() const;

    std::shared_ptr<Shader> shader;

private:
    std::map<std::string, Property> properties;
};

}  // namespace pomari
