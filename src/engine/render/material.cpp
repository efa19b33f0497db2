#include "engine/render/material.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/core/json_values.h"

namespace pomari {
namespace {

using namespace json_values;

constexpr GLenum kBlendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_DST_COLOR,
    GL_SRC_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_SRC_ALPHA_SATURATE,
    GL_ONE_MINUS_SRC_ALPHA,
};

GLenum GlFactor(const Material& material, const std::string& property, BlendFactor fallback) {
    const float number = material.Get(property, static_cast<float>(fallback));
    return kBlendFactors[static_cast<int>(std::clamp<float>(number, 0, std::size(kBlendFactors) - 1))];
}

Material::Property ReadProperty(const Json& json, AssetSource& assets) {
    if (json.is_number()) return ReadFloat(json);
    if (json.is_string() && !ReadText(json).starts_with('#')) return assets.Require<Texture>(ReadText(json));
    return ReadColor(json);
}

}  // namespace

std::shared_ptr<Material> Material::Decode(const AssetFile& file) {
    auto material = std::make_shared<Material>();
    const Json json = ParseJson(file.bytes);
    for (const auto& [key, value] : ExpectObject(json).items()) {
        At(key, [&] {
            if (key == "shader") {
                material->shader = file.source.Require<Shader>(ReadText(value));
            } else {
                material->Set(key, ReadProperty(value, file.source));
            }
        });
    }
    return material;
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    Set("_BlendSrc", static_cast<float>(source));
    Set("_BlendDst", static_cast<float>(destination));
}

bool Material::Bind() const {
    const Shader& program = shader ? *shader : Shader::Plain();
    if (!program.Use()) return false;

    int unit = 0;  // Unit 0 is "_MainTex", which the batch binds.
    for (const auto& [property, value] : properties) {
        const int location = program.Uniform(property);
        if (location < 0 || property == "_MainTex") continue;
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* color = std::get_if<Color>(&value)) {
            glUniform4f(location, color->r, color->g, color->b, color->a);
        } else {
            const auto& texture = std::get<std::shared_ptr<Texture>>(value);
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D, (texture ? *texture : Texture::White()).GlTexture());
            glUniform1i(location, unit);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GlFactor(*this, "_BlendSrc", BlendFactor::One),
                GlFactor(*this, "_BlendDst", BlendFactor::OneMinusSrcAlpha));
    return true;
}

}  // namespace pomari
