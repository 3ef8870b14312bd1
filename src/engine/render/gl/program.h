#pragma once

#include <span>
#include <string_view>

#include "engine/core/maths.h"

namespace merinth {

/// A pair of shaders. The sources leave out the #version and precision lines, and number their inputs with
/// `layout(location = N)`.
class Program {
public:
    /// `prelude` goes before both sources. Throws a Failure with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    // These need the program to be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned id;
};

}  // namespace merinth
