#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace trellis::gl {

// These act on the program in use.
void SetUniform(int location, int value);
void SetUniform(int location, float value);
void SetUniform(int location, const glm::vec2& value);
void SetUniform(int location, const glm::vec3& value);
void SetUniform(int location, const glm::vec4& value);
void SetUniform(int location, const glm::mat3& value);
void SetUniform(int location, const glm::mat4& value);

// A linked shader program. Like everything in `gl/`, it must not outlive the GL context.
class Program {
public:
    // The sources come without their version and precision lines; `defines` goes before both.
    // Throws std::runtime_error with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    // -1, which `SetUniform` ignores, if the program does not use it.
    int Uniform(const char* name) const;
    // For what is set seldom; the program must be in use.
    template <class T>
    void Set(const char* name, const T& value) const {
        SetUniform(Uniform(name), value);
    }

private:
    unsigned id_;
};

}  // namespace trellis::gl
