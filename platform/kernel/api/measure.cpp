// Boxes and mass properties of topology, from the faces' traced boundaries.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "algorithms/extent.h"
#include "algorithms/mass_properties.h"
#include "api/boundaries.h"
#include "api/call.h"
#include "jmil/measure.h"
#include "store/geometry.h"
#include "store/transform.h"

using namespace kernel;

namespace {

constexpr std::array<Vec3, 3> kAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A face whose boundary cannot be traced is refused with the code every face query gives for it.
ExtentFinder finderOf(Session& s) {
  return ExtentFinder(s.store, [&s](Face f) -> Result<FaceBoundaryRef> { return needBoundary(s, f); });
}

Vec3 applied(const Matrix4& m, const Vec3& p) {
  const Coords3 q = applyToPosition(m, {p.x, p.y, p.z});
  return {q[0], q[1], q[2]};
}

// The extent along d of a part placed by m: a body's along the direction pulled back through
// the placement's linear part, so that the box stays tight under rotation.
double placedExtent(Session& s, const ExtentFinder& finder, int part, const Matrix4& m, const Vec3& d) {
  if (s.store.classOf(part) == ZORQMIL_CLASS_ASSEMBLY) {
    double best = -INFINITY;
    for (int instance : s.store.get<AssemblyData>(part)->instances) {
      const InstanceData& i = *s.store.get<InstanceData>(instance);
      Matrix4 inner = TransformData{}.matrix;
      if (const TransformData* t = s.store.get<TransformData>(i.transform)) inner = t->matrix;
      best = std::max(best, placedExtent(s, finder, i.part, compose(m, inner), d));
    }
    return best;
  }
  const Vec3 origin = applied(m, {});
  const Vec3 pulled{dot(d, applied(m, kAxes[0]) - origin), dot(d, applied(m, kAxes[1]) - origin),
                    dot(d, applied(m, kAxes[2]) - origin)};
  const double length = norm(pulled);
  if (length == 0) return dot(d, origin);
  return take(finder.of(part, pulled / length)) * length + dot(d, origin);
}

ZORQMILBox boxOf(Session& s, int entity) {
  const ExtentFinder finder = finderOf(s);
  const Matrix4 identity = TransformData{}.matrix;
  std::array<double, 3> low{}, high{};
  for (int k = 0; k < 3; ++k) {
    high[k] = placedExtent(s, finder, entity, identity, kAxes[k]);
    low[k] = -placedExtent(s, finder, entity, identity, -kAxes[k]);
  }
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(low[k]) || !std::isfinite(high[k])) refuse(ZORQMIL_ERR_BAD_VALUE);
    if (std::max(std::abs(low[k]), std::abs(high[k])) > kSizeBox) refuse(ZORQMIL_ERR_TOO_LARGE);
  }
  return {low[0], low[1], low[2], high[0], high[1], high[2]};
}

// Mass properties as sums over faces; a solid's are its volume, a sheet's or face's its area.
struct MassTotals {
  FaceMoments moments;
  double periphery = 0;
  bool solid = false;
};

// The quadrature's relative error for an accuracy asked as a fraction (0.99, 0.995) or 0.
double quadratureTolerance(double accuracy) {
  const double asked = accuracy > 0 && accuracy < 1 ? (1 - accuracy) * 1e-6 : 1e-10;
  return std::clamp(asked, 1e-12, 1e-8);
}

double edgeLength(const Store& store, Edge e) {
  if (CurveRef c = curveOf(store, e.curve())) return std::abs(c->length({e.low(), e.high()}));
  for (Coedge c : e.coedges())
    if (CurveRef sp = curveOf(store, c.pcurve()))
      return std::abs(sp->length({c.data().pcurveLow, c.data().pcurveHigh}));
  return 0;
}

void addFace(Session& s, Face f, double tolerance, MassTotals& totals) {
  const FaceBoundaryRef b = needBoundary(s, f);
  // A loop whose ends do not meet bounds no area.
  for (const LoopBoundary& l : b->loops)
    if (l.broken) refuse(ZORQMIL_ERR_BAD_TOPOLOGY);
  Result<FaceMoments> m = faceMoments(*b, tolerance);
  if (!m) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
  totals.moments += m.value;
}

// Edges that bound the faces: used by exactly one coedge of them. A seam, met twice by its own
// face, and an edge between two of the faces do not count.
double peripheryOf(const Store& store, const std::vector<Face>& faces) {
  std::set<int> inFaces;
  for (Face f : faces) inFaces.insert(f.tag());
  double total = 0;
  std::set<int> seen;
  for (Face f : faces) {
    for (Edge e : f.edges()) {
      if (!seen.insert(e.tag()).second) continue;
      int uses = 0;
      for (Coedge c : e.coedges()) uses += inFaces.count(c.face().tag()) ? 1 : 0;
      if (uses == 1) total += edgeLength(store, e);
    }
  }
  return total;
}

// The inertia tensor about the centre, row by row, from the second moments about the origin.
void inertiaAboutCentre(double mass, const Vec3& moment, const std::array<double, 6>& second, double* out) {
  const Vec3 c = moment / mass;
  const double xx = second[0] - mass * c.x * c.x, yy = second[1] - mass * c.y * c.y, zz = second[2] - mass * c.z * c.z;
  const double xy = second[3] - mass * c.x * c.y, yz = second[4] - mass * c.y * c.z, zx = second[5] - mass * c.z * c.x;
  const double tensor[9] = {yy + zz, -xy, -zx, -xy, xx + zz, -yz, -zx, -yz, xx + yy};
  std::copy(tensor, tensor + 9, out);
}

}  // namespace

ZORQMILResult ZORQMILBounds(ZORQMILTag entity, ZORQMILBox* box) {
  return query("ZORQMILBounds", [&](Session& s) {
    needPointer(box);
    const ClassCode cls = s.store.classOf(entity);
    if (cls == ZORQMIL_CLASS_NONE) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
    if (cls != ZORQMIL_CLASS_ASSEMBLY && cls != ZORQMIL_CLASS_BODY && !isTopologyClass(cls))
      refuse(ZORQMIL_ERR_WRONG_CLASS);
    *box = boxOf(s, entity);
  });
}

ZORQMILResult ZORQMILGetMassProps(int count, const ZORQMILTag* entities, double accuracy,
                                  const ZORQMILTplgyMassPropsOpt* options, double* amount, double* mass, double* centre,
                                  double* inertia, double* periphery, bool /*detailed*/) {
  return query("ZORQMILGetMassProps", [&](Session& s) {
    if (count <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(entities);
    const ZORQMILTplgyMassPropsOpt defaults;
    const ZORQMILTplgyMassPropsOpt& o = options ? *options : defaults;
    const double tolerance = quadratureTolerance(accuracy);
    MassTotals totals;
    std::vector<Face> faces;
    int solids = 0;
    for (int i = 0; i < count; ++i) {
      const ClassCode cls = s.store.classOf(entities[i]);
      if (cls == ZORQMIL_CLASS_FACE) {
        faces.push_back(need<Face>(s.store, entities[i]));
        continue;
      }
      Body b = need<Body>(s.store, entities[i]);
      const BodyType type = b.type();
      if (type == ZORQMIL_BODY_SOLID)
        ++solids;
      else if (type != ZORQMIL_BODY_SHEET)
        refuse(ZORQMIL_ERR_BAD_VALUE);
      for (Face f : b.faces()) faces.push_back(f);
    }
    if (solids != 0 && solids != count) refuse(ZORQMIL_ERR_BAD_VALUE);
    for (Face f : faces) addFace(s, f, tolerance, totals);
    const bool solid = solids != 0;
    const FaceMoments& m = totals.moments;
    const double value = solid ? m.volume : m.area;
    const Vec3 moment = solid ? m.volumeMoment : m.areaMoment;
    const double edges = solid ? m.area : peripheryOf(s.store, faces);
    // Every output asked for by a pointer is written; the options only say what the caller reads.
    (void)o;
    writeOut(amount, value);
    writeOut(mass, value);
    if (centre && value != 0) centre[0] = moment.x / value, centre[1] = moment.y / value, centre[2] = moment.z / value;
    if (inertia && value != 0) inertiaAboutCentre(value, moment, solid ? m.volumeSecond : m.areaSecond, inertia);
    writeOut(periphery, edges);
  });
}
