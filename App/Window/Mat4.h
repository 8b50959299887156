#pragma once
// Column-major 4x4 matrices for drawing only; the engine itself works with vectors and quaternions.
#include <cmath>

#include "Engine/Core/Math.h"

namespace app::window {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k)
                    s += at(rr, k) * o.at(k, c);
                r.at(rr, c) = s;
            }
        return r;
    }

    // Of the upper 3x3: below 0 when the matrix mirrors.
    float determinant3() const {
        return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
               at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
               at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    }

    // Translation * rotation * scale.
    static Mat4 trs(engine::Vec3 t, engine::Quat q, engine::Vec3 s) {
        Mat4 r;
        engine::Vec3 cols[3] = {q * engine::Vec3::right() * s.x, q * engine::Vec3::up() * s.y,
                                q * engine::Vec3::forward() * s.z};
        for (int c = 0; c < 3; ++c) {
            r.at(0, c) = cols[c].x;
            r.at(1, c) = cols[c].y;
            r.at(2, c) = cols[c].z;
            r.at(3, c) = 0;
        }
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }

    // The view of a camera at `eye` with rotation `q` (inverse of its placement).
    static Mat4 view(engine::Vec3 eye, engine::Quat q) {
        engine::Quat inv = q.inverse();
        Mat4 r = trs(engine::Vec3{}, inv, engine::Vec3::one());
        engine::Vec3 t = inv * (-eye);
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }

    // Left-handed perspective: +z goes into the screen, mapped to OpenGL's clip space.
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
        Mat4 r;
        float f = 1.f / std::tan(fovYDeg * engine::kDeg2Rad * 0.5f);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
        r.at(2, 3) = -2.f * farZ * nearZ / (farZ - nearZ);
        r.at(3, 2) = 1.f;
        r.at(3, 3) = 0.f;
        return r;
    }
};

} // namespace app::window
