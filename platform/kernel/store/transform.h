// Transform matrices: 4 x 4, row by row, translation in the fourth column and m[15] = 1 / scale.
// A matrix acts on a position p as (A·p + t) / m[15], with A the upper 3 x 3 part and t the
// translation, which is the homogeneous product; so composing two transforms is the matrix
// product and needs no special case for scale.
#pragma once

#include "store/records.h"

namespace kernel {

inline constexpr Matrix4 kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// outer · inner: the transform that applies inner first, then outer.
Matrix4 compose(const Matrix4& outer, const Matrix4& inner);

// Finite, with a zero projective row and a non-zero m[15]: a transform the kernel can apply.
bool isAffine(const Matrix4& m);

// A rotation and a translation only: the upper part orthonormal with determinant +1 and no
// scale, each within the tolerance. Scales, shears and mirrors are not rigid.
bool isRigid(const Matrix4& m, double tolerance);

Coords3 applyToPosition(const Matrix4& m, const Coords3& p);

}  // namespace kernel
