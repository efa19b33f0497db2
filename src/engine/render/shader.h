#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/gpu_name.h"

namespace pomari {

/// A fragment shader, compiled when first used. Its file holds uniforms and `main`; it is given `uv`, the vertex
/// colour `tint` and the texture `_MainTex`, and writes `result`.
class Shader : public Asset {
public:
    static constexpr std::array kExtensions{".frag"};
    static std::shared_ptr<Shader> Decode(const AssetFile& file) { return std::make_shared<Shader>(file.bytes); }
    /// The texture times the vertex colour.
    static const Shader& Plain();

    explicit Shader(std::string source) : source(std::move(source)) {}

    /// Makes it the current program. One that does not compile is logged once, and gives false.
    bool Use() const;

    struct Uniform {
        std::string name;
        unsigned glType;
        int location;
    };
    /// Known once the shader has been used.
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    std::string source;
    mutable GpuName program;
    mutable bool failed = false;
    mutable std::vector<Uniform> uniforms;
};

}  // namespace pomari
