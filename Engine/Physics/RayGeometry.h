#pragma once
// Private to Engine/Physics: where a ray enters one collider's shape. Exact for the shapes the
// colliders build (box, sphere, capsule), and from outside only: a ray that starts inside a shape
// does not hit it. Directions are unit length; distances are along them.
#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// In the shape's own frame: the distance `t` and the outward normal `n`.
bool rayEnterSphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t,
                    btVector3& n);
bool rayEnterBox(const btVector3& o, const btVector3& d, const btVector3& halfExtents, float& t,
                 btVector3& n);
// A capsule along axis `k` (0..2) with radius `r` and core half-length `hh`.
bool rayEnterCapsule(const btVector3& o, const btVector3& d, int k, float r, float hh, float& t,
                     btVector3& n);

// A ray in world space against `shape` placed at `tr`; the normal comes back in world space.
bool rayShape(const btCollisionShape* shape, const btTransform& tr, const btVector3& from,
              const btVector3& dir, float& t, btVector3& normal);

} // namespace engine::physics_detail
