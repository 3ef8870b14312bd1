/*
 * Converts vectors and rotations to Bullet's types and back; Bullet's quaternion takes w last,
 * while Quat's braces take it first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/maths.h"

namespace merinth {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace merinth
