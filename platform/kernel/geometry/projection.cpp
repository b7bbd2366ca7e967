#include "geometry/projection.h"

#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAPI_PointsToBSpline.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

constexpr int kFirstSamples = 32;
constexpr int kMostSamples = 4096;

struct Sample {
  double t;
  Vec3 point;
  UV uv;
  bool atPole = false;
};

// The pole points of a surface: sides of kind ZORQMIL_LIMIT_POLE, each collapsed to one point.
struct Pole {
  Vec3 point;
  bool acrossU;   // true when the pole is a u end (v undefined there)
  double at;      // the parameter of that end
  double inward;  // +1 at a low end, -1 at a high one
};

std::vector<Pole> polesOf(const Surface& s) {
  const SurfaceRange r = s.range();
  std::vector<Pole> poles;
  const Interval &u = r.u.interval, &v = r.v.interval;
  if (r.v.lowKind == ZORQMIL_LIMIT_POLE) poles.push_back({s.point(u.mid(), v.low), false, v.low, 1});
  if (r.v.highKind == ZORQMIL_LIMIT_POLE) poles.push_back({s.point(u.mid(), v.high), false, v.high, -1});
  if (r.u.lowKind == ZORQMIL_LIMIT_POLE) poles.push_back({s.point(u.low, v.mid()), true, u.low, 1});
  if (r.u.highKind == ZORQMIL_LIMIT_POLE) poles.push_back({s.point(u.high, v.mid()), true, u.high, -1});
  return poles;
}

class Projector {
 public:
  Projector(const Curve& c, const Interval& i, const Surface& s, double tolerance)
      : curve_(c), interval_(i), surface_(s), tolerance_(tolerance), range_(s.range()), poles_(polesOf(s)) {}

  // Even samples, twice as many each time the fit strays. Where it strays beside a pole (within a
  // few steps of it, where the surface's parameters turn fast), only the steps where it strays and
  // their neighbours are halved instead, from then on, so that a curve passing a hair's breadth from a pole is
  // followed closely there without thousands of samples elsewhere; a curve whose fit strays nowhere
  // near a pole is sampled as it always was.
  std::optional<std::vector<ProjectedPiece>> run() {
    for (int n = kFirstSamples; n <= kMostSamples;) {
      std::vector<Sample> samples;
      if (!sample(n, samples)) return std::nullopt;
      std::vector<std::size_t> straying;
      if (auto pieces = fitPieces(samples, straying)) return pieces;
      // Once closer samples began beside a pole, the fit's wiggles next to them are mended the same way.
      const bool byAPole = !closer_.empty() || std::any_of(straying.begin(), straying.end(), [&](std::size_t i) {
        return besidePole(samples[i], samples[i + 1]);
      });
      if (straying.empty()) return std::nullopt;
      if (!byAPole) {
        n *= 2;
        continue;
      }
      for (std::size_t i : straying)
        for (std::size_t k = i > 0 ? i - 1 : i; k <= i + 1 && k + 1 < samples.size(); ++k)
          closer_.push_back(0.5 * (samples[k].t + samples[k + 1].t));
      if (samples.size() + 3 * straying.size() > std::size_t(kMostSamples)) return std::nullopt;
    }
    return std::nullopt;
  }

  // Whether the 2D point lies past a pole's line: there the surface folds back on itself, so a
  // curve that strays across it stays close in space but bounds a region of the wrong sign.
  bool beyondAPole(const Vec3& uv) const {
    for (const Pole& pole : poles_) {
      const double t = pole.acrossU ? uv.x : uv.y;
      const double slack = 1e-9 * (pole.acrossU ? range_.u : range_.v).interval.length();
      if (pole.inward * (t - pole.at) < -slack) return true;
    }
    return false;
  }

  // Whether a pole lies within a few of the step's lengths of the step between the samples.
  bool besidePole(const Sample& a, const Sample& b) const {
    constexpr double kSteps = 4;
    const double step = distance(a.point, b.point);
    const Vec3 middle = curve_.point(0.5 * (a.t + b.t));
    for (const Pole& pole : poles_) {
      const double near =
          std::min({distance(pole.point, a.point), distance(pole.point, b.point), distance(pole.point, middle)});
      if (near <= kSteps * step) return true;
    }
    return false;
  }

  const Pole* poleAt(const Vec3& p) const {
    for (const Pole& pole : poles_)
      if (distance(pole.point, p) <= tolerance_) return &pole;
    return nullptr;
  }

  // The surface point nearest to p, found near the previous one when there is one, so that the
  // parameters follow the curve rather than jump between equally near points.
  // The search from the previous point settles nearly every sample; the global search, which samples the
  // whole surface, is needed only where the curve leaves that point's neighbourhood.
  std::optional<UV> invert(const Vec3& p, const Sample* previous) const {
    const bool followOn = previous && !previous->atPole;
    const SurfacePoint local = followOn ? surface_.polish(p, previous->uv, widened()) : SurfacePoint{};
    if (followOn && local.distance <= tolerance_) return local.uv;
    SurfacePoint best = surface_.nearest(p);
    if (followOn && local.distance <= best.distance + 0.1 * tolerance_) best = local;
    if (best.distance > tolerance_) return std::nullopt;
    return best.uv;
  }

  // The range, without limits along periodic directions, so that unwrapped values stay.
  Span widened() const {
    Span s = range_.span();
    if (range_.u.periodic) s.u = {s.u.low - 10 * s.u.length(), s.u.high + 10 * s.u.length()};
    if (range_.v.periodic) s.v = {s.v.low - 10 * s.v.length(), s.v.high + 10 * s.v.length()};
    return s;
  }

  // The parameters of the samples: evenly spread, and exactly where the curve meets a pole.
  std::vector<double> parameters(int n) const {
    std::vector<double> ts;
    for (int i = 0; i <= n; ++i) ts.push_back(interval_.at(double(i) / n));
    ts.insert(ts.end(), closer_.begin(), closer_.end());
    for (const Pole& pole : poles_) {
      const CurvePoint hit = curve_.nearestWithin(pole.point, interval_);
      if (hit.distance <= tolerance_) ts.push_back(hit.t);
    }
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end(), [&](double a, double b) { return b - a <= 1e-12 * interval_.length(); }),
             ts.end());
    return ts;
  }

  bool sample(int n, std::vector<Sample>& out) const {
    for (double t : parameters(n)) {
      Sample s{t, {}, {}};
      s.point = curve_.point(s.t);
      const Sample* previous = out.empty() ? nullptr : &out.back();
      const auto uv = invert(s.point, previous);
      if (!uv) return false;
      s.uv = *uv;
      if (previous) {
        s.uv.u = range_.u.nearestCopy(s.uv.u, previous->uv.u);
        s.uv.v = range_.v.nearestCopy(s.uv.v, previous->uv.v);
      }
      s.atPole = poleAt(s.point) != nullptr;
      out.push_back(s);
    }
    return true;
  }

  // A pole sample takes the undefined parameter from its neighbour within the piece.
  static void settlePole(std::vector<Sample>& piece, bool atStart, const std::vector<Pole>& poles) {
    if (piece.size() < 2) return;
    Sample& pole = atStart ? piece.front() : piece.back();
    const Sample& neighbour = atStart ? piece[1] : piece[piece.size() - 2];
    for (const Pole& p : poles) {
      if (distance(p.point, pole.point) > 1e-300 + distance(pole.point, neighbour.point)) continue;
      if (p.acrossU)
        pole.uv.v = neighbour.uv.v;
      else
        pole.uv.u = neighbour.uv.u;
      return;
    }
  }

  // The pieces fitted, or none, with the steps (by their first sample) where a fit strayed beyond
  // the tolerance; none when a piece could not be fitted at all.
  std::optional<std::vector<ProjectedPiece>> fitPieces(const std::vector<Sample>& samples,
                                                       std::vector<std::size_t>& straying) const {
    // Cut at interior pole samples: each belongs to both the piece it ends and the one it starts.
    std::vector<std::vector<Sample>> pieces{{}};
    std::vector<std::size_t> starts{0};
    for (size_t i = 0; i < samples.size(); ++i) {
      pieces.back().push_back(samples[i]);
      if (samples[i].atPole && i > 0 && i + 1 < samples.size()) pieces.push_back({samples[i]}), starts.push_back(i);
    }
    std::vector<ProjectedPiece> out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      std::vector<Sample>& piece = pieces[k];
      if (piece.size() < 2) continue;
      if (piece.front().atPole) settlePole(piece, true, poles_);
      if (piece.back().atPole) settlePole(piece, false, poles_);
      std::vector<std::size_t> strays;
      auto fitted = fit(piece, strays);
      if (!fitted) {
        if (strays.empty()) straying.clear();
        for (std::size_t i : strays) straying.push_back(starts[k] + i);
        return std::nullopt;
      }
      out.push_back(*fitted);
    }
    if (out.empty()) return std::nullopt;
    return out;
  }

  // A 2D B-spline through the samples at their parameters, checked in space between them; the
  // steps where it strays beyond the tolerance are given.
  std::optional<ProjectedPiece> fit(const std::vector<Sample>& piece, std::vector<std::size_t>& straying) const {
    const int n = int(piece.size());
    Handle(Geom2d_BSplineCurve) c;
    try {
      Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, n);
      Handle(TColStd_HArray1OfReal) params = new TColStd_HArray1OfReal(1, n);
      for (int i = 0; i < n; ++i) {
        points->SetValue(i + 1, gp_Pnt2d(piece[i].uv.u, piece[i].uv.v));
        params->SetValue(i + 1, piece[i].t);
      }
      Geom2dAPI_Interpolate interpolate(points, params, false, 1e-12);
      interpolate.Perform();
      if (!interpolate.IsDone()) return std::nullopt;
      c = interpolate.Curve();
    } catch (const Standard_Failure&) {
      return std::nullopt;
    }
    BSplineCurveRecord r;
    r.degree = c->Degree();
    r.coordinates = 2;
    for (int i = 1; i <= c->NbPoles(); ++i) r.vertices.insert(r.vertices.end(), {c->Pole(i).X(), c->Pole(i).Y()});
    for (int i = 1; i <= c->NbKnots(); ++i) {
      r.knots.push_back(c->Knot(i));
      r.multiplicities.push_back(c->Multiplicity(i));
    }
    r.knots.front() = piece.front().t;
    r.knots.back() = piece.back().t;
    auto curve2d = BSplineCurve::make(r).curve;
    if (!curve2d) return std::nullopt;
    for (int i = 0; i + 1 < n; ++i) {
      for (double f : {0.25, 0.5, 0.75}) {
        const double t = piece[i].t + f * (piece[i + 1].t - piece[i].t);
        const Vec3 uv = curve2d->point(t);
        if (beyondAPole(uv) || distance(surface_.point(uv.x, uv.y), curve_.point(t)) > tolerance_) {
          straying.push_back(std::size_t(i));
          break;
        }
      }
    }
    if (!straying.empty()) return std::nullopt;
    return ProjectedPiece{curve2d, {piece.front().t, piece.back().t}};
  }

  const Curve& curve_;
  Interval interval_;
  const Surface& surface_;
  double tolerance_;
  SurfaceRange range_;
  std::vector<Pole> poles_;
  std::vector<double> closer_;  // parameters sampled besides the even ones, beside poles
};

}  // namespace

std::optional<std::vector<ProjectedPiece>> projectCurve(const Curve& curve, const Interval& interval,
                                                        const Surface& surface, double tolerance) {
  if (!(interval.high > interval.low) || !(tolerance > 0)) return std::nullopt;
  return Projector(curve, interval, surface, tolerance).run();
}

}  // namespace kernel
