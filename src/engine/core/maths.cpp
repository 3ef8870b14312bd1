/*
 * Holds the vector, rotation and rounding helpers that are not inline, most of which settle what
 * happens to degenerate input.
 */
#include "engine/core/maths.h"

#include <limits>

namespace merinth {
namespace {

float WrappedDegrees(double radians) {
    const double degrees = radians * 180 / 3.14159265358979323846;
    // Without this, a tiny negative angle would come out as almost 360 instead of 0. Others wrap:
    // -90 gives 270.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; the flip takes the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target and does not overshoot: from 2 to 10 by 3 goes 5, 8, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 v, float shortest) {
    const float length = Length(v);
    return length > shortest ? v / length : Vec3{};
}

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3{v, 0});
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where +z ends up, and this is its length along the ground. It is never
    // negative, so pitch stays within 90 degrees of level: Euler({100, 0, 0}) reads back as {80,
    // 180, 180}.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrappedDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, yaw and roll are one turn; the yaw takes it.
    if (level < 1e-5) return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along the view, so any right angle will do: kRight made square to z, unless z lies
    // too close to kRight itself.
    if (x == Vec3{}) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

int CutToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond int is undefined, hence the clamp first; NaN would pass through the
    // clamp, so it is tested apart.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return CutToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return CutToInt(std::floor(value));
}
int CeilToInt(double value) {
    return CutToInt(std::ceil(value));
}
int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so it cannot overflow before the cut.
    return CutToInt(static_cast<double>(a) + b);
}

}  // namespace merinth
