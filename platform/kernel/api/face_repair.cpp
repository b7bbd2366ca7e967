// Face repair: splitting at tangent breaks, removing surface self-intersections, the track of
// what changed; and the body-wide split at tangent breaks.
#include <algorithm>
#include <vector>

#include "algorithms/face_boundary.h"
#include "algorithms/repair/tangent_breaks.h"
#include "api/call.h"
#include "api/output.h"
#include "api/track.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/check.h"
#include "jmil/edit.h"
#include "jmil/repair.h"
#include "store/geometry.h"
#include "topology/editor.h"

using namespace kernel;

namespace {

constexpr GeometryCheckOptions kSelfIntersectionOnly{1, 2, false};

bool crossesItself(const std::vector<GeometryFault>& faults) {
  for (const GeometryFault& f : faults)
    if (f.code == ZORQMIL_FAULT_GEOMETRY_SELF_X) return true;
  return false;
}
bool selfIntersects(const Surface& surface) { return crossesItself(checkSurface(surface, kSelfIntersectionOnly)); }
bool selfIntersects(const Curve& curve) { return crossesItself(checkCurve(curve, kSelfIntersectionOnly)); }

// The face's edges whose curves cross themselves beyond the edges are cut down to them, exactly;
// those that cross themselves within an edge stay as they are.
void cutEdgeCurves(Session& s, Face face, std::vector<TrackedChange>& track) {
  std::vector<Edge> edges = face.edges();
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (Edge e : edges) {
    CurveRef curve = curveOf(s.store, e.curve());
    if (!curve || !selfIntersects(*curve)) continue;
    const BSplineCurveFit cut = curve->toBSpline({e.low(), e.high()}, 0.0);
    if (!cut.curve || !cut.exact || selfIntersects(*cut.curve)) continue;
    const int replacement = take(createCurve(s.store, ZORQMIL_CLASS_BCURVE, cut.curve));
    check(TopologyEditor(s.store).attachCurve(e, replacement, e.low(), e.high(), e.sense()));
    track.push_back({e.tag(), e.tag(), ZORQMIL_TRACK_CHANGED});
  }
}

// A surface that crosses itself outside the face is cut down to the face's span, exactly, so that
// the face's parameters and parameter curves stay as they were; one that crosses itself inside
// the face cannot be mended here.
void removeSelfIntersection(Session& s, Face face, std::vector<TrackedChange>& track) {
  SurfaceRef surface = surfaceOf(s.store, face.surface());
  if (!surface || !selfIntersects(*surface)) return;
  Result<FaceBoundaryRef> traced = traceFaceBoundary(s.store, face);
  if (!traced) refuse(ZORQMIL_ERR_SURFACE_SELF_X);
  const BSplineSurfaceFit cut = surface->toBSpline(traced.value->span, 0.0);
  if (!cut.surface || !cut.exact || selfIntersects(*cut.surface)) refuse(ZORQMIL_ERR_SURFACE_SELF_X);
  const int replacement = take(createSurface(s.store, ZORQMIL_CLASS_BSURFACE, cut.surface));
  check(TopologyEditor(s.store).attachSurface(face, replacement, face.sense()));
  track.push_back({face.tag(), face.tag(), ZORQMIL_TRACK_CHANGED});
  cutEdgeCurves(s, face, track);
}

void splitAtTangentBreaks(Session& s, Face face, std::vector<TrackedChange>& track) {
  TangentBreakSplitter splitter(s.store);
  check(splitter.splitFace(face));
  for (const SplitPiece& p : splitter.pieces()) track.push_back({p.original, p.product, ZORQMIL_TRACK_SPLIT});
}

void needFaces(const Store& store, int count, const ZORQMILTag* faces) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count > 0) needPointer(faces);
  for (int i = 0; i < count; ++i) need<Face>(store, faces[i]);
}

}  // namespace

ZORQMILResult ZORQMILFaceRepair(ZORQMILTag face, const ZORQMILFaceRepairOpt* options, ZORQMILTplgyTrack* track) {
  return change("ZORQMILFaceRepair", [&](Session& s) {
    Face f = need<Face>(s.store, face);
    const ZORQMILFaceRepairOpt defaults;
    const ZORQMILFaceRepairOpt& o = options ? *options : defaults;
    std::vector<TrackedChange> entries;
    if (o.removeSelfIntersections) removeSelfIntersection(s, f, entries);
    if (o.splitAtTangentBreaks) splitAtTangentBreaks(s, f, entries);
    handOutTrack(entries, track);
  });
}

ZORQMILResult ZORQMILBodySplitAtG1Discontinuity(ZORQMILTag body, int* count, ZORQMILTag** entities) {
  return change("ZORQMILBodySplitAtG1Discontinuity", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    TangentBreakSplitter splitter(s.store);
    const std::vector<Edge> edges(b.edges().begin(), b.edges().end());
    for (Edge e : edges) check(splitter.splitEdge(e));
    const std::vector<Face> faces(b.faces().begin(), b.faces().end());
    for (Face f : faces) check(splitter.splitFace(f));
    std::vector<int> made;
    for (const SplitPiece& p : splitter.pieces()) made.push_back(p.product);
    if (count) handOut(made, count, entities);
  });
}

// Every surface class is answered exactly (projection, containment and measures work on the
// geometry itself), so no face needs an approximation: the calls check their faces and do nothing.
ZORQMILResult ZORQMILFaceSetApprox(int count, const ZORQMILTag* faces) {
  return query("ZORQMILFaceSetApprox", [&](Session& s) { needFaces(s.store, count, faces); });
}

ZORQMILResult ZORQMILFaceUnsetApprox(int count, const ZORQMILTag* faces) {
  return query("ZORQMILFaceUnsetApprox", [&](Session& s) { needFaces(s.store, count, faces); });
}
