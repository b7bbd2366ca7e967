/*
 * Multiplies 4 x 4 matrices, tests them and applies them to positions, reading elements through
 * at, which maps (row, column) to index 4 * row + column. isRigid starts from isAffine, then adds
 * column dot products and a determinant. applyToPosition divides by m[15], so it needs a matrix
 * for which that element is non-zero, as isAffine establishes.
 */
#include "store/transform.h"

#include <cmath>

namespace kernel {

namespace {

double at(const Matrix4& m, int row, int column) { return m[4 * row + column]; }

double determinant3(const Matrix4& m) {
  return at(m, 0, 0) * (at(m, 1, 1) * at(m, 2, 2) - at(m, 1, 2) * at(m, 2, 1)) -
         at(m, 0, 1) * (at(m, 1, 0) * at(m, 2, 2) - at(m, 1, 2) * at(m, 2, 0)) +
         at(m, 0, 2) * (at(m, 1, 0) * at(m, 2, 1) - at(m, 1, 1) * at(m, 2, 0));
}

// Dot product of two columns of the upper part.
double columnDot(const Matrix4& m, int a, int b) {
  double sum = 0;
  for (int row = 0; row < 3; ++row) sum += at(m, row, a) * at(m, row, b);
  return sum;
}

}  // namespace

Matrix4 compose(const Matrix4& outer, const Matrix4& inner) {
  Matrix4 product{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(outer, row, k) * at(inner, k, column);
      product[4 * row + column] = sum;
    }
  return product;
}

bool isAffine(const Matrix4& m) {
  for (double value : m)
    if (!std::isfinite(value)) return false;
  return m[12] == 0.0 && m[13] == 0.0 && m[14] == 0.0 && m[15] != 0.0;
}

bool isRigid(const Matrix4& m, double tolerance) {
  if (!isAffine(m) || std::abs(m[15] - 1.0) > tolerance) return false;
  for (int a = 0; a < 3; ++a)
    for (int b = a; b < 3; ++b)
      if (std::abs(columnDot(m, a, b) - (a == b ? 1.0 : 0.0)) > tolerance) return false;
  // Orthonormal columns also fit a mirror: diag(1, 1, -1) passes the dot product tests but has
  // determinant -1.
  return determinant3(m) > 0.0;
}

Coords3 applyToPosition(const Matrix4& m, const Coords3& p) {
  Coords3 out{};
  // With m[15] = 0.5, an identity upper part and no translation, (1, 2, 3) becomes (2, 4, 6).
  for (int row = 0; row < 3; ++row)
    out[row] = (at(m, row, 0) * p[0] + at(m, row, 1) * p[1] + at(m, row, 2) * p[2] + at(m, row, 3)) / m[15];
  return out;
}

}  // namespace kernel
