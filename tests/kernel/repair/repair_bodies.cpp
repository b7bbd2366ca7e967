/*
 * Builds the bodies and surfaces whose area, volume or shape the tests know in advance. The solids
 * made here start as bare topology: faces, loops, edges and vertices are numbered in a Relations,
 * solid() turns them into a body, and the numbers then index the tags to which points, curves and
 * surfaces are attached. Sheets skip that step and are made straight from a surface. New geometry
 * goes into the running session's store, so a session must be up before a body is built; the bare
 * surfaces need none.
 */
#include "repair_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "api/session.h"
#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology/handles.h"

namespace kernel::testing {

namespace {

constexpr Vec3 kZ{0, 0, 1}, kX{1, 0, 0};

// Fetched afresh at each call and dereferenced untested: a session must be running.
Store& store() { return runningSession()->store; }

// The seam-only face of a sphere of the radius in the relations: loop, seam edge and its poles.
struct SeamFace {
  // Numbers within the Relations, not tags; Built::tags translates them once solid() has
  // succeeded.
  int face, edge, south, north;
};
// The loop uses its one edge forwards and then backwards, so it closes on itself with two coedges
// and two vertices. fromNorth only swaps the edge's ends, which later decides the half of the
// meridian circle it follows.
SeamFace addSeamFace(Relations& r, int shell, bool fromNorth) {
  SeamFace f;
  f.face = r.face(shell);
  f.south = r.vertex();
  f.north = r.vertex();
  f.edge = fromNorth ? r.edge(f.north, f.south) : r.edge(f.south, f.north);
  const int loop = r.loop(f.face);
  r.fin(loop, f.edge, true);
  r.fin(loop, f.edge, false);
  return f;
}

// Points at the poles, the meridian at u = 0 and the sphere; sense true when the face's normal
// points out of the sphere.
void attachSeamGeometry(const SeamFace& f, const Relations::Built& b, double radius, bool sense) {
  // The ASSERT macros need a function returning void, and a failure leaves only this helper; the
  // builders that return a tag use EXPECT and return 0 themselves.
  std::vector<ZORQMILTag> vertices{b.tags[f.south], b.tags[f.north]};
  std::vector<ZORQMILTag> points{createPoint(store(), {0, 0, -radius}), createPoint(store(), {0, 0, radius})};
  ASSERT_EQ(ZORQMILVertexAttachPoint(2, vertices.data(), points.data()), ZORQMIL_OK);
  // (−y) × x = z: the circle runs from the south pole through +x to the north pole, and on
  // through −x back to the south pole.
  const int meridian =
      createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({}, {0, -1, 0}, kX), radius)).value;
  const ZORQMILTag edge = b.tags[f.edge], face = b.tags[f.face];
  // The whole circle is attached without bounds, so the edge's direction picks the arc: south to
  // north is the half through +x, north to south the half through −x.
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &edge, &meridian), ZORQMIL_OK);
  const int sphere = createSurface(store(), ZORQMIL_CLASS_SPHERE, Sphere::make(Frame({}, kZ, kX), radius)).value;
  ASSERT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &sphere, &sense), ZORQMIL_OK);
}

}  // namespace

ZORQMILTag seamBall(double radius, bool fromNorth) {
  Relations r;
  const SeamFace f = addSeamFace(r, r.shell(), fromNorth);
  const Relations::Built b = r.solid();
  EXPECT_EQ(b.result, ZORQMIL_OK);
  if (b.result != ZORQMIL_OK) return 0;
  attachSeamGeometry(f, b, radius, true);
  return b.body;
}

ZORQMILTag hollowSeamBall(double outer, double inner, bool fromNorth) {
  Relations r;
  // This face gets no loop, so it covers its whole sphere. It is made before the cavity's face,
  // and the tests take the body's last face to be the cavity's.
  const int skin = r.face(r.shell());
  const SeamFace f = addSeamFace(r, r.shell(), fromNorth);
  const Relations::Built b = r.solid();
  EXPECT_EQ(b.result, ZORQMIL_OK);
  if (b.result != ZORQMIL_OK) return 0;
  const int sphere = createSurface(store(), ZORQMIL_CLASS_SPHERE, Sphere::make(Frame({}, kZ, kX), outer)).value;
  const ZORQMILTag face = b.tags[skin];
  const bool out = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &sphere, &out), ZORQMIL_OK);
  // Sense false turns the normal towards the centre, which is out of the material for a cavity.
  attachSeamGeometry(f, b, inner, false);
  return b.body;
}

void giveSeamParameterCurves(ZORQMILTag face) {
  Face f(store(), face);
  const auto sphere = surfaceOf(store(), f.surface());
  // Only the first loop is read, and it must exist. Both coedges share one edge in space, so only
  // their parameter curves can tell the two sides of the seam apart.
  for (Coedge c : (*f.loops().begin()).coedges()) {
    // The sign of z tells the poles apart only because the sphere is centred on the origin.
    const bool up = store().get<PointData>(c.start().point())->position[2] < 0;  // from the south pole
    const double u = up ? 0.0 : 2 * M_PI, from = up ? -M_PI / 2 : M_PI / 2;
    BSplineCurveRecord r;
    r.degree = 1;
    r.coordinates = 2;
    // Two (u, v) poles in the coedge's own direction: (0, −π/2) to (0, π/2) going up, (2π, π/2) to
    // (2π, −π/2) coming down. That is why the sense below is true, with bounds 0 and 1 taken from
    // the knots.
    r.vertices = {u, from, u, -from};
    r.knots = {0, 1};
    r.multiplicities = {2, 2};
    const int pcurve =
        createCurve(store(), ZORQMIL_CLASS_SP_CURVE, SurfaceParameterCurve::make(sphere, BSplineCurve::make(r).curve))
            .value;
    store().modifyData<CoedgeData>(
        c.tag(), [&](CoedgeData& d) { d.pcurve = pcurve, d.pcurveLow = 0, d.pcurveHigh = 1, d.pcurveSense = true; });
  }
}

void RepairSession::SetUp() {
  KernelSession::SetUp();
  ASSERT_EQ(ZORQMILSessionSetContinuityCheckFlag(false), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionSetSelf_X_CheckFlag(false), ZORQMIL_OK);
}

namespace {

// A B-spline surface of degree 1 both ways through rows of poles (u) of two poles each (v).
std::shared_ptr<const Surface> ruled(const std::vector<Vec3>& poles, const std::vector<double>& uKnots) {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 1;
  r.uCount = int(poles.size()) / 2;
  r.vCount = 2;
  // Poles are stored with v running fastest, so the caller lists both poles of one row before the
  // next row.
  for (const Vec3& p : poles) r.vertices.insert(r.vertices.end(), {p.x, p.y, p.z});
  r.uKnots = uKnots;
  // Inner knots are simple and the end knots double, so there must be as many distinct knots as
  // rows: three rows on {0, 0.5, 1} get multiplicities 2, 1, 2, whose sum 5 is rows + degree + 1.
  r.uMultiplicities.assign(uKnots.size(), 1);
  r.uMultiplicities.front() = r.uMultiplicities.back() = 2;
  r.vKnots = {0, 1};
  r.vMultiplicities = {2, 2};
  return BSplineSurface::make(r).surface;
}

}  // namespace

std::shared_ptr<const Surface> roof(int direction, double height) {
  if (direction == 0) {
    std::vector<Vec3> poles;
    for (double a : {0.0, 0.5, 1.0})
      for (double b : {0.0, 1.0}) poles.push_back({a, b, a == 0.5 ? height : 0.0});
    return ruled(poles, {0, 0.5, 1});
  }
  // Across v: two rows of three poles each.
  BSplineSurfaceRecord r;
  // As with direction 0, u runs along x and v along y, so the normal still points up; the ridge
  // now lies at y = 0.5.
  r.uDegree = r.vDegree = 1;
  r.uCount = 2;
  r.vCount = 3;
  for (double b : {0.0, 1.0})
    for (double a : {0.0, 0.5, 1.0}) r.vertices.insert(r.vertices.end(), {b, a, a == 0.5 ? height : 0.0});
  r.uKnots = {0, 1};
  r.uMultiplicities = {2, 2};
  r.vKnots = {0, 0.5, 1};
  r.vMultiplicities = {2, 1, 2};
  return BSplineSurface::make(r).surface;
}

ZORQMILTag roofHouse(double height) {
  // Corners: t (top, z = 0) and b (bottom, z = -1) at (x, y) = 00, 10, 11, 01.
  enum Corner { t00, t10, t11, t01, b00, b10, b11, b01 };
  // Indexed by Corner, so the order must match the enum.
  const std::array<Vec3, 8> at{
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}}};
  Relations r;
  const int shell = r.shell();
  std::array<int, 8> v;
  for (int& x : v) x = r.vertex();
  // Keyed by the smaller and the larger corner, so that the two faces meeting at an edge find the
  // same one: 24 loop steps give 12 edges.
  std::map<std::pair<int, int>, int> edges;
  // Each face's corners in loop order, anticlockwise seen from outside.
  const std::vector<std::vector<int>> loops{{t00, t10, t11, t01}, {b00, b01, b11, b10}, {t10, t00, b00, b10},
                                            {t01, t11, b11, b01}, {t00, t01, b01, b00}, {t11, t10, b10, b11}};
  std::vector<int> faces;
  for (const auto& corners : loops) {
    faces.push_back(r.face(shell));
    const int loop = r.loop(faces.back());
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const int from = corners[k], to = corners[(k + 1) % corners.size()];
      // minmax returns references, here to from and to, which live as long as the key; temporaries
      // would leave it dangling.
      const auto key = std::minmax(from, to);
      auto it = edges.find(key);
      if (it == edges.end()) it = edges.emplace(key, r.edge(v[key.first], v[key.second])).first;
      // An edge runs from its smaller corner to its larger. The top loop's last step, t01 to t00
      // (3 to 0), is therefore a reversed use of edge (0, 3), and the wall at x = 0 uses it
      // forwards.
      r.fin(loop, it->second, from == key.first);
    }
  }
  const Relations::Built b = r.solid();
  EXPECT_EQ(b.result, ZORQMIL_OK);
  if (b.result != ZORQMIL_OK) return 0;
  std::vector<ZORQMILTag> vertices, points, edgeTags, curves;
  for (int k = 0; k < 8; ++k) {
    vertices.push_back(b.tags[v[k]]);
    points.push_back(createPoint(store(), {at[k].x, at[k].y, at[k].z}));
  }
  EXPECT_EQ(ZORQMILVertexAttachPoint(8, vertices.data(), points.data()), ZORQMIL_OK);
  const auto house = roof(0, height);
  for (const auto& [ends, e] : edges) {
    edgeTags.push_back(b.tags[e]);
    const Vec3 p = at[ends.first], q = at[ends.second];
    // The two ridged edges are the roof's own curves along u.
    const bool ridged = p.z == 0 && q.z == 0 && p.y == q.y;
    // On the roof v equals y, so p.y serves directly as the parameter of the iso-curve.
    curves.push_back(ridged ? createCurve(store(), ZORQMIL_CLASS_BCURVE, house->isoV(p.y)).value
                            : createCurve(store(), ZORQMIL_CLASS_LINE, Line::make(p, unit(q - p))).value);
  }
  EXPECT_EQ(ZORQMILEdgeAttachCurves(int(edgeTags.size()), edgeTags.data(), curves.data()), ZORQMIL_OK);
  std::vector<ZORQMILTag> faceTags, surfaces{createSurface(store(), ZORQMIL_CLASS_BSURFACE, house).value};
  // Origin and outward normal of the floor, then of the walls y = 0, y = 1, x = 0 and x = 1.
  // Surfaces and faces are paired by position, so this order must follow the loops above, with the
  // roof first. Since each normal points outwards, all senses are true.
  const std::array<std::pair<Vec3, Vec3>, 5> planes{{{{0, 0, -1}, {0, 0, -1}},
                                                     {{0, 0, 0}, {0, -1, 0}},
                                                     {{0, 1, 0}, {0, 1, 0}},
                                                     {{0, 0, 0}, {-1, 0, 0}},
                                                     {{1, 0, 0}, {1, 0, 0}}}};
  for (const auto& [o, n] : planes)
    surfaces.push_back(createSurface(store(), ZORQMIL_CLASS_PLANE, Plane::make(Frame(o, n, perpendicular(n)))).value);
  for (int f : faces) faceTags.push_back(b.tags[f]);
  const bool senses[6] = {true, true, true, true, true, true};
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(6, faceTags.data(), surfaces.data(), senses), ZORQMIL_OK);
  return b.body;
}

std::shared_ptr<const Surface> kinkedTube() {
  BSplineSurfaceRecord r;
  r.uDegree = 2;
  r.vDegree = 1;
  r.uCount = 9;
  r.vCount = 3;
  r.rational = true;
  r.uPeriodic = true;
  // Corners of the square round the unit circle, four quadratic arcs in all; the first is repeated
  // as the ninth to close the tube.
  const double corners[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  const double profile[3][2] = {{1, 0}, {1, 1}, {2, 2}};  // (radius, z)
  for (int i = 0; i < 9; ++i)
    for (const auto& [radius, z] : profile) {
      // Odd corners lie off the circle and take the weight cos 45°, which makes the arcs exact.
      // Coordinates are stored multiplied by the weight: corner (1, 1) with profile (2, 2) becomes
      // about (1.414, 1.414, 1.414, 0.707).
      const double w = i % 2 ? std::sqrt(0.5) : 1.0;
      r.vertices.insert(r.vertices.end(), {radius * corners[i][0] * w, radius * corners[i][1] * w, z * w, w});
    }
  r.uKnots = {0, 1, 2, 3, 4};
  r.uMultiplicities = {3, 2, 2, 2, 3};
  r.vKnots = {0, 1, 2};
  r.vMultiplicities = {2, 1, 2};
  return BSplineSurface::make(r).surface;
}

std::shared_ptr<const Surface> crossingStrip() {
  std::vector<Vec3> poles;
  for (auto [x, z] : std::vector<std::pair<double, double>>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, -1}})
    for (double y : {0.0, 1.0}) poles.push_back({x, y, z});
  // Five rows on five knots give each leg one unit of u. The first leg passes (1, 0) halfway, at u
  // = 0.5, and the last, from (1, 1) to (1, −1), passes it at u = 3.5.
  return ruled(poles, {0, 1, 2, 3, 4});
}

ZORQMILTag sheetOver(const std::shared_ptr<const Surface>& surface, const ZORQMILSpan* span) {
  // A null surface, as from a spline that could not be made, is recorded as a failure here and
  // gives tag 0.
  EXPECT_TRUE(surface);
  if (!surface) return 0;
  const int tag = createSurface(store(), surface->classCode(), surface).value;
  return makeSpanSheet(tag, span);
}

ZORQMILTag looplessSolid(const std::shared_ptr<const Surface>& surface) {
  Relations r;
  // Without a loop nothing trims the face, so the surface itself has to enclose the solid, with
  // its normal pointing outwards to suit the sense true below. The surface must not be null.
  const int f = r.face(r.shell());
  const Relations::Built b = r.solid();
  if (b.result != ZORQMIL_OK) return 0;
  const int tag = createSurface(store(), surface->classCode(), surface).value;
  const ZORQMILTag face = b.tags[f];
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &tag, &sense), ZORQMIL_OK);
  return b.body;
}

Measure measure(ZORQMILTag entity) {
  // Both readings start at 0, so a query that fails without writing them is recorded and leaves
  // zeros.
  Measure m;
  ZORQMILTplgyMassPropsOpt o{1, 1, 0, false};
  EXPECT_EQ(ZORQMILGetMassProps(1, &entity, 0.0, &o, &m.amount, nullptr, nullptr, nullptr, &m.periphery, false),
            ZORQMIL_OK);
  return m;
}

}  // namespace kernel::testing
