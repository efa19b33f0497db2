/*
 * Reads materials from JSON and applies them to OpenGL before a draw call. Decode stores each key
 * except "shader" as a property, typed by its JSON value. Bind walks the uniforms of the linked
 * program and looks each up by name and type, so a property of the wrong type counts as not set.
 */
#include "engine/render/material.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/core/json_values.h"

namespace pomari {
namespace {

using namespace json_values;

// Indexed by the number of a BlendFactor, so both must keep the same order: 5 is SrcAlpha in each.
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

GLenum GlFactor(float number) {
    // Numbers outside the table go to its nearest end, 14 to entry 10, and fractions are cut off.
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
    // The program must be in use first, because the glUniform calls write to the current one.
    if (!program.Use()) return false;

    // Every uniform is set, because the program would remember the values of the material before this one.
    int unit = 0;  // Unit 0 is "_MainTex", which the batch binds.
    for (const auto& [property, type, location] : program.Uniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, Get(property, property == "_Alpha" ? 1.0f : 0.0f));
        } else if (type == GL_FLOAT_VEC4) {
            const auto color = Get<Color>(property);
            glUniform4f(location, color.r, color.g, color.b, color.a);
        } else if (type == GL_SAMPLER_2D && property != "_MainTex") {
            const auto texture = Get<std::shared_ptr<Texture>>(property);
            glActiveTexture(GL_TEXTURE0 + ++unit);
            (texture ? *texture : Texture::White()).Bind();
            glUniform1i(location, unit);
        }
    }
    // Texture binding acts on the active unit, so without this the next one would replace the last
    // extra texture.
    glActiveTexture(GL_TEXTURE0);

    const float source = Get("_BlendSrc", static_cast<float>(BlendFactor::One));
    const float destination = Get("_BlendDst", static_cast<float>(BlendFactor::OneMinusSrcAlpha));
    // Colour and alpha share the destination factor. By default, alpha 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * (1 - 0.5) = 0.75.
    glBlendFuncSeparate(GlFactor(source), GlFactor(destination), GlFactor(Get("_FactorA", source)),
                        GlFactor(destination));
    return true;
}

}  // namespace pomari
