/*
 * Finds where a ray first enters a box, sphere or capsule by solving for the distance directly.
 * rayShape carries the world ray into the shape's frame, picks the test by Bullet's shape type and
 * turns the normal back to world space; the capsule test reuses the sphere test for its two ends.
 * Callers must read the outputs only after a true result.
 */
#include "Engine/Physics/RayGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics_detail {

bool rayEnterSphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t,
                    btVector3& n) {
    btVector3 oc = o - c;
    float b = oc.dot(d), cc = oc.length2() - r * r;
    if (cc <= 0) return false; // inside
    float disc = b * b - cc;
    // From outside, a positive b means the ray is heading away from the centre, so both roots lie
    // behind it.
    if (b > 0 || disc < 0) return false;
    // With a unit direction the quadratic's leading factor is 1. For oc = (-5,0,0), d = (1,0,0), r
    // = 1: b = -5, cc = 24, disc = 1, so t = 4 and n = (-1,0,0).
    t = -b - std::sqrt(disc);
    n = (oc + d * t) / r;
    return true;
}

bool rayEnterBox(const btVector3& o, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
    float tmin = -BT_LARGE_FLOAT, tmax = BT_LARGE_FLOAT;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, and dividing by d[i] would blow
        // up.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        float t0 = (-h[i] - o[i]) * inv, t1 = (h[i] - o[i]) * inv;
        float s = -1.f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.f;
        }
        // The ray is inside only after passing the near face on every axis, so the latest entry
        // wins and its axis gives the normal.
        if (t0 > tmin) {
            tmin = t0;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0) return false; // inside, or behind
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool rayEnterCapsule(const btVector3& o, const btVector3& d, int k, float r, float hh, float& t,
                     btVector3& n) {
    // Inside when nearer the core segment than the radius.
    btVector3 onAxis(0, 0, 0);
    onAxis[k] = std::clamp(static_cast<float>(o[k]), -hh, hh);
    if ((o - onAxis).length2() <= r * r) return false;
    bool hit = false;
    float best = BT_LARGE_FLOAT;
    btVector3 op = o, dp = d;
    op[k] = 0;
    dp[k] = 0;
    float a = dp.length2();
    if (a > 1e-12f) {
        float b = op.dot(dp), c = op.length2() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float tc = (-b - std::sqrt(disc)) / a;
            // Side hits beyond the core length are left to the end spheres.
            float along = o[k] + d[k] * tc;
            if (tc >= 0 && along >= -hh && along <= hh) {
                best = tc;
                n = (op + dp * tc) / r;
                hit = true;
            }
        }
    }
    for (float end : {-hh, hh}) {
        btVector3 c(0, 0, 0);
        c[k] = end;
        float ts;
        btVector3 ns;
        if (rayEnterSphere(o, d, c, r, ts, ns) && ts < best) {
            best = ts;
            n = ns;
            hit = true;
        }
    }
    t = best;
    return hit;
}

// A ray against one collider's shape placed at `tr`; distance along the unit direction.
bool rayShape(const btCollisionShape* shape, const btTransform& tr, const btVector3& from,
              const btVector3& dir, float& t, btVector3& normal) {
    btVector3 o = tr.invXform(from);
    // The transpose undoes a rotation and keeps the length, so t is the same in both frames.
    btVector3 d = tr.getBasis().transpose() * dir;
    btVector3 n;
    bool hit = false;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        hit = rayEnterBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = rayEnterSphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(),
                             t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* c = static_cast<const btCapsuleShape*>(shape);
        hit = rayEnterCapsule(o, d, c->getUpAxis(), c->getRadius(), c->getHalfHeight(), t, n);
        break;
    }
    default:
        break;
    }
    if (hit) normal = tr.getBasis() * n;
    return hit;
}

} // namespace engine::physics_detail
