#pragma once
// Transform maths: a local placement (position, Euler angles in degrees, scale) and the
// affine world matrix built from it. Angles apply about z first, then x, then y, so a
// 2D turn is a plain rotation about z and a flip about y mirrors the picture.
#include "engine/core/math.h"

namespace kh {

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    static Quat fromEuler(Vec3 deg);
    Vec3 toEuler() const;  // degrees, each in 0..360
    Quat operator*(const Quat& o) const;
    Quat inverse() const { return {w, -x, -y, -z}; }
    Vec3 rotate(Vec3 v) const;
};

struct LocalTransform {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
    Vec3 scale{1, 1, 1};
};

/// A 3x3 linear part (column-major: m[col][row]) plus translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t{0, 0, 0};
    static Affine compose(const LocalTransform& local);
    Affine operator*(const Affine& o) const;
    Vec3 apply(Vec3 p) const;
    Vec3 applyVector(Vec3 v) const;
    Affine inverse() const;
    /// The scale along each local axis (lengths of the columns), signed by the determinant on x.
    Vec3 lossyScale() const;
};

/// Wraps an angle into 0..360.
float wrapDegrees(float deg);

}  // namespace kh
