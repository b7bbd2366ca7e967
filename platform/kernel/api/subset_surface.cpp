// A face's trimmed surface: the surface and, per stretch of each loop, a new surface-parameter
// curve, all taken from the face's traced boundary. The face itself is left as it was.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "algorithms/face_queries.h"
#include "api/boundaries.h"
#include "api/call.h"
#include "api/geometry_entities.h"
#include "api/output.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "jmil/trim.h"
#include "store/geometry.h"

using namespace kernel;

namespace {

bool isOuterType(ZORQMILLoopTypeEnm t) {
  return t == ZORQMIL_LOOP_OUTER || t == ZORQMIL_LOOP_WINDING || t == ZORQMIL_LOOP_LIKELY_OUTER ||
         t == ZORQMIL_LOOP_OUTER_SINGULAR;
}

template <class T>
T* copyOut(const std::vector<T>& items) {
  if (items.empty()) return nullptr;
  T* out = static_cast<T*>(allocate(items.size() * sizeof(T)));
  std::memcpy(out, items.data(), items.size() * sizeof(T));
  return out;
}

// A 2D B-spline of the piece over its own interval, moved by the piece's periods, running the
// way asked: with the loop, or against it.
struct Curve2d {
  CurveRef curve;
  Interval interval;
};

std::shared_ptr<const BSplineCurve> segment2d(const UV& from, const UV& to, double vScale) {
  BSplineCurveRecord r;
  r.degree = 1;
  r.coordinates = 2;
  r.vertices = {from.u, from.v * vScale, to.u, to.v * vScale};
  r.knots = {0, 1};
  r.multiplicities = {2, 2};
  return BSplineCurve::make(r).curve;
}

// vScale stretches v, as the output surface's v was stretched (see evenSpeeds).
Curve2d curveOfPiece(const BoundaryPiece& p, bool withLoop, double vScale) {
  if (!p.curve) {
    return {withLoop ? segment2d(p.from, p.to, vScale) : segment2d(p.to, p.from, vScale), {0, 1}};
  }
  std::shared_ptr<const BSplineCurve> b = std::dynamic_pointer_cast<const BSplineCurve>(p.curve);
  if (!b) b = p.curve->toBSpline(p.interval, 1e-9).curve;
  if (!b) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
  // A closed-form image (a line or circle in z = 0) converts with three coordinates; the output is 2D.
  BSplineCurveRecord r = b->record();
  const int dim = r.vertexDimension();
  std::vector<double> vertices;
  for (std::size_t i = 0; i + dim - 1 < r.vertices.size(); i += dim) {
    const double w = r.rational ? r.vertices[i + dim - 1] : 1.0;
    vertices.push_back(r.vertices[i] + p.shift.u * w);
    vertices.push_back((r.vertices[i + 1] + p.shift.v * w) * vScale);
    if (r.rational) vertices.push_back(w);
  }
  r.coordinates = 2;
  r.vertices = std::move(vertices);
  CurveRef moved = BSplineCurve::make(r).curve;
  if (!moved) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
  if (p.forward == withLoop) return {moved, p.interval};
  return {moved->reversed(), {-p.interval.high, -p.interval.low}};
}

// The part of a piece between fractions s0 and s1 of the way along it.
BoundaryPiece part(const BoundaryPiece& p, double s0, double s1) {
  BoundaryPiece q = p;
  if (p.curve) {
    const double t0 = p.forward ? p.interval.at(s0) : p.interval.at(1 - s1);
    const double t1 = p.forward ? p.interval.at(s1) : p.interval.at(1 - s0);
    q.interval = {t0, t1};
  }
  q.from = p.at(s0);
  q.to = p.at(s1);
  if (!p.curve) q.interval = {0, 1};
  return q;
}

BoundaryPiece seam(const UV& from, const UV& to) {
  BoundaryPiece p;
  p.kind = BoundaryPiece::Kind::Pole;
  p.from = from;
  p.to = to;
  return p;
}

bool windsOnly(const LoopBoundary& l, int d) { return !l.closedAtPole && l.turns[d] != 0 && l.turns[1 - d] == 0; }

// Two loops winding opposite ways round one period (the rims of a cylinder's band) become one
// loop closed in (u, v): the first, up the seam to the second, round it, and down the seam.
// The second is cut where it crosses the first's start, so both seam runs lie on one line.
std::optional<std::vector<BoundaryPiece>> joinAcrossSeam(const LoopBoundary& a, const LoopBoundary& b, int d,
                                                         double period) {
  const double line = along(a.pieces.front().from, d);
  // Where b crosses the line (any copy of it): the piece and the fraction along it.
  for (std::size_t j = 0; j < b.pieces.size(); ++j) {
    const BoundaryPiece& p = b.pieces[j];
    constexpr int kSteps = 64;
    for (int k = 0; k < kSteps; ++k) {
      double s0 = double(k) / kSteps, s1 = double(k + 1) / kSteps;
      const double x0 = along(p.at(s0), d), x1 = along(p.at(s1), d);
      const double c = line + std::ceil((std::min(x0, x1) - line) / period) * period;  // a copy of the line
      if (!(c >= std::min(x0, x1) && c <= std::max(x0, x1)) || x0 == x1) continue;
      for (int it = 0; it < 100; ++it) {
        const double m = 0.5 * (s0 + s1), xm = along(p.at(m), d);
        if ((xm - c) * (x0 - c) > 0)
          s0 = m;
        else
          s1 = m;
      }
      const double cut = 0.5 * (s0 + s1);
      // b from the cut to its end, then from its start to the cut, moved on by its advance. A cut at
      // an end of the piece leaves no part on that side.
      constexpr double kNoPart = 1e-9;
      std::vector<BoundaryPiece> round;
      if (cut < 1 - kNoPart) round.push_back(part(p, cut, 1));
      for (std::size_t i = j + 1; i < b.pieces.size(); ++i) round.push_back(b.pieces[i]);
      const std::size_t moved = round.size();
      UV advance;
      along(advance, d) = b.turns[d] * period;
      for (std::size_t i = 0; i < j; ++i) round.push_back(b.pieces[i]);
      if (cut > kNoPart) round.push_back(part(p, 0, cut));
      for (std::size_t i = moved; i < round.size(); ++i) {
        round[i].shift = {round[i].shift.u + advance.u, round[i].shift.v + advance.v};
        round[i].from = {round[i].from.u + advance.u, round[i].from.v + advance.v};
        round[i].to = {round[i].to.u + advance.u, round[i].to.v + advance.v};
      }
      // Moved as a whole so that it starts on the copy of the line where a ends.
      const UV aEnd = a.pieces.back().to;
      UV move;
      const double startAt = along(round.front().from, d);
      along(move, d) = along(aEnd, d) - startAt;
      along(move, d) = std::round(along(move, d) / period) * period;
      std::vector<BoundaryPiece> out(a.pieces.begin(), a.pieces.end());
      for (BoundaryPiece& q : round) {
        q.shift = {q.shift.u + move.u, q.shift.v + move.v};
        q.from = {q.from.u + move.u, q.from.v + move.v};
        q.to = {q.to.u + move.u, q.to.v + move.v};
      }
      out.push_back(seam(aEnd, round.front().from));
      out.insert(out.end(), round.begin(), round.end());
      out.push_back(seam(round.back().to, a.pieces.front().from));
      return out;
    }
  }
  return std::nullopt;
}

// A B-spline made from an analytic surface keeps its parameters, whose speeds may lie a thousand times
// apart (radians round a millimetre cylinder, metres along it). Readers that choose between the edges
// meeting at a vertex by their directions in (u, v) then take the wrong one, so v is stretched by the
// power of two (exact in floating point) that brings the mean speed along v nearest that along u.
double evenSpeeds(const Surface& s, const Span& span) {
  constexpr int kSamples = 5;
  double alongU = 0, alongV = 0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j) {
      const auto d = s.derivatives(span.u.at((i + 0.5) / kSamples), span.v.at((j + 0.5) / kSamples), 1, 1);
      alongU += norm(d[1]);
      alongV += norm(d[2]);
    }
  if (!(alongU > 0) || !(alongV > 0) || !std::isfinite(alongU) || !std::isfinite(alongV)) return 1;
  return std::exp2(std::round(std::log2(alongV / alongU)));
}

std::shared_ptr<const BSplineSurface> stretchedV(const BSplineSurface& surface, double vScale) {
  BSplineSurfaceRecord r = surface.record();
  for (double& k : r.vKnots) k *= vScale;
  return BSplineSurface::make(r).surface;
}

struct Entry {
  int pcurve = 0, curve = 0, coedge = 0, loop = 0;
  Interval pcurveInterval, curveInterval;
};

class SubsetMaker {
 public:
  SubsetMaker(Session& s, const FaceBoundary& b, int surface, const SurfaceRef& geometry, double vScale)
      : s_(s), b_(b), surface_(surface), geometry_(geometry), vScale_(vScale) {}

  std::vector<Entry> make(bool closeAtSeams) {
    std::vector<const LoopBoundary*> loops;
    for (const LoopBoundary& l : b_.loops)
      if (!l.isolated) loops.push_back(&l);
    std::stable_partition(loops.begin(), loops.end(),
                          [&](const LoopBoundary* l) { return isOuterType(loopType(b_, *l)); });
    int number = 0;
    if (closeAtSeams && b_.loopless()) addSpanBoundary(++number);
    if (closeAtSeams) joinWindingPairs(loops, number);
    for (const LoopBoundary* l : loops) addLoop(l->pieces, ++number);
    return entries_;
  }

 private:
  // Entries run about the output surface's normal: against the loop when the face is turned
  // against its surface.
  // A loopless face of a bounded surface (a whole sphere or torus) is trimmed by its span's
  // sides: seams and poles, none of them a coedge.
  void addSpanBoundary(int number) {
    const SurfaceRange& r = b_.range;
    auto unbounded = [](const ParamRange& p) {
      return p.lowKind == ZORQMIL_LIMIT_UNBOUNDED || p.highKind == ZORQMIL_LIMIT_UNBOUNDED;
    };
    if (unbounded(r.u) || unbounded(r.v)) return;
    const Span sp = r.span();
    const UV corners[4] = {{sp.u.low, sp.v.low}, {sp.u.high, sp.v.low}, {sp.u.high, sp.v.high}, {sp.u.low, sp.v.high}};
    std::vector<BoundaryPiece> sides;
    for (int k = 0; k < 4; ++k) sides.push_back(seam(corners[k], corners[(k + 1) % 4]));
    if (!b_.sense) {
      std::reverse(sides.begin(), sides.end());
      for (BoundaryPiece& p : sides) std::swap(p.from, p.to);
    }
    addLoop(sides, number);
  }

  void joinWindingPairs(std::vector<const LoopBoundary*>& loops, int& number) {
    for (int d = 0; d < 2; ++d) {
      const ParamRange& r = along(b_.range, d);
      if (!r.periodic) continue;
      for (;;) {
        auto up = std::find_if(loops.begin(), loops.end(), [&](auto l) { return windsOnly(*l, d) && l->turns[d] > 0; });
        auto down =
            std::find_if(loops.begin(), loops.end(), [&](auto l) { return windsOnly(*l, d) && l->turns[d] < 0; });
        if (up == loops.end() || down == loops.end()) break;
        std::optional<std::vector<BoundaryPiece>> joined = joinAcrossSeam(**up, **down, d, r.period());
        if (!joined) break;
        addLoop(*joined, ++number);
        const LoopBoundary *a = *up, *b = *down;
        loops.erase(std::remove_if(loops.begin(), loops.end(), [&](auto l) { return l == a || l == b; }), loops.end());
      }
    }
  }

  void addLoop(const std::vector<BoundaryPiece>& loop, int number) {
    const bool withLoop = b_.sense;
    std::vector<const BoundaryPiece*> pieces;
    for (const BoundaryPiece& p : loop) pieces.push_back(&p);
    if (!withLoop) std::reverse(pieces.begin(), pieces.end());
    for (const BoundaryPiece* p : pieces) add(*p, withLoop, number);
  }

  void add(const BoundaryPiece& p, bool withLoop, int loop) {
    const Curve2d c = curveOfPiece(p, withLoop, vScale_);
    auto sp = SurfaceParameterCurve::make(geometry_, c.curve);
    if (!sp) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
    Entry e;
    e.loop = loop;
    // Built on its 2D curve and the surface, in the order ZORQMILPCurveGetData answers them.
    const int curve2d = createCurveEntity(s_.store, c.curve);
    e.pcurve = take(createCurve(s_.store, ZORQMIL_CLASS_SP_CURVE, sp, {curve2d, surface_}));
    e.pcurveInterval = c.interval;
    e.coedge = p.coedge;
    e.curve = e.pcurve;
    e.curveInterval = c.interval;
    if (p.coedge) {
      Edge edge = Coedge(s_.store, p.coedge).edge();
      if (edge.curve()) {
        e.curve = edge.curve();
        const bool projected = !Coedge(s_.store, p.coedge).pcurve();
        e.curveInterval = projected ? p.interval : Interval{edge.low(), edge.high()};
      }
    }
    entries_.push_back(e);
  }

  Session& s_;
  const FaceBoundary& b_;
  int surface_;
  SurfaceRef geometry_;
  double vScale_;
  std::vector<Entry> entries_;
};

}  // namespace

ZORQMILResult ZORQMILFaceSubsetSurface(ZORQMILTag face, const ZORQMILOutputTrimmedSurfaceOpt* options,
                                       ZORQMILTag* surface, bool* sense, ZORQMILSurfaceTrimDataDef* trimData,
                                       ZORQMILTag** curves, ZORQMILDomain** intervals, ZORQMILTag** coedges) {
  return change("ZORQMILFaceSubsetSurface", [&](Session& s) {
    needPointer(surface), needPointer(trimData);
    const ZORQMILOutputTrimmedSurfaceOpt defaults;
    const ZORQMILOutputTrimmedSurfaceOpt& o = options ? *options : defaults;
    Face f = need<Face>(s.store, face);
    const FaceBoundaryRef b = needBoundary(s, f);
    int surfaceTag = f.surface();
    SurfaceRef geometry = b->surface;
    double vScale = 1;
    if (o.keepSurfaceKind != 1 && geometry->classCode() != ZORQMIL_CLASS_BSURFACE) {
      if (o.exactOnly) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
      BSplineSurfaceFit fit = geometry->toBSpline(b->span, o.surfaceTolerance);
      if (!fit.surface) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
      vScale = evenSpeeds(*fit.surface, b->span);
      geometry = vScale == 1 ? fit.surface : stretchedV(*fit.surface, vScale);
      if (!geometry) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
      surfaceTag = take(createSurface(s.store, ZORQMIL_CLASS_BSURFACE, geometry));
    }
    const std::vector<Entry> entries = SubsetMaker(s, *b, surfaceTag, geometry, vScale).make(o.closeAtSeams);
    std::vector<int> pcurves, loops, regions, curveTags, coedgeTags;
    std::vector<ZORQMILDomain> pcurveIntervals, curveIntervals;
    for (const Entry& e : entries) {
      pcurves.push_back(e.pcurve);
      pcurveIntervals.push_back({e.pcurveInterval.low, e.pcurveInterval.high});
      loops.push_back(e.loop);
      regions.push_back(1);
      curveTags.push_back(e.curve);
      curveIntervals.push_back({e.curveInterval.low, e.curveInterval.high});
      coedgeTags.push_back(e.coedge);
    }
    ZORQMILSurfaceTrimDataDef out;
    out.count = int(entries.size());
    out.pcurves = copyOut(pcurves);
    out.intervals = copyOut(pcurveIntervals);
    out.loops = copyOut(loops);
    out.regions = copyOut(regions);
    if (curves) *curves = o.fillCurves ? copyOut(curveTags) : nullptr;
    if (intervals) *intervals = o.fillCurves ? copyOut(curveIntervals) : nullptr;
    if (coedges) *coedges = o.fillCoedges ? copyOut(coedgeTags) : nullptr;
    *trimData = out;
    *surface = surfaceTag;
    writeOut(sense, f.sense());
  });
}
