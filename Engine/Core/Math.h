/*
 * Gives the engine its small value types and scalar helpers, with the short arithmetic written
 * inline and the longer operations only declared. The types are plain floats passed by value, so
 * operators return new values and only the compound assignments change their left side. Vec3 and
 * Quat work together: a quaternion multiplied by a vector turns it, and a quaternion multiplied by
 * another combines two rotations. Nothing here guards against division by zero or normalises
 * behind the caller's back in the inline code.
 */
#pragma once
// Vectors, quaternions, colours and rectangles. Left-handed, y up, z forward, x right;
// angles in degrees at every function that takes or returns one.
#include <cmath>
#include <string>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Needed before std::sin or std::cos, which take radians: 90 * kDeg2Rad is about 1.5708.
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison of each component with no tolerance, so results reached by different
    // arithmetic may differ in the last bit and compare unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Skips the square root, which is enough for comparing lengths as long as the limit is squared
    // too: (3, 4, 0) gives 25 here and 5 from length().
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const;
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign: cross(right(), up()) is (0, 0,
    // 1), which is forward(). Parallel inputs give the zero vector.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies axis by axis, unlike dot: (2, 3, 4) with (1, 0, 2) gives (2, 0, 8).
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Does not clamp t, unlike mathf::lerp: t = 1.5 from (0, 0, 0) to (10, 0, 0) gives (15, 0, 0).
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves `current` towards `target` by at most `maxDelta`, never overshooting.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
    // Angle between two directions in degrees (0..180).
    static float angle(Vec3 a, Vec3 b);
};
// The member operator needs the vector on the left; this overload allows 2.f * v as well.
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

struct Quat {
    // The defaults form the identity rotation, so w must stay 1 here; four zeros would not be a
    // rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    // Rotation by Euler angles in degrees, applied z first, then x, then y.
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    static Quat angleAxis(float deg, Vec3 axis);
    // Rotation whose forward (z) looks along `forward` with its up as close to `up` as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Shortest rotation that turns direction `from` onto direction `to`.
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);
    static Quat lerp(Quat a, Quat b, float t); // normalised linear interpolation
    // For unit quaternions the result is near 1 or -1 when both describe nearly the same rotation,
    // because q and -q turn vectors alike. Callers that compare rotations must allow for the sign.
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float angle(Quat a, Quat b);
    // Euler angles in degrees, each in [0, 360), such that euler(result) == *this.
    Vec3 eulerAngles() const;
    // Negating x, y and z gives the conjugate, which undoes the rotation only when the quaternion
    // has unit length. Normalise first if it may have drifted.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // Compares components, not rotations, so q and -q are unequal although they turn a vector the
    // same way.
    bool operator==(const Quat&) const = default;
};

struct Color {
    // A default colour is opaque white, not transparent; clear() is the one with zero alpha.
    // Components are stored as given, without clamping to 0..1.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    // Includes the low edges and excludes the high ones, so rectangles that share an edge do not
    // both claim a point on it. With x = 0 and width = 10, 0 is inside and 10 is outside. A zero
    // or negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
// Expects lo <= hi. The lower bound is tested first, and a NaN fails both tests and comes back
// unchanged.
constexpr float clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float clamp01(float v) {
    return clamp(v, 0.f, 1.f);
}
constexpr int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Clamps t, so the result stays between a and b apart from rounding: lerp(0, 10, 1.5) is 10.
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float moveTowards(float current, float target, float maxDelta);
// Wraps t into [0, length).
float repeat(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
bool approximately(float a, float b);
} // namespace mathf

std::string toString(Vec3 v);

} // namespace engine
