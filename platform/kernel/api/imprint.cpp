// Imprinting curves and points on faces, cutting faces along iso-lines, and the clean-up that
// undoes needless cuts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "algorithms/imprint/curve_on_face.h"
#include "algorithms/imprint/face_imprint.h"
#include "algorithms/imprint/redundant.h"
#include "api/boundaries.h"
#include "api/call.h"
#include "api/geometry_entities.h"
#include "api/output.h"
#include "jmil/edit.h"
#include "store/geometry.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

Face needFaceWithSurface(const Store& store, ZORQMILTag face) {
  Face f = need<Face>(store, face);
  if (!f.surface()) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return f;
}

Interval needInterval(const ZORQMILDomain* given, const Curve& curve) {
  const Interval i = intervalOr(given, curve);
  if (!(i.low < i.high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return i;
}

void handOutImprint(const Imprinted& made, int* nEdges, ZORQMILTag** edges, int* nFaces, ZORQMILTag** faces) {
  if (nEdges) handOut(made.edges, nEdges, edges);
  if (nFaces) handOut(made.faces, nFaces, faces);
}

// How far, at most, the stretch of the face's span between the iso-lines at a and b reaches in
// space, sampled across the span: what a piece cut off there could be thick.
double reachBetween(const FaceBoundary& b, double a, double c, int d) {
  const Interval& across = along(b.span, 1 - d);
  constexpr int kSamples = 8;
  double most = 0;
  for (int i = 0; i <= kSamples; ++i) {
    UV p, q;
    along(p, d) = a, along(q, d) = c;
    along(p, 1 - d) = along(q, 1 - d) = across.at(double(i) / kSamples);
    most = std::max(most, distance(b.surface->point(p.u, p.v), b.surface->point(q.u, q.v)));
  }
  return most;
}

// The parameter moved by whole periods into the face's range in that direction; refused when
// the iso-line there misses the face or only runs along its end. A piece no thicker than the
// sliver tolerance anywhere stays with its neighbour when the options merge slivers: nothing is
// cut (ZORQMIL_ERR_NOTHING_DONE).
double cutParameter(const FaceBoundary& b, double parameter, int d, const ZORQMILFaceSplitAtParamOpt& o) {
  const ParamRange& r = along(b.range, d);
  const Interval& over = along(b.span, d);
  const double reach = 1e-9 * (1 + over.length());
  if (r.periodic) parameter = r.nearestCopy(parameter, over.mid());
  const bool fullPeriod = r.periodic && over.length() >= r.period() - reach;
  if (fullPeriod) return parameter;
  if (!(parameter > over.low + reach && parameter < over.high - reach)) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (byteIsOne(o.mergeSlivers)) {
    if (!std::isfinite(o.tolerance) || o.tolerance < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    const double sliver = std::max(o.tolerance, 0.0);
    if (reachBetween(b, over.low, parameter, d) <= sliver || reachBetween(b, parameter, over.high, d) <= sliver)
      refuse(ZORQMIL_ERR_NOTHING_DONE);
  }
  return parameter;
}

// Where the iso-line at `at` crosses the face's span, in the iso curve's own parameters (a
// sphere's meridian is half of a great circle): from the span's one end across to the other,
// once round when the span closes.
Interval isoInterval(const FaceBoundary& b, const Curve& iso, double at, int d) {
  const Interval& across = along(b.span, 1 - d);
  const auto onSurface = [&](double t) {
    UV p;
    along(p, d) = at;
    along(p, 1 - d) = t;
    return b.surface->point(p.u, p.v);
  };
  Interval over{iso.nearest(onSurface(across.low)).t, iso.nearest(onSurface(across.high)).t};
  const ParamRange r = iso.range();
  if (r.periodic) {
    const double P = r.period();
    over.high = over.low + (over.high - over.low - std::floor((over.high - over.low) / P) * P);
    if (over.high - over.low < 1e-9 * P) over.high += P;
  }
  if (!(over.low < over.high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return over;
}

}  // namespace

ZORQMILResult ZORQMILFaceIntersectCurve(ZORQMILTag face, ZORQMILTag curve, const ZORQMILDomain* interval, int* count,
                                        ZORQMILVector** points, double** parameters, ZORQMILUVPoint** uvs,
                                        ZORQMILFaceIntrsctTypeEnm** types) {
  return query("ZORQMILFaceIntersectCurve", [&](Session& s) {
    needPointer(count);
    const Face f = needFaceWithSurface(s.store, face);
    const CurveRef c = needCurve(s.store, curve);
    const Interval over = needInterval(interval, *c);
    const FaceBoundaryRef b = needBoundary(s, f);
    const CurveOnFace clip = clipCurveToFace(*b, *c, over, edgeContacts(s.store, f, *c, over));
    std::vector<ZORQMILVector> at;
    std::vector<double> ts;
    std::vector<ZORQMILUVPoint> uv;
    std::vector<ZORQMILFaceIntrsctTypeEnm> kinds;
    for (const CurveHit& h : clip.hits) {
      at.push_back(toVector(h.point));
      ts.push_back(h.t);
      uv.push_back({h.uv.u, h.uv.v});
      kinds.push_back(h.kind);
    }
    int n = 0;
    handOut(at, &n, points);
    handOut(ts, &n, parameters);
    handOut(uv, &n, uvs);
    handOut(kinds, &n, types);
    *count = n;
  });
}

ZORQMILResult ZORQMILFaceImprintCurve(ZORQMILTag face, ZORQMILTag curve, const ZORQMILDomain* interval, int* nEdges,
                                      ZORQMILTag** edges, int* nFaces, ZORQMILTag** faces) {
  return change("ZORQMILFaceImprintCurve", [&](Session& s) {
    const Face f = needFaceWithSurface(s.store, face);
    const Interval over = needInterval(interval, *needCurve(s.store, curve));
    handOutImprint(take(imprintCurve(s.store, f, curve, over)), nEdges, edges, nFaces, faces);
  });
}

ZORQMILResult ZORQMILFaceSplitAtParam(ZORQMILTag face, double parameter, int direction,
                                      const ZORQMILFaceSplitAtParamOpt* options, int* nEdges, ZORQMILTag** edges,
                                      int* nFaces, ZORQMILTag** faces) {
  return change("ZORQMILFaceSplitAtParam", [&](Session& s) {
    const ZORQMILFaceSplitAtParamOpt o = options ? *options : ZORQMILFaceSplitAtParamOpt{};
    needPointer(nFaces);
    if (direction != ZORQMIL_SPLIT_CONSTANT_U && direction != ZORQMIL_SPLIT_CONSTANT_V) refuse(ZORQMIL_ERR_BAD_VALUE);
    const Face f = needFaceWithSurface(s.store, face);
    const FaceBoundaryRef b = needBoundary(s, f);
    const int d = direction == ZORQMIL_SPLIT_CONSTANT_U ? 0 : 1;
    const double at = cutParameter(*b, parameter, d, o);
    const CurveRef iso = d == 0 ? b->surface->isoU(at) : b->surface->isoV(at);
    if (!iso) refuse(ZORQMIL_ERR_SINGULAR);
    const Interval over = isoInterval(*b, *iso, at, d);
    const int curve = createCurveEntity(s.store, iso);
    handOutImprint(take(imprintCurve(s.store, f, curve, over)), nEdges, edges, nFaces, faces);
  });
}

ZORQMILResult ZORQMILFaceImprintPoint(ZORQMILTag face, ZORQMILTag point, ZORQMILTag* vertex) {
  return change("ZORQMILFaceImprintPoint", [&](Session& s) {
    const Face f = needFaceWithSurface(s.store, face);
    needPoint(s.store, point);
    writeOut(vertex, take(imprintPoint(s.store, f, point)).tag());
  });
}

ZORQMILResult ZORQMILBodyDeleteRubberFaces(ZORQMILTag body, int* count, ZORQMILTag** faces) {
  return change("ZORQMILBodyDeleteRubberFaces", [&](Session& s) {
    const Body b = need<Body>(s.store, body);
    std::vector<int> gone;
    for (Face f : b.faces().toVector())
      if (!f.surface()) gone.push_back(f.tag());
    for (int f : gone) check(openFace(s.store, Face(s.store, f)));
    if (!gone.empty()) pruneEmpty(s.store, b);
    if (count) handOut(gone, count, faces);
  });
}

ZORQMILResult ZORQMILDeleteRedundantTplgy(ZORQMILTag body) {
  return change("ZORQMILDeleteRedundantTplgy",
                [&](Session& s) { check(deleteRedundantTopology(s.store, need<Body>(s.store, body))); });
}
