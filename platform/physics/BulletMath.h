/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/Pose.h"

namespace platform {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    // The engine's quaternion constructor takes w first and Bullet's takes it last; mixing the two
    // orders compiles but gives another rotation.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Pose& p) {
    return btTransform(ToBullet(p.rotation), ToBullet(p.position));
}
inline Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

} // namespace platform
