#include "algorithms/mass_properties.h"

#include <cmath>
#include <functional>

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
  // zero (an edge along the base line) are not refined into rounding noise.
  Terms integrate(const Integrand& f, double a, double b, double density) const {
    if (a == b) return {};
    Terms coarse;
    const Terms whole = rule(f, a, b, coarse);
    int splitsLeft = kMostSplits;
    return refine(f, a, b, whole, coarse, 0, scaleOf(whole), relative_ * density, splitsLeft);
  }

 private:
  static double scaleOf(const Terms& t) {
    double s = 0;
    for (double x : t) s = std::max(s, std::abs(x));
    return s;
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

FaceMoments momentsOf(const Terms& t) {
  return {t[0],  {t[1], t[2], t[3]},    {t[4], t[5], t[6], t[7], t[8], t[9]},
          t[10], {t[11], t[12], t[13]}, {t[14], t[15], t[16], t[17], t[18], t[19]}};
}

bool unbounded(const ParamRange& r) {
  return r.lowKind == ZORQMIL_LIMIT_UNBOUNDED || r.highKind == ZORQMIL_LIMIT_UNBOUNDED;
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
  Terms total{};
  if (face.loopless() || face.coversSurface) {
    if (unbounded(face.range.u) || unbounded(face.range.v)) return Error::NotSupported;
    const Span s = face.range.span();
    total = q.integrate(
        [&](double u) { return q.integrate([&](double v) { return F(u, v); }, s.v.low, s.v.high, density); }, s.u.low,
        s.u.high, density * s.v.length());
  }
  bool windsU = false, windsV = false;
  for (const LoopBoundary& l : face.loops) windsU |= l.turns[0] != 0, windsV |= l.turns[1] != 0;
  if (windsU && windsV) return Error::NotSupported;
  // Green's theorem with the inner integral taken across the direction the loops may wind in,
  // whose integrand is then periodic along them.
  const int across = windsV ? 0 : 1;
  const double base = along(face.span, across).low;
  Terms boundary{};
  for (const LoopBoundary& l : face.loops) {
    for (const BoundaryPiece& piece : l.pieces) {
      addTo(boundary, q.integrate(
                          [&](double s) {
                            const UV p = piece.at(s), dp = piece.derivative(s);
                            const double step = across == 1 ? -dp.u : dp.v;
                            if (step == 0) return Terms{};
                            const Terms inner =
                                q.integrate([&](double t) { return across == 1 ? F(p.u, t) : F(t, p.v); }, base,
                                            along(p, across), density);
                            return scaled(inner, step);
                          },
                          0, 1, whole));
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
