/*
 * Implements the vector, quaternion and scalar maths, taking and returning angles in degrees and
 * using radians only inside. Directions and quaternions too short to normalize become the zero
 * vector or the identity, and later steps test for exactly those results instead of dividing by
 * almost nothing. Rotating a vector assumes a unit quaternion, which is why the blending and
 * construction functions normalize what they return.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vec2 Vec2::normalized() const {
    float l = length();
    return l > 1e-5f ? *this / l : Vec2{};
}

Vec3 Vec3::normalized() const {
    float l = length();
    return l > 1e-5f ? *this / l : Vec3{};
}

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float dist = d.length();
    // Landing on the target when it is within reach prevents overshoot: from 0 to 10 with a step
    // of 3 gives 3, 6, 9, 10. The zero test also keeps a negative step from dividing by zero.
    if (dist <= maxDelta || dist == 0.f) return target;
    return current + d / dist * maxDelta;
}

float Vec3::angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.sqrLength() * b.sqrLength());
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN,
    // hence the clamp.
    return std::acos(mathf::clamp(dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz.
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return identity();
    return {x / l, y / l, z / l, w / l};
}

// Order matters: a * b turns a vector by b first and then by a.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products; the shortcut holds only for a unit
// quaternion.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.f;
    return v + t * w + Vec3::cross(u, t);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    if (a.sqrLength() == 0.f || b.sqrLength() == 0.f) return identity();
    float d = Vec3::dot(a, b);
    if (d >= 1.f - 1e-6f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about some
    // perpendicular axis is used. Crossing with right fails when `a` lies along it, and up then
    // takes its place.
    if (d <= -1.f + 1e-6f) {
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle), which stand in the
    // ratio of the half angle's sine to its cosine. At 90 degrees both are 1, and normalizing
    // gives 0.707 each.
    return Quat{c.x, c.y, c.z, 1.f + d}.normalized();
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() == 0.f) return identity();
    Vec3 r = Vec3::cross(up, f);
    // Looking straight along `up` leaves no sideways axis, so the shortest turn from forward is
    // taken and `up` has no say.
    if (r.sqrLength() < 1e-10f) return fromToRotation(Vec3::forward(), f);
    r = r.normalized();
    Vec3 u = Vec3::cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is not near zero, because s is four times that
    // component and divides the others. A half turn about y has trace -1 and m11 = 1, so the third
    // branch runs with s = 4 and gives y = 1, w = 0.
    if (trace > 0.f) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    float d = dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (d < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Almost equal rotations make sin(theta) too small to divide by, and a normalized linear blend
    // is practically the same there.
    if (d > 0.9995f) return lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quat Quat::lerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    if (dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quat::angle(Quat a, Quat b) {
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.f);
    // Close to 1, acos magnifies float rounding, so differences below about 0.16 degrees count as
    // zero.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of q = qy * qx * qz, worked out in double: near x = +-90 the y and z angles come
    // from small matrix entries, and float rounding there turns into whole tenths of a degree.
    double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len < 1e-12) return {};
    double qx = x / len, qy = y / len, qz = z / len, qw = w / len;
    double m02 = 2 * (qx * qz + qw * qy), m22 = 1 - 2 * (qx * qx + qy * qy);
    double sinX = 2 * (qw * qx - qy * qz);
    // Being a square root, cosX is never negative, so x stays within 90 degrees of level before
    // wrapping. A larger x comes back as an equivalent triple with other y and z.
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex = std::atan2(sinX, cosX), ey, ez;
    if (cosX > 1e-9) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        ey = std::atan2(-2 * (qx * qz - qw * qy), 1 - 2 * (qy * qy + qz * qz));
        ez = 0;
    }
    // Brings each angle into 0 up to but not including 360, so -90 is reported as 270.
    auto wrap = [](double rad) {
        return mathf::repeat(static_cast<float>(rad * (180.0 / 3.14159265358979323846)), 360.f);
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

namespace mathf {
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
float repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    // A tiny negative t can round up to `length` itself; returning 0 keeps the result below it.
    return r >= length ? 0.f : r;
}
// Gives the signed shorter way round: 350 to 10 is 20, 10 to 350 is -20, and an exact half turn is
// +180.
float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}
// The tolerance grows with the larger value but never drops below 1e-6: near 1000 it is about
// 0.001, while close to zero the fixed floor decides.
bool approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
} // namespace mathf

std::string toString(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", v.x, v.y, v.z);
    return buf;
}

} // namespace engine
