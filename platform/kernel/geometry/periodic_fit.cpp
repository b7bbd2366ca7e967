/*
 * Fits a surface by quintic B-splines on a grid that is refined until the measured error is small
 * enough. fitPeriodicSurface builds one Direction for u and one for v, interpolate solves the two
 * collocation systems for the vertex net, and errorsOf compares fit and surface between the grid
 * lines to choose which direction gets more spans. Direction numbers distinct vertices, so nodes,
 * basis functions, matrix columns and the record's net must keep to that same numbering.
 */
#include "geometry/periodic_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/bspline_surface.h"

namespace kernel {

namespace {

// Odd, so that a periodic direction interpolates at its knots, where the system is best posed.
constexpr int kDegree = 5;
// A periodic direction needs at least kDegree + 1 = 6 spans, or the functions over one span would
// wrap onto the same vertex; 8 and its doublings satisfy this.
constexpr int kFirstPeriodicSpans = 8;
constexpr int kFirstClampedSpans = 1;
// Spans double from their first value, so a closed direction gets at most six grids: 8, 16, 32,
// 64, 128 and 256.
constexpr int kMaxSpans = 256;
// The error is measured half way between grid lines, where interpolation errs most; the margin
// covers what lies beyond those probes.
constexpr double kAcceptedShare = 0.5;
// Lower than the accepted share, so a direction that is near the limit is refined along with one
// that is over it.
constexpr double kRefinedShare = 0.25;

// One direction of the fit: uniform knots over the interval, periodic or clamped at both ends.
class Direction {
 public:
  Direction(const Interval& over, bool periodic, int spans) : over_(over), periodic_(periodic), spans_(spans) {
    const double h = over.length() / spans;
    // A periodic direction continues its uniform knots kDegree spans past both ends, with knot i
    // at index i + kDegree. The end of the period is set to over.high itself, free of the rounding
    // in low + i * h.
    if (periodic) {
      for (int i = -kDegree; i <= spans + kDegree; ++i) flat_.push_back(i == spans ? over.high : over.low + i * h);
    } else {
      flat_.assign(kDegree + 1, over.low);
      for (int i = 1; i < spans; ++i) flat_.push_back(over.low + i * h);
      flat_.insert(flat_.end(), kDegree + 1, over.high);
    }
  }

  bool periodic() const { return periodic_; }
  int spans() const { return spans_; }
  // The distinct vertices along the direction.
  int count() const { return periodic_ ? spans_ : spans_ + kDegree; }

  // Where the surface is interpolated: the knots of one period, or the Greville abscissae.
  std::vector<double> nodes() const {
    std::vector<double> out;
    for (int j = 0; j < count(); ++j) {
      if (periodic_) {
        out.push_back(flat_[j + kDegree]);
      } else {
        // The Greville abscissa is the mean of kDegree consecutive knots. One clamped span over
        // [0, 1] gives 0, 0.2, 0.4, 0.6, 0.8 and 1, so both ends are interpolated.
        double sum = 0;
        for (int k = 1; k <= kDegree; ++k) sum += flat_[j + k];
        out.push_back(sum / kDegree);
      }
    }
    return out;
  }

  // Half way between neighbouring nodes, across the seam too when periodic.
  std::vector<double> probes() const {
    const std::vector<double> n = nodes();
    std::vector<double> out;
    for (size_t i = 0; i + 1 < n.size(); ++i) out.push_back(0.5 * (n[i] + n[i + 1]));
    // The first node is taken one period later: with 8 spans over [0, 8] the last node 7 and the
    // first node 0 give 7.5.
    if (periodic_) out.push_back(0.5 * (n.back() + n.front() + over_.length()));
    return out;
  }

  // The values at t of the basis functions of the distinct vertices, as (vertex, value) pairs.
  std::vector<std::pair<int, double>> basis(double t) const {
    // fmod keeps the sign of its argument, so a t below the interval needs one more period.
    if (periodic_) {
      t = over_.low + std::fmod(t - over_.low, over_.length());
      if (t < over_.low) t += over_.length();
    }
    // The search for the knot span stops at the last span inside the interval. A clamped t equal
    // to high is thus evaluated there, and not among the repeated end knots, where the divisions
    // below would be by zero.
    const int functions = int(flat_.size()) - kDegree - 1;
    int k = kDegree;
    while (k + 1 < functions && flat_[k + 1] <= t) ++k;
    double n[kDegree + 1], left[kDegree + 1], right[kDegree + 1];
    n[0] = 1;
    // The Cox–de Boor recurrence raises the degree by one per pass, in place; saved carries the
    // share that belongs to the next function.
    for (int j = 1; j <= kDegree; ++j) {
      left[j] = t - flat_[k + 1 - j];
      right[j] = flat_[k + j] - t;
      double saved = 0;
      for (int r = 0; r < j; ++r) {
        const double term = n[r] / (right[r + 1] + left[j - r]);
        n[r] = saved + right[r + 1] * term;
        saved = left[j - r] * term;
      }
      n[j] = saved;
    }
    std::vector<std::pair<int, double>> out;
    // Functions past the seam belong to the first vertices again: with 8 spans, the last span (k =
    // 12) gives vertices 7, 0, 1, 2, 3, 4.
    for (int r = 0; r <= kDegree; ++r) out.push_back({periodic_ ? (k - kDegree + r) % spans_ : k - kDegree + r, n[r]});
    return out;
  }

  // Knots as the record wants them: one period flat, or distinct with multiplicities.
  void recordKnots(std::vector<double>& knots, std::vector<int>& multiplicities) const {
    knots.clear();
    multiplicities.clear();
    if (periodic_) {
      // The periodic form is spans + 1 knots, both ends included, and leaves the multiplicities
      // empty.
      knots.assign(flat_.begin() + kDegree, flat_.begin() + kDegree + spans_ + 1);
      return;
    }
    // Starts at the last copy of the low knot and ends at the first copy of the high one, so each
    // distinct knot appears once; the two ends get multiplicity 6.
    for (size_t i = kDegree; i + kDegree < flat_.size(); ++i) {
      knots.push_back(flat_[i]);
      multiplicities.push_back(i == size_t(kDegree) || i + kDegree + 1 == flat_.size() ? kDegree + 1 : 1);
    }
  }

 private:
  Interval over_;
  bool periodic_;
  int spans_;
  std::vector<double> flat_;
};

// The collocation matrix of a direction at its nodes, factored once (LU with partial pivoting)
// and solved for every row of the grid.
class Collocation {
 public:
  explicit Collocation(const Direction& d) : m_(d.count()), a_(size_t(m_) * m_, 0.0), pivot_(m_) {
    const std::vector<double> nodes = d.nodes();
    for (int row = 0; row < m_; ++row)
      for (const auto& [column, value] : d.basis(nodes[row])) at(row, column) += value;
    factor();
  }

  // Must be checked before solve: a failed factorisation stops early and leaves the later pivots
  // and rows unfinished.
  bool solvable() const { return solvable_; }

  void solve(std::vector<Vec3>& b) const {
    // All row swaps can be made first because factor swaps whole rows, stored multipliers
    // included. Forward and back substitution then overwrite b with the solution.
    for (int k = 0; k < m_; ++k) std::swap(b[k], b[pivot_[k]]);
    for (int k = 0; k < m_; ++k)
      for (int i = k + 1; i < m_; ++i) b[i] -= at(i, k) * b[k];
    for (int k = m_ - 1; k >= 0; --k) {
      for (int j = k + 1; j < m_; ++j) b[k] -= at(k, j) * b[j];
      b[k] = b[k] / at(k, k);
    }
  }

 private:
  double& at(int i, int j) { return a_[size_t(i) * m_ + j]; }
  double at(int i, int j) const { return a_[size_t(i) * m_ + j]; }

  void factor() {
    for (int k = 0; k < m_; ++k) {
      int best = k;
      for (int i = k + 1; i < m_; ++i)
        if (std::abs(at(i, k)) > std::abs(at(best, k))) best = i;
      pivot_[k] = best;
      // Written as a negated comparison so that a NaN pivot also counts as unsolvable.
      if (!(std::abs(at(best, k)) > 1e-12)) {
        solvable_ = false;
        return;
      }
      for (int j = 0; j < m_; ++j) std::swap(at(k, j), at(best, j));
      for (int i = k + 1; i < m_; ++i) {
        at(i, k) /= at(k, k);
        for (int j = k + 1; j < m_; ++j) at(i, j) -= at(i, k) * at(k, j);
      }
    }
  }

  int m_;
  std::vector<double> a_;
  std::vector<int> pivot_;
  bool solvable_ = true;
};

void appendPoint(std::vector<double>& out, const Vec3& p) { out.insert(out.end(), {p.x, p.y, p.z}); }

// The tensor-product interpolant of the surface at the nodes of both directions.
std::shared_ptr<const BSplineSurface> interpolate(const Surface& surface, const Direction& du, const Direction& dv) {
  const Collocation cu(du), cv(dv);
  if (!cu.solvable() || !cv.solvable()) return nullptr;
  const std::vector<double> un = du.nodes(), vn = dv.nodes();
  const int mu = du.count(), mv = dv.count();
  std::vector<Vec3> net(size_t(mu) * mv);
  for (int i = 0; i < mu; ++i)
    for (int j = 0; j < mv; ++j) net[size_t(i) * mv + j] = surface.point(un[i], vn[j]);
  // The net is solved in place: first every line along u, then every line along v. After the first
  // pass it holds vertices in u but still values in v.
  std::vector<Vec3> line(mu);
  for (int j = 0; j < mv; ++j) {
    for (int i = 0; i < mu; ++i) line[i] = net[size_t(i) * mv + j];
    cu.solve(line);
    for (int i = 0; i < mu; ++i) net[size_t(i) * mv + j] = line[i];
  }
  line.resize(mv);
  for (int i = 0; i < mu; ++i) {
    std::copy_n(net.begin() + size_t(i) * mv, mv, line.begin());
    cv.solve(line);
    std::copy_n(line.begin(), mv, net.begin() + size_t(i) * mv);
  }
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = kDegree;
  r.uCount = mu;
  r.vCount = mv;
  for (const Vec3& p : net) appendPoint(r.vertices, p);
  du.recordKnots(r.uKnots, r.uMultiplicities);
  dv.recordKnots(r.vKnots, r.vMultiplicities);
  return BSplineSurface::make(periodicSurfaceRecord(r, du.periodic(), dv.periodic())).surface;
}

struct FitErrors {
  double u = 0, v = 0, both = 0;  // between the lines of u, of v, and of both
  double worst() const { return std::max({u, v, both}); }
};

double largestGap(const Surface& surface, const BSplineSurface& fit, const std::vector<double>& us,
                  const std::vector<double>& vs) {
  double gap = 0;
  for (double u : us)
    for (double v : vs) gap = std::max(gap, distance(surface.point(u, v), fit.point(u, v)));
  return gap;
}

// The interpolation in v is exact at the nodes of v, so probing u there shows the error of u
// alone, and the reverse for v.
FitErrors errorsOf(const Surface& surface, const BSplineSurface& fit, const Direction& du, const Direction& dv) {
  const std::vector<double> un = du.nodes(), vn = dv.nodes(), up = du.probes(), vp = dv.probes();
  return {largestGap(surface, fit, up, vn), largestGap(surface, fit, un, vp), largestGap(surface, fit, up, vp)};
}

}  // namespace

ClosedDirections closedDirections(const SurfaceRange& range, const Span& span) {
  auto closes = [](const ParamRange& r, const Interval& i) {
    // The span may fall short of the period by kLinearPrecision; fitPeriodicSurface then stretches
    // it to the exact period.
    return r.periodic && i.length() >= r.period() - kLinearPrecision;
  };
  return {closes(range.u, span.u), closes(range.v, span.v)};
}

std::shared_ptr<const BSplineSurface> fitPeriodicSurface(const Surface& surface, const Span& span,
                                                         ClosedDirections closed, double tolerance) {
  // The negated comparisons reject NaN along with empty or reversed spans.
  if (!(tolerance > 0) || !(span.u.high > span.u.low) || !(span.v.high > span.v.low)) return nullptr;
  const SurfaceRange range = surface.range();
  Span over = span;
  if (closed.u) over.u.high = over.u.low + range.u.period();
  if (closed.v) over.v.high = over.v.low + range.v.period();
  int nu = closed.u ? kFirstPeriodicSpans : kFirstClampedSpans;
  int nv = closed.v ? kFirstPeriodicSpans : kFirstClampedSpans;
  while (nu <= kMaxSpans && nv <= kMaxSpans) {
    const Direction du(over.u, closed.u, nu), dv(over.v, closed.v, nv);
    const auto fit = interpolate(surface, du, dv);
    if (!fit) return nullptr;
    const FitErrors e = errorsOf(surface, *fit, du, dv);
    if (e.worst() <= kAcceptedShare * tolerance) return fit;
    bool refineU = e.u > kRefinedShare * tolerance, refineV = e.v > kRefinedShare * tolerance;
    // The error may lie in the mixed probes alone: with tolerance 1, u = v = 0.2 and both = 0.6 is
    // not accepted, yet neither direction passes 0.25. Without this line the same grid would be
    // tried for ever.
    if (!refineU && !refineV) refineU = refineV = true;
    if (refineU) nu *= 2;
    if (refineV) nv *= 2;
  }
  return nullptr;
}

// Sets flags and leaves vertices and knots untouched; a direction already periodic stays so.
// Whether the result is valid is left to BSplineSurface::make.
std::shared_ptr<const BSplineSurface> periodicIn(const BSplineSurface& cut, ClosedDirections closed) {
  BSplineSurfaceRecord r = cut.record();
  r.uPeriodic = r.uPeriodic || closed.u;
  r.vPeriodic = r.vPeriodic || closed.v;
  return BSplineSurface::make(r).surface;
}

}  // namespace kernel
