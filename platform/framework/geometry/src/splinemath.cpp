/*
 * Implements B-spline evaluation, knot insertion, cutting, joining and kink handling on
 * homogeneous poles, so that rational curves need no special case until a point is projected. Knot
 * insertion is the base for the rest: clamping inserts the end knots and trims the surplus, and
 * cutting clamps, inserts both limits and copies out the poles between them. Most routines index
 * straight into the knots and expect a spline that passes isValid().
 */
#include "splinemath.h"

#include <algorithm>
#include <cmath>

namespace zorq_geometry {

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }

Vec3 unit(const Vec3& a) {
  double l = norm(a);
  return l > 0.0 ? (1.0 / l) * a : a;
}

Vec3 cartesian(const Pole& p) {
  // A zero weight marks a point at infinity; dividing by 1 returns its direction and avoids a
  // division by zero.
  double w = p[3] != 0.0 ? p[3] : 1.0;
  return {p[0] / w, p[1] / w, p[2] / w};
}

Pole weighted(const Vec3& p, double w) { return {w * p[0], w * p[1], w * p[2], w}; }

// Checks the counts only: degree 3 with 4 poles needs 8 knots. That the knots ascend is up to the
// caller.
bool Spline::isValid() const {
  return degree > 0 && poles.size() > static_cast<size_t>(degree) && knots.size() == poles.size() + degree + 1;
}

int Spline::multiplicity(double t, double tol) const {
  return static_cast<int>(std::count_if(knots.begin(), knots.end(), [&](double k) { return std::abs(k - t) <= tol; }));
}

// With degree 2 and knots 0,0,0,1,2,2,2, t = 0.5 gives 2 and t = 1 gives 3. At or past the end the
// last index is returned, so t = 2 also gives 3 and is evaluated from the span [1, 2].
int findSpan(const Spline& c, double t) {
  int low = c.degree;
  int high = static_cast<int>(c.poles.size()) - 1;
  if (t >= c.knots[high + 1]) return high;
  if (t <= c.knots[low]) {
    while (low < high && c.knots[low + 1] <= c.knots[low]) ++low;
    return low;
  }
  auto it = std::upper_bound(c.knots.begin() + low, c.knots.begin() + high + 1, t);
  return static_cast<int>(it - c.knots.begin()) - 1;
}

// De Boor's algorithm on the degree + 1 poles that act on the span. Degree 2 over [0, 1] with x
// poles 0, 1, 4 at t = 0.5 gives 0.5 and 2.5, then 1.5.
Pole evalHomogeneous(const Spline& c, double t) {
  int p = c.degree;
  int s = findSpan(c, t);
  std::vector<Pole> d(c.poles.begin() + (s - p), c.poles.begin() + (s + 1));
  for (int r = 1; r <= p; ++r) {
    // Runs downwards because d is overwritten in place and d[j - 1] must still hold the previous
    // level.
    for (int j = p; j >= r; --j) {
      int i = s - p + j;
      double den = c.knots[i + p - r + 1] - c.knots[i];
      double a = den != 0.0 ? (t - c.knots[i]) / den : 0.0;
      for (int k = 0; k < 4; ++k) d[j][k] = (1.0 - a) * d[j - 1][k] + a * d[j][k];
    }
  }
  return d[p];
}

namespace {

// The hodograph of the homogeneous curve: degree one less, poles p (P[i+1] - P[i]) / (U[i+p+1] - U[i+1]).
Spline hodograph(const Spline& c) {
  Spline d;
  int p = c.degree;
  d.degree = p - 1;
  d.knots.assign(c.knots.begin() + 1, c.knots.end() - 1);
  for (size_t i = 0; i + 1 < c.poles.size(); ++i) {
    double span = c.knots[i + p + 1] - c.knots[i + 1];
    // A zero knot span gets a zero pole instead of a division by zero. For degree 2 over [0, 1]
    // with poles 0, 1, 4, the factor 2 gives 2 and 6.
    double f = span > 0.0 ? p / span : 0.0;
    Pole q;
    for (int k = 0; k < 4; ++k) q[k] = f * (c.poles[i + 1][k] - c.poles[i][k]);
    d.poles.push_back(q);
  }
  return d;
}

Vec3 spatial(const Pole& p) { return {p[0], p[1], p[2]}; }

}  // namespace

// Returns the point first, then the derivatives, so up to three entries; a curve of degree 0
// yields the point alone. The weight at t must not be zero.
std::vector<Vec3> derivatives(const Spline& c, double t, int count) {
  Pole a = evalHomogeneous(c, t);
  Vec3 point = cartesian(a);
  std::vector<Vec3> out{point};
  if (count < 1 || c.degree < 1) return out;
  Spline d1 = hodograph(c);
  Pole a1 = evalHomogeneous(d1, t);
  double w = a[3];
  // Quotient rule: with C = A / w, C' = (A' - w'C) / w. The second derivative below follows from
  // differentiating A = wC twice.
  Vec3 first = (1.0 / w) * (spatial(a1) - a1[3] * point);
  out.push_back(first);
  if (count < 2) return out;
  Vec3 second{0.0, 0.0, 0.0};
  if (d1.degree >= 1) {
    Pole a2 = evalHomogeneous(hodograph(d1), t);
    second = (1.0 / w) * (spatial(a2) - 2.0 * a1[3] * first - a2[3] * point);
  }
  out.push_back(second);
  return out;
}

void insertKnot(Spline& c, double t, int times, double tol) {
  int p = c.degree;
  for (int n = 0; n < times; ++n) {
    if (c.multiplicity(t, tol) >= p) return;
    // The span is looked up anew in each round, since the previous insertion moved the knots.
    int s = findSpan(c, t);
    std::vector<Pole> q(c.poles.size() + 1);
    for (int i = 0; i <= s - p; ++i) q[i] = c.poles[i];
    for (size_t i = s + 1; i <= c.poles.size(); ++i) q[i] = c.poles[i - 1];
    // Only these p poles are blended; the others are copied. Degree 2 over [0, 1] with poles 0, 1,
    // 4 and t = 0.5 becomes 0, 0.5, 2.5, 4.
    for (int i = s - p + 1; i <= s; ++i) {
      double den = c.knots[i + p] - c.knots[i];
      double a = den != 0.0 ? (t - c.knots[i]) / den : 0.0;
      for (int k = 0; k < 4; ++k) q[i][k] = (1.0 - a) * c.poles[i - 1][k] + a * c.poles[i][k];
    }
    // Must follow the blending, which reads the old knots.
    c.knots.insert(c.knots.begin() + s + 1, t);
    c.poles = std::move(q);
  }
}

namespace {

// Inserts t up to multiplicity p, snapping to an existing knot within tol.
double splitAt(Spline& c, double t, double tol) {
  for (double k : c.knots)
    if (std::abs(k - t) <= tol) t = k;
  insertKnot(c, t, c.degree, tol);
  return t;
}

}  // namespace

Spline subset(const Spline& c, double a, double b, double tol) {
  Spline w = c;
  clampEnds(w, tol);
  a = splitAt(w, std::max(a, w.first()), tol);
  b = splitAt(w, std::min(b, w.last()), tol);
  int p = w.degree;
  int ia = static_cast<int>(std::lower_bound(w.knots.begin(), w.knots.end(), a) - w.knots.begin());
  int jb = static_cast<int>(std::upper_bound(w.knots.begin(), w.knots.end(), b) - w.knots.begin()) - 1;
  int ma = w.multiplicity(a, 0.0);
  int mb = w.multiplicity(b, 0.0);
  // A knot of multiplicity p or more is passed through by the pole just before its run.
  int firstPole = ia + ma - p - 1;
  // Take degree 2, knots 0,0,0,0.5,0.5,1,1,1 and the range [0.5, 1]: ia = 3 and ma = 2 give first
  // pole 2, jb = 7 and mb = 3 give last pole 4, so three poles remain.
  int lastPole = jb - mb;
  Spline out;
  out.degree = p;
  out.poles.assign(w.poles.begin() + firstPole, w.poles.begin() + lastPole + 1);
  out.knots.assign(p + 1, a);
  out.knots.insert(out.knots.end(), w.knots.begin() + ia + ma, w.knots.begin() + jb - mb + 1);
  out.knots.insert(out.knots.end(), p + 1, b);
  return out;
}

Spline reversed(const Spline& c) {
  Spline r = c;
  std::reverse(r.poles.begin(), r.poles.end());
  // Mirrored about the middle of the curve's own range: t -> first + last - t.
  double sum = c.first() + c.last();
  size_t n = c.knots.size();
  // Reads from c because r is being overwritten: 0,0,0,1,3,3,3 becomes 0,0,0,2,3,3,3.
  for (size_t i = 0; i < n; ++i) r.knots[i] = sum - c.knots[n - 1 - i];
  return r;
}

void clampEnds(Spline& c, double tol) {
  if (!c.isValid()) return;
  double a = c.first();
  double b = c.last();
  int p = c.degree;
  // In a valid spline with ascending knots, an outermost knot equal to the range limit means that
  // this end is already clamped.
  if (c.knots.front() != a) {
    insertKnot(c, a, p, tol);
    int k = static_cast<int>(std::lower_bound(c.knots.begin(), c.knots.end(), a) - c.knots.begin());
    // Degree 2 with knots 0,1,2,3,4,5 starts at 2. One insertion gives 0,1,2,2,3,4,5, so k = 2 and
    // drop = 2 + 2 - 2 - 1 = 1.
    int drop = k + c.multiplicity(a, 0.0) - p - 1;  // the poles before the one the curve starts at
    c.poles.erase(c.poles.begin(), c.poles.begin() + drop);
    c.knots.erase(c.knots.begin(), c.knots.begin() + drop);
    std::fill(c.knots.begin(), c.knots.begin() + p + 1, a);
  }
  if (c.knots.back() != b) {
    insertKnot(c, b, p, tol);
    int k = static_cast<int>(std::lower_bound(c.knots.begin(), c.knots.end(), b) - c.knots.begin());
    c.poles.resize(k);
    c.knots.resize(k + p + 1);
    std::fill(c.knots.end() - (p + 1), c.knots.end(), b);
  }
}

Spline joined(const Spline& a, const Spline& b) {
  int p = a.degree;
  Spline out = a;
  double shift = a.last() - b.first();
  // Scaling all four components of a pole leaves the curve's shape alone. If a ends with weight 2
  // and b starts with 0.5, b is scaled by 4.
  double scale = b.poles.front()[3] != 0.0 ? a.poles.back()[3] / b.poles.front()[3] : 1.0;
  // The shared pole: the mean of the two ends, so that neither piece is favoured.
  Vec3 meet = 0.5 * (cartesian(a.poles.back()) + cartesian(b.poles.front()));
  out.poles.back() = weighted(meet, a.poles.back()[3]);
  for (size_t i = 1; i < b.poles.size(); ++i) {
    Pole q = b.poles[i];
    for (double& x : q) x *= scale;
    out.poles.push_back(q);
  }
  out.knots.resize(out.knots.size() - 1);  // the joint keeps multiplicity p
  // Skips b's clamped start. Two quadratics over [0, 1] give 0,0,0,1,1,2,2,2 with five poles.
  for (size_t i = p + 1; i < b.knots.size(); ++i) out.knots.push_back(b.knots[i] + shift);
  return out;
}

std::vector<Joint> joints(const Spline& c, double tol) {
  std::vector<Joint> out;
  int p = c.degree;
  if (p < 1) return out;
  // The first and last p + 1 knots are left out, so only interior breaks are found.
  size_t i = p + 1;
  size_t end = c.knots.size() - p - 1;
  while (i < end) {
    size_t j = i;
    while (j + 1 < end && c.knots[j + 1] - c.knots[i] <= tol) ++j;
    int m = static_cast<int>(j - i + 1);
    if (m == p) {
      int pole = static_cast<int>(j) - p;  // the pole where both sides meet
      Vec3 in = cartesian(c.poles[pole]) - cartesian(c.poles[pole - 1]);
      Vec3 outLeg = cartesian(c.poles[pole + 1]) - cartesian(c.poles[pole]);
      double angle = 0.0;
      // A leg no longer than tol has no dependable direction, so the angle stays 0. Using atan2
      // keeps very small angles accurate.
      if (norm(in) > tol && norm(outLeg) > tol) angle = std::atan2(norm(cross(in, outLeg)), dot(in, outLeg));
      out.push_back({c.knots[i], pole, angle});
    }
    i = j + 1;
  }
  return out;
}

void alignLegs(std::vector<Vec3>& points, int pole) {
  // May stay a reference, as only the neighbours are written. The pole needs one on each side.
  const Vec3& centre = points[pole];
  Vec3 in = centre - points[pole - 1];
  Vec3 out = points[pole + 1] - centre;
  Vec3 direction = unit(unit(in) + unit(out));
  // Legs that fold straight back have no mean direction and are left as they are.
  if (norm(direction) == 0.0) return;
  points[pole - 1] = centre - norm(in) * direction;
  points[pole + 1] = centre + norm(out) * direction;
}

}  // namespace zorq_geometry
