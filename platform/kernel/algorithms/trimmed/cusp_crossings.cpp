#include "algorithms/trimmed/cusp_crossings.h"

#include <algorithm>
#include <cmath>

#include "geometry/derived_curves.h"

namespace kernel {

namespace {

// Pieces that leave a vertex at a wider angle than this are further apart than the precision
// within a tenth of a micron of it, which the check's own allowance round a vertex covers.
constexpr double kCuspAngle = 0.1;  // radians
constexpr int kCrossingSamples = 256;

// The direction in space in which the piece runs along the loop at the fraction f of the way.
Vec3 directionAlong(const Surface& s, const TrimPiece& p, double f) {
  Vec3 c[2];
  p.curve2d->evaluate(p.interval.at(p.forward ? f : 1 - f), 1, c);
  Vec3 d[4];  // the point, its u and v derivatives and the mixed one
  s.evaluate(c[0].x, c[0].y, 1, 1, d);
  const Vec3 tangent = d[1] * c[1].x + d[2] * c[1].y;
  return p.forward ? tangent : tangent * -1.0;
}

// How a point stands off a piece: its distance across the piece's tangent, and on which side of it
// (signed about the surface's normal).
struct Offset {
  double across = 0, side = 0;
};

class Neighbour {
 public:
  Neighbour(const SurfaceRef& s, const TrimPiece& p)
      : surface_(*s), piece_(p), curve_(SurfaceParameterCurve::make(s, p.curve2d)) {}

  Offset of(const Vec3& q) const {
    const CurvePoint near = curve_->nearestWithin(q, piece_.interval);
    Vec3 c[2];
    piece_.curve2d->evaluate(near.t, 1, c);
    Vec3 d[4];  // the point, its u and v derivatives and the mixed one
    surface_.evaluate(c[0].x, c[0].y, 1, 1, d);
    const Vec3 tangent = d[1] * c[1].x + d[2] * c[1].y;
    const double speed = norm(tangent);
    if (speed <= 0) return {near.distance, 0};
    const Vec3 along = tangent * (1 / speed), off = q - near.point;
    const Vec3 across = off - along * dot(off, along);
    return {norm(across), dot(surface_.normal(c[0].x, c[0].y), cross(along, off))};
  }

 private:
  const Surface& surface_;
  const TrimPiece& piece_;
  std::shared_ptr<const SurfaceParameterCurve> curve_;
};

// The fraction of `out` up to which it stays within the precision of `in`, probed at doubling
// distances from the vertex; 0 when it leaves at once.
double stretchTogether(const Neighbour& in, const TrimPiece& out, const Surface& s, double precision) {
  if (out.length <= 0) return 0;
  double together = 0;
  for (double f = precision / out.length; f <= 0.5; f *= 2) {
    if (in.of(out.at(s, f)).across > precision) break;
    together = f;
  }
  return together;
}

}  // namespace

double cuspCrossingReach(const SurfaceRef& surface, const TrimPiece& in, const TrimPiece& out, const Vec3& at,
                         double precision) {
  const Surface& s = *surface;
  const Vec3 arriving = directionAlong(s, in, 1), leaving = directionAlong(s, out, 0);
  const double a = norm(arriving), b = norm(leaving);
  if (a <= 0 || b <= 0) return 0;  // at a pole the pieces have no direction to share
  // A cusp: the loop turns straight back, leaving along the way it came.
  if (dot(arriving, leaving) > -std::cos(kCuspAngle) * a * b) return 0;
  const Neighbour neighbour(surface, in);
  const double together = stretchTogether(neighbour, out, s, precision);
  if (together <= 0) return 0;
  double reach = 0, lastSide = 0;
  for (int i = 1; i <= kCrossingSamples; ++i) {
    const Vec3 q = out.at(s, together * i / kCrossingSamples);
    const double side = neighbour.of(q).side;
    if (side == 0) continue;
    if (lastSide != 0 && (side > 0) != (lastSide > 0)) reach = std::max(reach, distance(q, at));
    lastSide = side;
  }
  return reach;
}

}  // namespace kernel
