/*
 * Compiles two shader sources into a linked GL program and sets its uniforms. The constructor
 * attaches a vertex and a fragment shader, each with the same preamble and defines in front, then
 * links them, and throws with the driver's log if a step fails. Use has to come before SetUniform,
 * because glUniform calls write to the current program.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace trellis::gl {
namespace {

// The version line must come first in the text. GLSL ES gives fragment shaders no default
// precision for float or sampler2DShadow, so it is set here.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";
// Longer logs are cut to this many characters, the closing zero included.
constexpr int kLogLength = 2048;

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = fmt::format("{}{}\n{}", kPreamble, defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, kLogLength> log{};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id_(glCreateProgram()) {
    AttachShader(id_, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLogLength> log{};
    glGetProgramInfoLog(id_, kLogLength, nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader program does not link: {}", log.data()));
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::Use() const {
    glUseProgram(id_);
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

// Also serves samplers, whose value is the number of a texture unit.
void SetUniform(int location, int value) {
    glUniform1i(location, value);
}
void SetUniform(int location, float value) {
    glUniform1f(location, value);
}
void SetUniform(int location, const glm::vec2& value) {
    glUniform2fv(location, 1, &value.x);
}
void SetUniform(int location, const glm::vec3& value) {
    glUniform3fv(location, 1, &value.x);
}
void SetUniform(int location, const glm::vec4& value) {
    glUniform4fv(location, 1, &value.x);
}
void SetUniform(int location, const glm::mat3& value) {
    // GLM stores its columns one after another, as GL expects, so nothing is transposed and the
    // first element's address is enough.
    glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x);
}
void SetUniform(int location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace trellis::gl
