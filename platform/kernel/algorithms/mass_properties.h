// Area, volume and their centres of trimmed faces, by Green's theorem over the face's boundary
// in its surface's parameters (and the divergence theorem for volumes), with adaptive Gauss-
// Kronrod quadrature in both directions.
#pragma once

#include <array>

#include "algorithms/face_boundary.h"

namespace kernel {

// Integrals over a face: its area, the first and second moments of area, and its share of the volume that
// its body encloses (P·n / 3 over the face, n its outward normal) with that volume's first
// and second moments. Sums of these over a closed body's faces are the body's.
// Second moments are xx, yy, zz, xy, yz, zx.
struct FaceMoments {
  double area = 0;
  Vec3 areaMoment;
  std::array<double, 6> areaSecond{};
  double volume = 0;
  Vec3 volumeMoment;
  std::array<double, 6> volumeSecond{};

  FaceMoments& operator+=(const FaceMoments& o);
};

// Fails with NotSupported for a face whose loops wind round both periods, or over an unbounded
// surface without loops. relativeTolerance bounds the quadrature's error.
Result<FaceMoments> faceMoments(const FaceBoundary& face, double relativeTolerance);

}  // namespace kernel
