/*
 * Builds a program from a fixed vertex stage and the shader's own fragment source on the first
 * call of Use, which needs a current GL context. The program, its uniforms and the verdict are
 * kept, so later calls only switch to it or report the failure again. The uniforms are filled in
 * there too, so Use comes before reading them, as in Material::Bind.
 */
#include "engine/render/shader.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"

namespace pomari {
namespace {

// Positions pass through unchanged, so they must arrive in clip space, from -1 to 1 across the
// target.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The line count restarts at the end, so that complaints give line numbers of the shader's own
// source.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 result;
uniform sampler2D _MainTex;
#line 1
)";

/// Adds a stage to the program, and gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here and lives as long as the program holds it, so
    // attaching comes first.
    glDeleteShader(shader);
    return message;
}

std::vector<Shader::Uniform> UniformsOf(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Shader::Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        uniforms.push_back({name, type, glGetUniformLocation(program, name)});
    }
    return uniforms;
}

}  // namespace

const Shader& Shader::Plain() {
    static const Shader plain("void main() { result = texture(_MainTex, uv) * tint; }");
    return plain;
}

bool Shader::Use() const {
    // A broken program keeps its name too, so it is neither built nor logged again.
    if (!program) {
        program = {GpuName::Kind::Program, glCreateProgram()};
        Attach(program, GL_VERTEX_SHADER, kVertexShader);
        const std::string complaints = Attach(program, GL_FRAGMENT_SHADER, (kFragmentPrelude + source).c_str());
        glLinkProgram(program);
        GLint linked = 0;
        // Asking for the link status is enough, because a stage that did not compile makes linking
        // fail.
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        failed = !linked;
        if (failed) log::Error("The shader {} does not compile: {}", name, complaints);
        uniforms = UniformsOf(program);
    }
    if (!failed) glUseProgram(program);
    return !failed;
}

}  // namespace pomari
