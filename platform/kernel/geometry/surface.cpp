#include "geometry/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/approximation.h"
#include "geometry/bspline_curve.h"
#include "geometry/numeric.h"

namespace kernel {

namespace {

// A constant-parameter line of a surface, as a curve to be fitted; never handed out.
class IsoLine final : public Curve {
 public:
  IsoLine(const Surface& surface, bool constantU, double value)
      : surface_(surface), constantU_(constantU), value_(value) {}
  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_BCURVE; }
  ParamRange range() const override { return constantU_ ? surface_.range().v : surface_.range().u; }
  void evaluate(double t, int order, Vec3* out) const override {
    const int nu = constantU_ ? 0 : order, nv = constantU_ ? order : 0;
    const auto d = surface_.derivatives(constantU_ ? value_ : t, constantU_ ? t : value_, nu, nv);
    for (int k = 0; k <= order; ++k) out[k] = constantU_ ? d[k * (nu + 1)] : d[k];
  }
  CurveRef reversed() const override { return nullptr; }
  CurveRef transformed(const Transform&) const override { return nullptr; }

 private:
  const Surface& surface_;
  bool constantU_;
  double value_;
};

// Iso curves without a closed form are fitted, as tightly as the fit allows.
constexpr double kIsoTolerances[] = {1e-9, 1e-8, 1e-7};

CurveRef fitIso(const IsoLine& line) {
  // A line of a pole is a point: there is no curve.
  if (std::abs(line.length(line.range().interval)) <= kLinearPrecision) return nullptr;
  for (double tolerance : kIsoTolerances)
    if (auto fit = approximateCurve(line, line.range().interval, tolerance)) return fit;
  return nullptr;
}

struct Grid {
  int n;
  Span span;
  std::vector<UV> uv;
  std::vector<Vec3> p;
  UV at(int i, int j) const { return uv[i * (n + 1) + j]; }
};

Grid sample(const Surface& s, const Span& span, int n) {
  Grid g{n, span, {}, {}};
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const UV uv{span.u.at(double(i) / n), span.v.at(double(j) / n)};
      g.uv.push_back(uv);
      g.p.push_back(s.point(uv.u, uv.v));
    }
  }
  return g;
}

// Grid nodes where the sampled function is no larger than at its neighbours, best first.
std::vector<int> gridMinima(const Grid& g, const std::vector<double>& f, size_t keep) {
  std::vector<int> out;
  const int n = g.n;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const double c = f[i * (n + 1) + j];
      bool minimum = true;
      for (int di = -1; di <= 1 && minimum; ++di)
        for (int dj = -1; dj <= 1 && minimum; ++dj) {
          const int a = i + di, b = j + dj;
          if ((di || dj) && a >= 0 && a <= n && b >= 0 && b <= n && f[a * (n + 1) + b] < c) minimum = false;
        }
      if (minimum) out.push_back(i * (n + 1) + j);
    }
  }
  std::sort(out.begin(), out.end(), [&](int a, int b) { return f[a] < f[b]; });
  if (out.size() > keep) out.resize(keep);
  return out;
}

bool sameSpan(const Span& a, const Span& b) {
  return a.u.low == b.u.low && a.u.high == b.u.high && a.v.low == b.v.low && a.v.high == b.v.high;
}

// The neighbourhood of a grid node, to which a local search is confined.
Span cell(const Grid& g, int index) {
  const int i = index / (g.n + 1), j = index % (g.n + 1);
  return {{g.span.u.at(std::max(0, i - 1) / double(g.n)), g.span.u.at(std::min(g.n, i + 1) / double(g.n))},
          {g.span.v.at(std::max(0, j - 1) / double(g.n)), g.span.v.at(std::min(g.n, j + 1) / double(g.n))}};
}

// Which sides of the grid (u low, u high, v low, v high) are one point in space: a pole.
std::array<bool, 4> collapsedSides(const Grid& g) {
  std::array<bool, 4> out{};
  const int n = g.n;
  for (int side = 0; side < 4; ++side) {
    auto node = [&](int k) {
      const int fixed = side % 2 ? n : 0;
      return side < 2 ? fixed * (n + 1) + k : k * (n + 1) + fixed;
    };
    out[side] = true;
    for (int k = 1; k <= n && out[side]; ++k) out[side] = distance(g.p[node(k)], g.p[node(0)]) <= kLinearPrecision;
  }
  return out;
}

// A node on a collapsed side stands for the whole side, along which its parameter means nothing, and
// all of that side's nodes tie. Off the pole the surface fans out: the search starts instead from
// the node next to the side that lies in p's direction from the pole, whose cell reaches the side.
int seedOffPole(const Grid& g, const std::array<bool, 4>& collapsed, const Vec3& p, int index) {
  const int n = g.n, i = index / (n + 1), j = index % (n + 1);
  for (int side = 0; side < 4; ++side) {
    const bool alongU = side < 2;  // the side is a u end: v runs along it
    const int fixed = side % 2 ? n : 0, inward = side % 2 ? n - 1 : 1;
    if (!collapsed[side] || (alongU ? i : j) != fixed) continue;
    const Vec3 towards = p - g.p[index];
    int best = -1;
    double bestCosine = -2;
    for (int k = 0; k <= n; ++k) {
      const int node = alongU ? inward * (n + 1) + k : k * (n + 1) + inward;
      const Vec3 fan = g.p[node] - g.p[index];
      const double lengths = norm(fan) * norm(towards);
      const double cosine = lengths > 0 ? dot(fan, towards) / lengths : -1;
      if (cosine > bestCosine) best = node, bestCosine = cosine;
    }
    return best;
  }
  return index;
}

// A search confined to a node's cell that stops on the cell's edge found no minimum there, only
// the way to one: near a pole, where cells are thin in space, the nearest node may lie cells away
// from the nearest point. The search goes on from there over the whole span.
SurfacePoint polishFrom(const Surface& s, const Vec3& p, const UV& seed, const Span& cell, const Span& span) {
  const SurfacePoint hit = s.polish(p, seed, cell);
  auto onInnerEdge = [](double t, const Interval& c, const Interval& s) {
    const double fuzz = 1e-9 * c.length();
    return (t <= c.low + fuzz && c.low > s.low) || (t >= c.high - fuzz && c.high < s.high);
  };
  if (!onInnerEdge(hit.uv.u, cell.u, span.u) && !onInnerEdge(hit.uv.v, cell.v, span.v)) return hit;
  const SurfacePoint on = s.polish(p, hit.uv, span);
  return on.distance < hit.distance ? on : hit;
}

}  // namespace

Vec3 Surface::point(double u, double v) const {
  Vec3 p;
  evaluate(u, v, 0, 0, &p);
  return p;
}

std::vector<Vec3> Surface::derivatives(double u, double v, int nu, int nv) const {
  std::vector<Vec3> out((nu + 1) * (nv + 1));
  evaluate(u, v, nu, nv, out.data());
  return out;
}

Surface::SecondOrder Surface::secondOrder(double u, double v) const {
  Vec3 d[9];
  evaluate(u, v, 2, 2, d);
  return {d[0], d[1], d[3], d[2], d[4], d[6]};
}

Vec3 Surface::normal(double u, double v) const {
  const auto d = derivatives(u, v, 1, 1);
  const Vec3 n = cross(d[1], d[2]);
  if (norm(n) > 1e-12 * std::max(1e-300, norm(d[1]) * norm(d[2])) && norm(n) > 1e-300) return unit(n);
  return limitNormal(u, v);
}

Vec3 Surface::limitNormal(double u, double v) const {
  const SurfaceRange r = range();
  const auto d = derivatives(u, v, 1, 1);
  // Step towards the middle of the direction along which the surface collapses.
  const bool uCollapses = norm(d[1]) <= norm(d[2]);
  double uu = u, vv = v;
  for (double fraction = 1e-7; fraction < 1e-2; fraction *= 10) {
    if (uCollapses)
      vv = v + (v < r.v.interval.mid() ? 1 : -1) * fraction * r.v.interval.length();
    else
      uu = u + (u < r.u.interval.mid() ? 1 : -1) * fraction * r.u.interval.length();
    const auto e = derivatives(uu, vv, 1, 1);
    const Vec3 n = cross(e[1], e[2]);
    if (norm(n) > 1e-300) return unit(n);
  }
  return {};
}

SurfaceCurvature Surface::curvature(double u, double v) const {
  const auto e = derivatives(u, v, 2, 2);
  const Vec3 su = e[1], sv = e[3], suu = e[2], suv = e[4], svv = e[6];
  SurfaceCurvature c;
  c.normal = normal(u, v);
  const double E = dot(su, su), F = dot(su, sv), G = dot(sv, sv);
  const double L = dot(suu, c.normal), M = dot(suv, c.normal), N = dot(svv, c.normal);
  const double det = E * G - F * F;
  if (!(det > 0)) return c;
  // The shape operator I⁻¹·II; its eigenvalues without the cancellation of H² − K at umbilics.
  const double a = (G * L - F * M) / det, b = (G * M - F * N) / det;
  const double cc = (E * M - F * L) / det, d = (E * N - F * M) / det;
  const double half = 0.5 * (a - d), root = std::sqrt(std::max(0.0, half * half + b * cc));
  c.k1 = 0.5 * (a + d) + root;
  c.k2 = 0.5 * (a + d) - root;
  // An eigenvector (x, y) of the shape operator gives the direction x·su + y·sv.
  const double x1 = b, y1 = c.k1 - a, x2 = c.k1 - d, y2 = cc;
  const Vec3 w = std::abs(x1) + std::abs(y1) >= std::abs(x2) + std::abs(y2) ? x1 * su + y1 * sv : x2 * su + y2 * sv;
  c.direction1 = norm(w) > 1e-300 ? unit(w) : unit(su);
  c.direction2 = unit(cross(c.normal, c.direction1));
  return c;
}

SurfacePoint Surface::nearest(const Vec3& p) const { return nearestWithin(p, range().span()); }

struct Surface::Samples {
  Grid grid;
};

const Surface::Samples& Surface::wholeRange() const {
  if (!wholeRange_.samples)
    wholeRange_.samples = std::make_shared<const Samples>(Samples{sample(*this, range().span(), sampleCount())});
  return *wholeRange_.samples;
}

SurfacePoint Surface::nearestWithin(const Vec3& p, const Span& span) const {
  const bool wholeSpan = sameSpan(span, range().span());
  const Grid partial = wholeSpan ? Grid{} : sample(*this, span, sampleCount());
  const Grid& g = wholeSpan ? wholeRange().grid : partial;
  std::vector<double> d2;
  for (const Vec3& q : g.p) d2.push_back(dot(q - p, q - p));
  SurfacePoint best{g.uv[0], g.p[0], std::sqrt(d2[0])};
  constexpr std::size_t kSeeds = 6;
  const std::array<bool, 4> collapsed = collapsedSides(g);
  std::vector<int> seeds;
  for (int minimum : gridMinima(g, d2, g.p.size())) {
    const int i = seedOffPole(g, collapsed, p, minimum);
    if (std::find(seeds.begin(), seeds.end(), i) != seeds.end()) continue;
    seeds.push_back(i);
    const SurfacePoint hit = polishFrom(*this, p, g.uv[i], cell(g, i), span);
    if (hit.distance < best.distance) best = hit;
    if (seeds.size() == kSeeds) break;
  }
  return best;
}

SurfacePoint Surface::polish(const Vec3& p, const UV& seed, const Span& within) const {
  auto objective = [&](const UV& uv) {
    const SecondOrder d = secondOrder(uv.u, uv.v);
    const Vec3 r = d.p - p;
    return numeric::Jet2{0.5 * dot(r, r),
                         dot(r, d.u),
                         dot(r, d.v),
                         dot(d.u, d.u) + dot(r, d.uu),
                         dot(d.u, d.v) + dot(r, d.uv),
                         dot(d.v, d.v) + dot(r, d.vv)};
  };
  const UV uv = numeric::minimise(objective, within, seed, false, false);
  const Vec3 q = point(uv.u, uv.v);
  return {uv, q, distance(q, p)};
}

Box Surface::box(const Span& span) const {
  const bool wholeSpan = sameSpan(span, range().span());
  if (!wholeSpan) return boxWithin(span);
  if (!wholeRange_.box) wholeRange_.box = std::make_shared<const Box>(boxWithin(span));
  return *wholeRange_.box;
}

Box Surface::boxWithin(const Span& span) const {
  const Grid g = sample(*this, span, 2 * sampleCount());
  Box box;
  for (const Vec3& q : g.p) box.add(q);
  for (int k = 0; k < 3; ++k) {
    for (double sign : {1.0, -1.0}) {
      std::vector<double> f;
      for (const Vec3& q : g.p) f.push_back(-sign * q[k]);
      for (int i : gridMinima(g, f, 4)) {
        auto objective = [&](const UV& uv) {
          const SecondOrder d = secondOrder(uv.u, uv.v);
          return numeric::Jet2{-sign * d.p[k],  -sign * d.u[k],  -sign * d.v[k],
                               -sign * d.uu[k], -sign * d.uv[k], -sign * d.vv[k]};
        };
        const UV uv = numeric::minimise(objective, cell(g, i), g.uv[i], false, false);
        box.add(point(uv.u, uv.v));
      }
    }
  }
  return box;
}

BSplineSurfaceFit Surface::toBSpline(const Span& span, double tolerance) const {
  if (!(tolerance > 0)) return {};
  return {approximateSurface(*this, span, tolerance), false};
}

CurveRef Surface::isoU(double u) const { return fitIso(IsoLine(*this, true, u)); }
CurveRef Surface::isoV(double v) const { return fitIso(IsoLine(*this, false, v)); }

}  // namespace kernel
