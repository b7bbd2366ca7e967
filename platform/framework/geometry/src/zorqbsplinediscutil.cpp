#include "zorqbsplinediscutil.h"

#include <algorithm>
#include <cmath>

#include "occspline.h"
#include "splineconvert.h"
#include "zorqbsplinenetdef3d.h"

using namespace zorq_geometry;

namespace {

// Neighbouring breaks of a quadratic share a leg point, so the alignments are repeated until every break is
// gone to rounding; anything else settles in one sweep.
constexpr int MaxSweeps = 2000;
constexpr double Settled = 1e-14;

double legAngle(const std::vector<Vec3>& points, int pole) {
  Vec3 in = points[pole] - points[pole - 1];
  Vec3 out = points[pole + 1] - points[pole];
  return std::atan2(norm(cross(in, out)), dot(in, out));
}

bool isSmallKink(double angle) { return angle > 0.0 && angle < SmallKinkAngle; }

std::vector<Vec3> cartesianPoints(const Spline& c) {
  std::vector<Vec3> points;
  for (const Pole& p : c.poles) points.push_back(cartesian(p));
  return points;
}

void storePoints(Spline& c, const std::vector<Vec3>& points) {
  for (size_t i = 0; i < points.size(); ++i) c.poles[i] = weighted(points[i], c.poles[i][3]);
}

// The knots on both sides of a joint's knot.
void neighbourKnots(const Spline& c, double knot, double& before, double& after) {
  before = *(std::lower_bound(c.knots.begin(), c.knots.end(), knot) - 1);
  after = *std::upper_bound(c.knots.begin(), c.knots.end(), knot);
}

// Puts the legs on the averaged tangent with lengths in the ratio of the knot spans: C1 at the joint.
void makeC1(std::vector<Vec3>& points, int pole, double spanBefore, double spanAfter) {
  const Vec3 centre = points[pole];
  Vec3 in = centre - points[pole - 1];
  Vec3 out = points[pole + 1] - centre;
  Vec3 direction = unit(unit(in) + unit(out));
  double total = norm(in) + norm(out);
  double sum = spanBefore + spanAfter;
  if (norm(direction) == 0.0 || sum <= 0.0) return;
  points[pole - 1] = centre - (total * spanBefore / sum) * direction;
  points[pole + 1] = centre + (total * spanAfter / sum) * direction;
}

// The joints of the curve whose kink is small enough to smooth.
std::vector<Joint> smallKinks(const Spline& c, double tolerance) {
  std::vector<Joint> kinks;
  for (const Joint& j : joints(c, tolerance))
    if (isSmallKink(j.angle)) kinks.push_back(j);
  return kinks;
}

}  // namespace

int ZORQBSplineDiscUtil3D::makeG1() {
  Spline c = toSpline(curve_);
  if (!c.isValid() || c.degree < 2) return 0;
  const std::vector<Joint> breaks = smallKinks(c, tolerance_);
  if (breaks.empty()) return 0;
  std::vector<Vec3> points = cartesianPoints(c);
  for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
    for (const Joint& j : breaks) alignLegs(points, j.pole);
    double largest = 0.0;
    for (const Joint& j : breaks) largest = std::max(largest, legAngle(points, j.pole));
    if (largest < Settled) break;
  }
  storePoints(c, points);
  curve_.controlPolygon() = toDef3D(c, curve_.isPeriodic(), curve_.knots().tolerance()).controlPolygon();
  return static_cast<int>(breaks.size());
}

int ZORQBSplineDiscUtil3D::makeG1KnotRemoval() {
  Spline c = toSpline(curve_);
  if (!c.isValid() || c.degree < 2) return 0;
  const std::vector<Joint> breaks = smallKinks(c, tolerance_);
  if (breaks.empty()) return 0;
  std::vector<Vec3> points = cartesianPoints(c);
  for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
    for (const Joint& j : breaks) {
      double before, after;
      neighbourKnots(c, j.knot, before, after);
      makeC1(points, j.pole, j.knot - before, after - j.knot);
    }
    double largest = 0.0;
    for (const Joint& j : breaks) largest = std::max(largest, legAngle(points, j.pole));
    if (largest < Settled) break;
  }
  storePoints(c, points);
  // Removal is exact for a polynomial curve now; a rational one may refuse, and then stays G1 by the alignment.
  double removalTolerance = std::max(tolerance_, 1e-9);
  for (const Joint& j : breaks) removeKnot(c, j.knot, removalTolerance);
  ZORQBSplineDef3D smoothed = toDef3D(c, curve_.isPeriodic(), curve_.knots().tolerance());
  curve_ = smoothed;
  return static_cast<int>(breaks.size());
}

namespace {

// One knot line of a net: the index of the row of shared points in the direction across the line.
struct KnotLine {
  int row;
};

// Full-multiplicity interior knots of the partition, as the index of the shared row.
std::vector<KnotLine> knotLines(const Gk_Partition& knots) {
  Spline s;
  s.degree = knots.degree();
  s.knots = knots.fullKnots();
  s.poles.assign(std::max(0, static_cast<int>(s.knots.size()) - s.degree - 1), Pole{0.0, 0.0, 0.0, 1.0});
  std::vector<KnotLine> lines;
  if (!s.isValid() || s.degree < 2) return lines;
  for (const Joint& j : joints(s, knots.tolerance())) lines.push_back({j.pole});
  return lines;
}

// Cartesian points of the net, rows in u.
using Grid = std::vector<std::vector<Vec3>>;

Grid gridOf(const ZORQBSplineNetDef3D& net) {
  Grid g(net.uSize(), std::vector<Vec3>(net.vSize()));
  for (int i = 0; i < net.uSize(); ++i)
    for (int j = 0; j < net.vSize(); ++j) g[i][j] = toVec(net.controlPoint(i, j).GetCoords());
  return g;
}

// The legs crossing one knot line, for each point along it: previous, shared and next point.
struct Crossing {
  Vec3* before;
  Vec3* shared;
  Vec3* after;
};

std::vector<Crossing> crossings(Grid& g, int row, bool acrossU) {
  std::vector<Crossing> out;
  if (acrossU) {
    for (size_t j = 0; j < g[row].size(); ++j) out.push_back({&g[row - 1][j], &g[row][j], &g[row + 1][j]});
  } else {
    for (size_t i = 0; i < g.size(); ++i) out.push_back({&g[i][row - 1], &g[i][row], &g[i][row + 1]});
  }
  return out;
}

double largestKink(const std::vector<Crossing>& line, double tolerance) {
  double largest = 0.0;
  for (const Crossing& c : line) {
    Vec3 in = *c.shared - *c.before;
    Vec3 out = *c.after - *c.shared;
    if (norm(in) <= tolerance || norm(out) <= tolerance) continue;
    largest = std::max(largest, std::atan2(norm(cross(in, out)), dot(in, out)));
  }
  return largest;
}

// Aligns every crossing and gives all of them one ratio of outgoing to incoming leg, so that the cross
// derivatives on both sides of the line are parallel along it. Crossings with a degenerate leg (at a pole)
// are left alone.
void smoothLine(const std::vector<Crossing>& line, double tolerance) {
  double in = 0.0, out = 0.0;
  for (const Crossing& c : line) {
    in += norm(*c.shared - *c.before);
    out += norm(*c.after - *c.shared);
  }
  if (in <= 0.0 || out <= 0.0) return;
  double ratio = out / in;
  for (const Crossing& c : line) {
    Vec3 a = *c.shared - *c.before;
    Vec3 b = *c.after - *c.shared;
    if (norm(a) <= tolerance || norm(b) <= tolerance) continue;
    Vec3 direction = unit(unit(a) + unit(b));
    double total = norm(a) + norm(b);
    double first = total / (1.0 + ratio);
    *c.before = *c.shared - first * direction;
    *c.after = *c.shared + (ratio * first) * direction;
  }
}

int smoothDirection(Grid& g, const Gk_Partition& knots, bool acrossU, double tolerance) {
  int smoothed = 0;
  std::vector<int> rows;
  for (const KnotLine& l : knotLines(knots)) {
    std::vector<Crossing> line = crossings(g, l.row, acrossU);
    double kink = largestKink(line, tolerance);
    if (kink > 0.0 && kink < SmallKinkAngle) rows.push_back(l.row);
  }
  for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
    double largest = 0.0;
    for (int row : rows) smoothLine(crossings(g, row, acrossU), tolerance);
    for (int row : rows) largest = std::max(largest, largestKink(crossings(g, row, acrossU), tolerance));
    if (largest < Settled) break;
  }
  smoothed += static_cast<int>(rows.size());
  return smoothed;
}

}  // namespace

int Gk_BSplNetDiscUtil::makeG1() {
  if (net_.uSize() == 0 || net_.vSize() == 0) return 0;
  // Knots that do not fit the net leave nothing to smooth safely.
  if (net_.uKnots().numberOfControlPoints() != net_.uSize() || net_.vKnots().numberOfControlPoints() != net_.vSize())
    return 0;
  Grid g = gridOf(net_);
  int smoothed = smoothDirection(g, net_.uKnots(), true, tolerance_);
  smoothed += smoothDirection(g, net_.vKnots(), false, tolerance_);
  if (smoothed == 0) return 0;
  for (int i = 0; i < net_.uSize(); ++i)
    for (int j = 0; j < net_.vSize(); ++j) net_.controlPoint(i, j).SetCoords(toPoint3D(g[i][j]));
  return smoothed;
}
