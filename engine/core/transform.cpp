/*
 * Turns a position, Euler angles and a scale into an affine matrix, and multiplies, applies,
 * inverts and measures such matrices. Angles become a unit quaternion in fromEuler, compose
 * rotates the three axes by it, and the scaled results become the matrix columns. Nothing here
 * keeps state between calls. fromEuler and toEuler share one turn order, so a change to one needs
 * the matching change in the other.
 */
#include "engine/core/transform.h"

#include <algorithm>

namespace kh {

namespace {
// The axis must have length 1, or the result is no unit quaternion and rotate() would also scale.
Quat axisAngle(float ax, float ay, float az, float deg) {
    float h = degToRad(deg) * 0.5f, s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

float wrapDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float; this turns it
    // into 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Quat Quat::fromEuler(Vec3 d) {
    // z first, then x, then y (y * x * z applied to a vector).
    return axisAngle(0, 1, 0, d.y) * axisAngle(1, 0, 0, d.x) * axisAngle(0, 0, 1, d.z);
}

Vec3 Quat::rotate(Vec3 v) const {
    Quat p{0, v.x, v.y, v.z};
    // inverse() only flips the signs of x, y and z, which undoes the turn for unit quaternions
    // alone.
    Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

Vec3 Quat::toEuler() const {
    // Inverse of fromEuler's y * x * z order.
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // From about 89.2 degrees of x turn, y and z turn about nearly the same axis and can't be told
    // apart: x snaps to 90 or -90, z becomes 0 and y takes the whole turn.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(kPi / 2, sinX);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    return {wrapDegrees(radToDeg(ex)), wrapDegrees(radToDeg(ey)), wrapDegrees(radToDeg(ez))};
}

Affine Affine::compose(const LocalTransform& l) {
    Affine a;
    if (l.rotation.x == 0 && l.rotation.y == 0 && l.rotation.z == 0) {
        // Most objects never turn: their columns are the scaled axes, the very numbers the
        // quaternion path below gives for no turn (signed zeros included).
        const Vec3 s = l.scale;
        a.m[0][0] = s.x; a.m[0][1] = 0 * s.x; a.m[0][2] = 0 * s.x;
        a.m[1][0] = 0 * s.y; a.m[1][1] = s.y; a.m[1][2] = 0 * s.y;
        a.m[2][0] = 0 * s.z; a.m[2][1] = 0 * s.z; a.m[2][2] = s.z;
        a.t = l.position;
        return a;
    }
    Quat q = Quat::fromEuler(l.rotation);
    // Scaling after the turn stretches along the object's own axes: z = 90 with scale (2, 1, 1)
    // gives cx = (0, 2, 0), but for rounding.
    Vec3 cx = q.rotate({1, 0, 0}) * l.scale.x;
    Vec3 cy = q.rotate({0, 1, 0}) * l.scale.y;
    Vec3 cz = q.rotate({0, 0, 1}) * l.scale.z;
    a.m[0][0] = cx.x; a.m[0][1] = cx.y; a.m[0][2] = cx.z;
    a.m[1][0] = cy.x; a.m[1][1] = cy.y; a.m[1][2] = cy.z;
    a.m[2][0] = cz.x; a.m[2][1] = cz.y; a.m[2][2] = cz.z;
    a.t = l.position;
    return a;
}

Vec3 Affine::applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vec3 Affine::apply(Vec3 p) const { return applyVector(p) + t; }

// The product applies `o` first, then this matrix, so a parent stands on the left.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int c = 0; c < 3; ++c) {
        Vec3 col = applyVector({o.m[c][0], o.m[c][1], o.m[c][2]});
        r.m[c][0] = col.x; r.m[c][1] = col.y; r.m[c][2] = col.z;
    }
    r.t = apply(o.t);
    return r;
}

Affine Affine::inverse() const {
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Affine r;
    // The determinant is the product of the scales, so a uniform scale of 0.00005 (about 1.25e-13)
    // already lands here.
    if (std::fabs(det) < 1e-12f) {  // a zero scale: nothing sensible to invert, keep translation only
        r.t = -t;
        return r;
    }
    float inv = 1.0f / det;
    // row-major inverse, stored back column-major
    float n[3][3] = {{(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv},
                     {(f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv},
                     {(d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) r.m[col][row] = n[row][col];
    // Needs r.m filled in first: p = M v + t solves to v = M⁻¹ p - M⁻¹ t.
    r.t = -r.applyVector(t);
    return r;
}

Vec3 Affine::lossyScale() const {
    Vec3 s{Vec3(m[0][0], m[0][1], m[0][2]).length(), Vec3(m[1][0], m[1][1], m[1][2]).length(),
           Vec3(m[2][0], m[2][1], m[2][2]).length()};
    float det = m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) - m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    // Lengths lose the sign, and the determinant tells only that an odd number of axes is
    // mirrored, not which: a scale of (1, -1, 1) reads back as (-1, 1, 1).
    if (det < 0) s.x = -s.x;
    return s;
}

}  // namespace kh
