#include "algorithms/mass_properties.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"

namespace kernel {

FaceMoments& FaceMoments::operator+=(const FaceMoments& o) {
  area += o.area;
  areaMoment += o.areaMoment;
  volume += o.volume;
  volumeMoment += o.volumeMoment;
  for (int k = 0; k < 6; ++k) areaSecond[k] += o.areaSecond[k], volumeSecond[k] += o.volumeSecond[k];
  return *this;
}

namespace {

constexpr int kTerms = 20;
using Terms = std::array<double, kTerms>;
using Integrand = std::function<Terms(double)>;

Terms scaled(const Terms& a, double s) {
  Terms r;
  for (int k = 0; k < kTerms; ++k) r[k] = a[k] * s;
  return r;
}
void addTo(Terms& a, const Terms& b) {
  for (int k = 0; k < kTerms; ++k) a[k] += b[k];
}

// Gauss-Kronrod 7-15 nodes and weights on [-1, 1].
constexpr double kNodes[8] = {0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440,
                              0.586087235467691130, 0.405845151377397167, 0.207784955007898468, 0.0};
constexpr double kKronrod[8] = {0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919,
                                0.169004726639267903, 0.190350578064785410, 0.204432940075298892, 0.209482141084727828};
constexpr double kGauss[4] = {0.129484966168869693, 0.279705391489276668, 0.381830050505118945,
                              0.417959183673469388};  // at nodes 1, 3, 5, 7

class Quadrature {
 public:
  explicit Quadrature(double relative) : relative_(relative) {}

  // density bounds the error per unit of length, so that stretches whose integral is nearly
  // zero (an edge along the base line) are not refined into rounding noise. breaks are the
  // parameters, ascending, where the integrand may lose smoothness (knots): each stretch between
  // them is smooth, so the rule settles there at once instead of halving down onto every kink.
  Terms integrate(const Integrand& f, double a, double b, double density,
                  const std::vector<double>& breaks = {}) const {
    if (a == b) return {};
    const std::vector<double> ends = stretches(a, b, breaks);
    const std::size_t n = ends.size() - 1;
    std::vector<Terms> fine(n), coarse(n);
    Terms whole{};
    for (std::size_t k = 0; k < n; ++k) {
      fine[k] = rule(f, ends[k], ends[k + 1], coarse[k]);
      addTo(whole, fine[k]);
    }
    int splitsLeft = kMostSplits;
    const double scale = scaleOf(whole);
    Terms sum{};
    for (std::size_t k = 0; k < n; ++k)
      addTo(sum, refine(f, ends[k], ends[k + 1], fine[k], coarse[k], 0, scale, relative_ * density, splitsLeft));
    return sum;
  }

 private:
  static double scaleOf(const Terms& t) {
    double s = 0;
    for (double x : t) s = std::max(s, std::abs(x));
    return s;
  }

  // a, the breaks that lie clearly between a and b in the order met going from a, and b.
  static std::vector<double> stretches(double a, double b, const std::vector<double>& breaks) {
    const double low = std::min(a, b), high = std::max(a, b), fuzz = 1e-9 * (high - low);
    std::vector<double> ends{a};
    for (double t : breaks)
      if (t > low + fuzz && t < high - fuzz) ends.push_back(t);
    if (a > b) std::reverse(ends.begin() + 1, ends.end());
    ends.push_back(b);
    return ends;
  }

  Terms rule(const Integrand& f, double a, double b, Terms& gauss) const {
    const double c = 0.5 * (a + b), h = 0.5 * (b - a);
    Terms kronrod{};
    gauss = {};
    for (int i = 0; i < 8; ++i) {
      const int copies = i == 7 ? 1 : 2;
      for (int side = 0; side < copies; ++side) {
        const Terms v = f(c + (side ? -1 : 1) * h * kNodes[i]);
        addTo(kronrod, scaled(v, kKronrod[i] * h));
        if (i % 2 == 1) addTo(gauss, scaled(v, kGauss[i / 2] * h));
      }
    }
    return kronrod;
  }

  // An integral is split at most this often, wherever it needs it most first, so that a face whose integrand
  // never settles (damaged geometry) costs a bounded time; nested in two directions it is squared.
  static constexpr int kMostSplits = 400;

  Terms refine(const Integrand& f, double a, double b, const Terms& fine, const Terms& coarse, int depth, double scale,
               double absolute, int& splitsLeft) const {
    double error = 0;
    for (int k = 0; k < kTerms; ++k) error = std::max(error, std::abs(fine[k] - coarse[k]));
    constexpr int kDeepest = 20;
    if (error <= std::max(relative_ * scale, absolute * std::abs(b - a)) || depth >= kDeepest || splitsLeft <= 0)
      return fine;
    --splitsLeft;
    const double m = 0.5 * (a + b);
    Terms g1, g2;
    const Terms f1 = rule(f, a, m, g1), f2 = rule(f, m, b, g2);
    Terms sum = refine(f, a, m, f1, g1, depth + 1, scale, absolute, splitsLeft);
    addTo(sum, refine(f, m, b, f2, g2, depth + 1, scale, absolute, splitsLeft));
    return sum;
  }

  double relative_;
};

// The integrands at (u, v): area and its moments, and the volume share and its moments.
class FaceIntegrand {
 public:
  FaceIntegrand(const Surface& s, double orientation) : surface_(s), orientation_(orientation) {}
  Terms operator()(double u, double v) const {
    Vec3 d[4];
    surface_.evaluate(u, v, 1, 1, d);
    const Vec3 p = d[0], n = cross(d[1], d[2]);
    const double a = norm(n);
    const double o = orientation_;
    // Volume integrals as fluxes of fields whose divergence is the integrand: x² from x³/3 along
    // x, xy from x²y/2 along x, and so on.
    return {a,
            p.x * a,
            p.y * a,
            p.z * a,
            p.x * p.x * a,
            p.y * p.y * a,
            p.z * p.z * a,
            p.x * p.y * a,
            p.y * p.z * a,
            p.z * p.x * a,
            o * dot(p, n) / 3,
            o * 0.5 * p.x * p.x * n.x,
            o * 0.5 * p.y * p.y * n.y,
            o * 0.5 * p.z * p.z * n.z,
            o * p.x * p.x * p.x / 3 * n.x,
            o * p.y * p.y * p.y / 3 * n.y,
            o * p.z * p.z * p.z / 3 * n.z,
            o * 0.5 * p.x * p.x * p.y * n.x,
            o * 0.5 * p.y * p.y * p.z * n.y,
            o * 0.5 * p.z * p.z * p.x * n.z};
  }

 private:
  const Surface& surface_;
  double orientation_;
};

// The integral from a to b of a polynomial of degree three at most, by two Gauss points.
template <class F>
Terms cubicExact(const F& f, double a, double b) {
  const double c = 0.5 * (a + b), h = 0.5 * (b - a), x = h / std::sqrt(3.0);
  Terms sum = f(c - x);
  addTo(sum, f(c + x));
  return scaled(sum, h);
}

FaceMoments momentsOf(const Terms& t) {
  return {t[0],  {t[1], t[2], t[3]},    {t[4], t[5], t[6], t[7], t[8], t[9]},
          t[10], {t[11], t[12], t[13]}, {t[14], t[15], t[16], t[17], t[18], t[19]}};
}

bool unbounded(const ParamRange& r) {
  return r.lowKind == ZORQMIL_LIMIT_UNBOUNDED || r.highKind == ZORQMIL_LIMIT_UNBOUNDED;
}

// Knots within [low, high], with their copies over the periods of a periodic range, ascending.
std::vector<double> copiesWithin(const std::vector<double>& knots, const ParamRange& r, double low, double high) {
  std::vector<double> out;
  const double period = r.periodic ? r.period() : 0;
  for (double k : knots) {
    if (!(period > 0)) {
      if (k >= low && k <= high) out.push_back(k);
      continue;
    }
    for (double m = std::ceil((low - k) / period); k + m * period <= high; ++m) out.push_back(k + m * period);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Where a face's integrand may lose smoothness along each surface direction: the knots of a
// B-spline surface; other surfaces are smooth over their ranges.
struct SurfaceBreaks {
  SurfaceBreaks(const Surface& s, const SurfaceRange& range) : range_(range) {
    if (const auto* b = dynamic_cast<const BSplineSurface*>(&s)) knots_[0] = b->knots(0), knots_[1] = b->knots(1);
  }
  // The direction, 0 for u and 1 for v, with fewer knots within the span; v when even.
  int fewerAcross(const Span& span) const {
    return within(0, span.u.low, span.u.high).size() < within(1, span.v.low, span.v.high).size() ? 0 : 1;
  }
  std::vector<double> within(int direction, double a, double b) const {
    if (knots_[direction].empty()) return {};
    return copiesWithin(knots_[direction], along(range_, direction), std::min(a, b), std::max(a, b));
  }

 private:
  SurfaceRange range_;
  std::vector<double> knots_[2];
};

// The knots at which a B-spline curve is less than twice continuously differentiable (a kink of a
// polyline, a jump of curvature): there the rule would otherwise halve down onto the knot. Where it
// stays that smooth (an interpolant through a projection's thousands of samples) the rule settles
// across the knots, and a break at each would cost a rule per knot.
// So are, on a curve whose knot spans range over a factor of 16 or more, the knots where the spans
// beside them differ by half again: a projection samples more closely where the surface's
// parameters turn fast (beside a pole), faster than the rule's first nodes across the whole curve
// could see. Curves of about even spans keep their few rules.
std::vector<double> roughKnots(const BSplineCurve& b) {
  const BSplineCurveRecord r = b.record();
  double shortest = INFINITY, longest = 0;
  for (std::size_t k = 0; k + 1 < r.knots.size(); ++k) {
    shortest = std::min(shortest, r.knots[k + 1] - r.knots[k]);
    longest = std::max(longest, r.knots[k + 1] - r.knots[k]);
  }
  const bool refined = longest >= 16 * shortest;
  std::vector<double> out;
  for (std::size_t k = 0; k < r.knots.size(); ++k) {
    const bool inner = refined && k > 0 && k + 1 < r.knots.size();
    const double before = inner ? r.knots[k] - r.knots[k - 1] : 0, after = inner ? r.knots[k + 1] - r.knots[k] : 0;
    const bool spansChange = inner && std::max(before, after) >= 1.5 * std::min(before, after);
    if (r.degree - r.multiplicities[k] < 2 || spansChange) out.push_back(r.knots[k]);
  }
  return out;
}

// The fractions s of a boundary piece at which its curve's rough knots lie, ascending.
std::vector<double> curveKnots(const BoundaryPiece& piece) {
  const auto* b = dynamic_cast<const BSplineCurve*>(piece.curve.get());
  if (!b || !(piece.interval.length() > 0)) return {};
  std::vector<double> out;
  for (double t : copiesWithin(roughKnots(*b), b->range(), piece.interval.low, piece.interval.high)) {
    const double s = (t - piece.interval.low) / piece.interval.length();
    out.push_back(piece.forward ? s : 1 - s);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Where along the piece the integrand over the boundary may lose smoothness: its own curve's
// knots, and where it crosses a knot line of the surface (a B-surface of Bezier patches may
// even kink there), each crossing found by bisection between samples.
std::vector<double> pieceBreaks(const BoundaryPiece& piece, const SurfaceBreaks& knots) {
  std::vector<double> out = curveKnots(piece);
  constexpr int kSamplesPerStretch = 8;
  std::vector<double> samples;
  double last = 0;
  for (double end : out) {
    for (int i = 0; i < kSamplesPerStretch; ++i) samples.push_back(last + (end - last) * i / kSamplesPerStretch);
    last = end;
  }
  for (int i = 0; i <= kSamplesPerStretch; ++i) samples.push_back(last + (1 - last) * i / kSamplesPerStretch);
  for (int d = 0; d < 2; ++d) {
    auto at = [&](double s) { return along(piece.at(s), d); };
    double s0 = samples.front(), x0 = at(s0);
    for (std::size_t i = 1; i < samples.size(); ++i) {
      const double s1 = samples[i], x1 = at(s1);
      for (double k : knots.within(d, x0, x1)) {
        if (x1 == k && x0 != k) out.push_back(s1);  // met at a sample, which is no break yet
        if ((x0 - k) * (x1 - k) >= 0) continue;
        double lo = s0, hi = s1;
        for (int step = 0; step < 60 && hi - lo > 1e-15; ++step) {
          const double mid = 0.5 * (lo + hi);
          ((at(mid) - k) * (x0 - k) > 0 ? lo : hi) = mid;
        }
        out.push_back(0.5 * (lo + hi));
      }
      s0 = s1, x0 = x1;
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

static Result<FaceMoments> integrateFace(const FaceBoundary& face, double relativeTolerance) {
  const Quadrature q(relativeTolerance);
  const FaceIntegrand F(*face.surface, face.orientation());
  // Sizes of the integrand and of the whole integral, against which errors are judged.
  const Span& span = face.span;
  double density = 1e-300;
  for (double fu : {0.25, 0.5, 0.75})
    for (double fv : {0.25, 0.5, 0.75})
      for (double x : F(span.u.at(fu), span.v.at(fv))) density = std::max(density, std::abs(x));
  const double whole = density * std::max(span.u.length() * span.v.length(), 1e-300);
  const SurfaceBreaks knots(*face.surface, face.range);
  Terms total{};
  if (face.loopless() || face.coversSurface) {
    if (unbounded(face.range.u) || unbounded(face.range.v)) return Error::NotSupported;
    const Span s = face.range.span();
    const std::vector<double> uBreaks = knots.within(0, s.u.low, s.u.high),
                              vBreaks = knots.within(1, s.v.low, s.v.high);
    total = q.integrate(
        [&](double u) { return q.integrate([&](double v) { return F(u, v); }, s.v.low, s.v.high, density, vBreaks); },
        s.u.low, s.u.high, density * s.v.length(), uBreaks);
  }
  bool windsU = false, windsV = false;
  for (const LoopBoundary& l : face.loops) windsU |= l.turns[0] != 0, windsV |= l.turns[1] != 0;
  if (windsU && windsV) return Error::NotSupported;
  // Green's theorem with the inner integral taken across the direction the loops may wind in,
  // whose integrand is then periodic along them; else across the direction with fewer knots in
  // the face's span, since every inner integral is split at each knot it passes.
  const int across = windsV ? 0 : windsU ? 1 : knots.fewerAcross(face.span);
  // On a plane every integrand is a polynomial of degree three at most in (u, v): two Gauss points are exact.
  const bool planar = face.surface->classCode() == ZORQMIL_CLASS_PLANE;
  const double base = along(face.span, across).low;
  Terms boundary{};
  for (const LoopBoundary& l : face.loops) {
    for (const BoundaryPiece& piece : l.pieces) {
      addTo(boundary, q.integrate(
                          [&](double s) {
                            const UV p = piece.at(s), dp = piece.derivative(s);
                            const double step = across == 1 ? -dp.u : dp.v;
                            if (step == 0) return Terms{};
                            const double reach = along(p, across);
                            // The inner integral is weighed by the step, so it needs no more than the
                            // outer one asks of their product: along a line across which the loop
                            // hardly moves, rounding of the step is all that is left.
                            const double needed = whole / std::max(std::abs(step) * std::abs(reach - base), 1e-300);
                            const auto at = [&](double t) { return across == 1 ? F(p.u, t) : F(t, p.v); };
                            const Terms inner = planar ? cubicExact(at, base, reach)
                                                       : q.integrate(at, base, reach, std::max(density, needed),
                                                                     knots.within(across, base, reach));
                            return scaled(inner, step);
                          },
                          0, 1, whole, pieceBreaks(piece, knots)));
    }
  }
  addTo(total, scaled(boundary, face.orientation()));
  return momentsOf(total);
}

// A face's moments are found once for each tolerance while its traced boundary lasts; a result found more
// tightly serves a looser request too.
Result<FaceMoments> faceMoments(const FaceBoundary& face, double relativeTolerance) {
  for (const auto& [tolerance, found] : face.moments)
    if (tolerance <= relativeTolerance) return *found;
  Result<FaceMoments> m = integrateFace(face, relativeTolerance);
  if (m) face.moments.emplace_back(relativeTolerance, std::make_shared<const FaceMoments>(m.value));
  return m;
}

}  // namespace kernel
