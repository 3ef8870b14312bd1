/*
 * Builds a linked GL program from two GLSL ES 3.00 sources and sets its uniforms by name. The
 * constructor compiles and attaches both stages before linking, and either failure is thrown with
 * the driver's log. Uniform locations are looked up anew at each Set; a name the linked program
 * lacks gives -1, which GL ignores silently.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace merinth {
namespace {

constexpr int kLongestMessage = 2048;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants #version first, so the prelude can only follow it; coming after the precision
    // line, it may use floats.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    // Points into `text`, which must live until glShaderSource has copied it. The null length
    // there means that the source ends at its zero byte.
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader: while attached it lives on, and goes with the program.
    glDeleteShader(shader);
    if (!isCompiled) throw Failure("a shader does not compile: {}", message);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(id, kLongestMessage, nullptr, message);
    throw Failure("shaders do not link: {}", message);
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    Set(uniform, std::span(&value, 1));
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    // An empty span has no first element to point at, so the uniform then keeps its value.
    if (!values.empty()) glUniform4fv(glGetUniformLocation(id, uniform), static_cast<int>(values.size()), &values[0].x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Mat4 is stored column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace merinth
