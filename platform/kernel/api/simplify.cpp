// Geometry simplification: analytic forms in place of B-splines that are analytic within the
// precision, and non-rational B-splines in place of rational ones with equal weights.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "algorithms/face_boundary.h"
#include "algorithms/simplify/analytic_forms.h"
#include "algorithms/simplify/plain_weights.h"
#include "api/call.h"
#include "api/output.h"
#include "geometry/derived_curves.h"
#include "geometry/projection.h"
#include "jmil/edit.h"
#include "store/geometry.h"
#include "topology/editor.h"

using namespace kernel;

namespace {

// Projection tolerances tried for the parameter curves of tolerant edges.
constexpr double kProjectionLadder[] = {1e-9, 1e-8, 1e-7, 1e-6};

// A parameter curve re-made on the new surface for a coedge of a tolerant edge.
struct Reprojected {
  Coedge coedge;
  ProjectedPiece piece;
};

class Simplifier {
 public:
  explicit Simplifier(Session& s) : store_(s.store), edit_(s.store), tolerance_(s.store.settings.precision) {}

  void surfaces(Body body) {
    std::map<int, std::vector<Face>> bySurface;
    for (Face f : body.faces())
      if (store_.classOf(f.surface()) == ZORQMIL_CLASS_BSURFACE) bySurface[f.surface()].push_back(f);
    for (const auto& [tag, faces] : bySurface) simplifySurface(tag, faces);
  }

  // Edges of wires and of analytic faces only: an analytic curve on a B-spline face has to be
  // projected into it afresh, which costs far more than the spline's own iso-curve.
  void curves(Body body) {
    std::map<int, std::vector<Edge>> byCurve;
    for (Edge e : body.edges())
      if (store_.classOf(e.curve()) == ZORQMIL_CLASS_BCURVE && onAnalyticFaces(e)) byCurve[e.curve()].push_back(e);
    for (const auto& [tag, edges] : byCurve) simplifyCurve(tag, edges);
  }

  const std::vector<int>& replaced() const { return replaced_; }

 private:
  bool onAnalyticFaces(Edge e) const {
    for (Face f : e.faces()) {
      const ClassCode cls = store_.classOf(f.surface());
      if (cls < ZORQMIL_CLASS_PLANE || cls > ZORQMIL_CLASS_TORUS) return false;
    }
    return true;
  }

  // The whole surface when it is analytic, else each face over its own span (a face of a spline
  // cut at a tangent break may be analytic on its side), else the spline without equal weights.
  void simplifySurface(int tag, const std::vector<Face>& faces) {
    SurfaceRef old = surfaceOf(store_, tag);
    const Span whole = old->range().span();
    if (SurfaceRef analytic = analyticSurfaceFor(*old, whole, tolerance_)) {
      replace(faces, *old, analytic, whole);
      return;
    }
    bool any = false;
    for (Face f : faces) {
      Result<FaceBoundaryRef> traced = traceFaceBoundary(store_, f);
      if (!traced) continue;
      if (SurfaceRef analytic = analyticSurfaceFor(*old, traced.value->span, tolerance_))
        any |= replace({f}, *old, analytic, traced.value->span);
    }
    if (any) return;
    if (auto plain = withoutEqualWeights(static_cast<const BSplineSurface&>(*old))) {
      const int made = take(createSurface(store_, ZORQMIL_CLASS_BSURFACE, plain));
      for (Face f : faces) check(edit_.attachSurface(f, made, f.sense()));
      replaced_.push_back(made);
    }
  }

  // Puts the faces on the analytic surface, which matches the old one over the span; false when
  // a tolerant edge's curve cannot be projected onto it.
  bool replace(const std::vector<Face>& faces, const Surface& old, const SurfaceRef& analytic, const Span& span) {
    std::vector<Reprojected> pcurves;
    for (Face f : faces)
      if (!reprojectable(f, *analytic, pcurves)) return false;
    const int made = take(createSurface(store_, analytic->classCode(), analytic));
    // The new surface's normal may run the other way: the faces then turn with it.
    const UV at{span.u.at(0.5), span.v.at(0.5)};
    const UV there = analytic->nearest(old.point(at.u, at.v)).uv;
    const bool flipped = dot(old.normal(at.u, at.v), analytic->normal(there.u, there.v)) < 0;
    for (Face f : faces) {
      for (Loop l : f.loops())
        for (Coedge c : l.coedges())
          if (c.pcurve()) check(edit_.attachPCurve(c, 0));
      check(edit_.attachSurface(f, made, f.sense() != flipped));
    }
    for (const Reprojected& r : pcurves) {
      auto sp = SurfaceParameterCurve::make(analytic, r.piece.curve2d);
      const int curve = take(createCurve(store_, ZORQMIL_CLASS_SP_CURVE, sp));
      check(edit_.attachPCurve(r.coedge, curve, r.piece.interval.low, r.piece.interval.high, true));
    }
    replaced_.push_back(made);
    return true;
  }

  // The coedges of the face's tolerant edges, their curves projected on the new surface; false
  // when one does not project as one piece.
  bool reprojectable(Face f, const Surface& onto, std::vector<Reprojected>& out) const {
    for (Loop l : f.loops())
      for (Coedge c : l.coedges()) {
        if (c.edge().curve() || !c.pcurve()) continue;
        CurveRef own = curveOf(store_, c.pcurve());
        const CoedgeData& d = c.data();
        if (!d.pcurveSense) return false;  // kept simple: coedges running with their curves only
        const Interval over{std::min(d.pcurveLow, d.pcurveHigh), std::max(d.pcurveLow, d.pcurveHigh)};
        std::optional<std::vector<ProjectedPiece>> pieces;
        for (double t : kProjectionLadder)
          if ((pieces = projectCurve(*own, over, onto, t))) break;
        if (!pieces || pieces->size() != 1) return false;
        out.push_back({c, pieces->front()});
      }
    return true;
  }

  void simplifyCurve(int tag, const std::vector<Edge>& edges) {
    CurveRef old = curveOf(store_, tag);
    const ParamRange range = old->range();
    if (CurveRef analytic = analyticCurveFor(*old, range.interval, tolerance_)) {
      const int made = take(createCurve(store_, analytic->classCode(), analytic));
      for (Edge e : edges) reattach(e, *old, made, *analytic);
      replaced_.push_back(made);
      return;
    }
    if (auto plain = withoutEqualWeights(static_cast<const BSplineCurve&>(*old))) {
      const int made = take(createCurve(store_, ZORQMIL_CLASS_BCURVE, plain));
      for (Edge e : edges) check(edit_.attachCurve(e, made, e.low(), e.high(), e.sense()));
      replaced_.push_back(made);
    }
  }

  // The edge on the new curve over the same stretch of space, running the same way.
  void reattach(Edge e, const Curve& old, int made, const Curve& curve) {
    const Vec3 from = old.point(e.low()), to = old.point(e.high());
    const Vec3 tangent = old.derivatives(e.low(), 1)[1];
    double low = curve.nearest(from).t, high = curve.nearest(to).t;
    const bool same = dot(curve.derivatives(low, 1)[1], tangent) > 0;
    if (!same) std::swap(low, high);
    const ParamRange r = curve.range();
    if (r.periodic) {
      const double P = r.period();
      while (high <= low + 1e-12) high += P;
      // A closed edge goes once round.
      if (distance(from, to) <= tolerance_) high = low + P;
    }
    check(edit_.attachCurve(e, made, low, high, same == e.sense()));
  }

  Store& store_;
  TopologyEditor edit_;
  double tolerance_;
  std::vector<int> replaced_;
};

}  // namespace

ZORQMILResult ZORQMILBodySimplifyGeometry(ZORQMILTag body, bool /*local: nothing is merged across faces*/, int* count,
                                          ZORQMILTag** replaced) {
  return change("ZORQMILBodySimplifyGeometry", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    Simplifier simplifier(s);
    // Surfaces first: their faces are traced with the edges' own curves.
    simplifier.surfaces(b);
    simplifier.curves(b);
    std::vector<int> made = simplifier.replaced();
    if (count) handOut(made, count, replaced);
  });
}
