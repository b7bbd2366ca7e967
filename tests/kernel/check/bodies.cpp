/*
 * Builds small bodies with known geometry, and alters the records of existing ones. The builders
 * describe the topology first with Relations, which hands out entry numbers; once the body is
 * made, those numbers index its tags, and points, curves and surfaces are attached through them.
 * Where making the body fails, most builders return 0 before any geometry is made. The functions
 * towards the end change an entity's data in the session's shared store directly, so they change
 * just the fields they name and can leave a body that no longer agrees with itself.
 */
#include "bodies.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_record.h"
#include "geometry/derived_curves.h"
#include "store/geometry.h"

namespace kernel::testing {

namespace {

constexpr Vec3 kZ{0, 0, 1}, kX{1, 0, 0};

// Geometry enters the store by itself and is known by its tag; it belongs to a body only once it
// is attached or its tag is written into a record.
int newCurve(ClassCode cls, CurveRef c) { return createCurve(theStore(), cls, std::move(c)).value; }
int newSurface(ClassCode cls, SurfaceRef s) { return createSurface(theStore(), cls, std::move(s)).value; }
int newPoint(const Vec3& p) { return createPoint(theStore(), {p.x, p.y, p.z}); }

void attachSurfaces(std::vector<ZORQMILTag> faces, std::vector<ZORQMILTag> surfaces) {
  // One true sense for each face. The flags are chars because std::vector<bool> packs its bits and
  // has no array of bool to hand over.
  std::vector<char> senses(faces.size(), 1);
  ASSERT_EQ(ZORQMILFacesAttachSurfaces(int(faces.size()), faces.data(), surfaces.data(),
                                       reinterpret_cast<const bool*>(senses.data())),
            ZORQMIL_OK);
}

// Tags of the entries of one class, in the order the entries were made; makeWireThrough relies on
// that order to match vertices with points.
std::vector<ZORQMILTag> entriesOf(const BuiltBody& b, int cls) {
  std::vector<ZORQMILTag> tags;
  for (std::size_t i = 0; i < b.relations.classes.size(); ++i)
    if (b.relations.classes[i] == cls) tags.push_back(b.tags[i]);
  return tags;
}

Vec3 positionOf(Vertex v) {
  const auto& p = theStore().get<PointData>(v.point())->position;
  return {p[0], p[1], p[2]};
}

// A straight surface-parameter curve on the surface from a to b (parameter 0 to 1), moved by shift.
int straightPCurve(const SurfaceRef& s, const Vec3& a, const Vec3& b, const Vec3& shift) {
  // The shift is applied in space, before the ends are taken to surface parameters, so it is a
  // length in the body's units whatever the surface's parameters are.
  const UV p = s->nearest(a + shift).uv, q = s->nearest(b + shift).uv;
  BSplineCurveRecord r;
  r.degree = 1;
  r.coordinates = 2;
  r.vertices = {p.u, p.v, q.u, q.v};
  r.knots = {0, 1};
  r.multiplicities = {2, 2};
  return newCurve(ZORQMIL_CLASS_SP_CURVE, SurfaceParameterCurve::make(s, BSplineCurve::make(r).curve));
}

}  // namespace

// A cone standing on its point at the origin and opening upwards to a flat lid. The side face has
// two loops, the rim and one that is just the apex vertex; the rim is a closed edge without
// vertices, used once by each face in opposite senses.
ZORQMILTag makeConeWithApexVertex(double radius, double height) {
  Relations r;
  int s = r.shell();
  int rim = r.edge();
  int apex = r.vertex();
  int side = r.face(s), lid = r.face(s);
  r.fin(r.loop(side), rim, false);
  r.isolated(r.loop(side), apex);
  r.fin(r.loop(lid), rim, true);
  Relations::Built b = r.solid();
  if (b.result != ZORQMIL_OK) return 0;
  std::vector<ZORQMILTag> vertices{b.tags[apex]}, points{newPoint({})};
  ZORQMILVertexAttachPoint(1, vertices.data(), points.data());
  std::vector<ZORQMILTag> edges{b.tags[rim]},
      curves{newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0, 0, height}, kZ, kX), radius))};
  ZORQMILEdgeAttachCurves(1, edges.data(), curves.data());
  // The cone starts with radius 0 at the origin, so its half angle is atan(radius / height):
  // radius 1 and height 1 give 45 degrees, and the rim circle at that height lies on it.
  attachSurfaces({b.tags[side], b.tags[lid]},
                 {newSurface(ZORQMIL_CLASS_CONE, Cone::make(Frame({}, kZ, kX), 0.0, std::atan(radius / height))),
                  newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame({0, 0, height}, kZ, kX)))});
  return b.body;
}

// Replaces the plane of the cube's top face by an equivalent B-spline surface, leaving the edges
// and vertices as they were.
ZORQMILTag makeCubeWithBSplineFace() {
  const ZORQMILTag body = makeCube(true).body;
  for (Face f : bodyOf(body).faces()) {
    const SurfaceRef plane = surfaceOf(theStore(), f.surface());
    // Passes over every face but the top: the sides have level normals and the bottom lies at z =
    // 0.
    if (plane->point(0, 0).z < 0.5 || plane->normal(0, 0).z < 0.5) continue;
    // Starts inside out, so the first vertex sets all four bounds.
    Span span{{1e300, -1e300}, {1e300, -1e300}};
    for (Edge e : f.edges())
      for (Vertex v : {e.start(), e.end()}) {
        const UV uv = plane->nearest(positionOf(v)).uv;
        // The patch reaches 0.25 past the corners on each side, so a face of side 1 gets a patch
        // of 1.5 and its edges stay off the patch's border.
        span.u = {std::min(span.u.low, uv.u - 0.25), std::max(span.u.high, uv.u + 0.25)};
        span.v = {std::min(span.v.low, uv.v - 0.25), std::max(span.v.high, uv.v + 0.25)};
      }
    ZORQMILSpan s;
    s.umin = span.u.low, s.vmin = span.v.low, s.umax = span.u.high, s.vmax = span.v.high;
    ZORQMILTag bspline = 0;
    bool exact = false;
    EXPECT_EQ(ZORQMILSurfaceConvertToBSpline(f.surface(), &s, true, true, 0.0, &bspline, &exact), ZORQMIL_OK);
    attachSurfaces({f.tag()}, {bspline});
    break;
  }
  return body;
}

// Gives one edge a tolerance in place of a curve, and each of its coedges a straight curve on its
// face. The curve of the second coedge is moved sideways by apart; nothing here compares that with
// the tolerance, so a larger apart gives curves that disagree by more than the edge allows.
ZORQMILTag makeCubeWithTolerantEdge(double tolerance, double apart) {
  const ZORQMILTag body = makeCube(true).body;
  Edge e = *bodyOf(body).edges().begin();
  const Vec3 a = positionOf(e.start()), b = positionOf(e.end());
  std::vector<Coedge> coedges = e.coedges().toVector();
  for (std::size_t k = 0; k < coedges.size(); ++k) {
    const SurfaceRef s = surfaceOf(theStore(), coedges[k].face().surface());
    // Within the face's plane, across the edge.
    const Vec3 across = unit(cross(s->normal(0, 0), b - a)) * (k == 1 ? apart : 0.0);
    const int pcurve = straightPCurve(s, a, b, across);
    theStore().modifyData<CoedgeData>(coedges[k].tag(), [&](CoedgeData& d) {
      d.pcurve = pcurve, d.pcurveLow = 0, d.pcurveHigh = 1, d.pcurveSense = d.sense;
    });
  }
  theStore().modifyData<EdgeData>(e.tag(), [&](EdgeData& d) { d.curve = 0, d.tolerance = tolerance; });
  return body;
}

// Builds a solid with flat faces from corner positions and, for each face, its corner numbers,
// anticlockwise seen from outside. shellOf gives the shell number of each face; left empty, it
// puts them all in the first shell.
ZORQMILTag makePolyhedron(const std::vector<Vec3>& corners, const std::vector<std::vector<int>>& faces,
                          const std::vector<int>& shellOf) {
  Relations r;
  std::vector<int> shells{r.shell()};
  // Makes shells up to the highest number named, so the numbers should leave no gaps: a skipped
  // one would be a shell without faces.
  for (int k : shellOf)
    while (int(shells.size()) <= k) shells.push_back(r.shell());
  std::vector<int> v, entries;
  for (std::size_t i = 0; i < corners.size(); ++i) v.push_back(r.vertex());
  std::map<std::pair<int, int>, int> edges;  // by corner pair, low corner first
  for (std::size_t k = 0; k < faces.size(); ++k) {
    const std::vector<int>& f = faces[k];
    entries.push_back(r.face(shells[shellOf.empty() ? 0 : shellOf[k]]));
    const int loop = r.loop(entries.back());
    for (std::size_t k = 0; k < f.size(); ++k) {
      const int from = f[k], to = f[(k + 1) % f.size()];
      // The pair is sorted so that both faces beside an edge find the same entry: the first to
      // name it makes the edge and the next reuses it.
      const auto key = std::minmax(from, to);
      auto it = edges.find(key);
      if (it == edges.end()) it = edges.emplace(key, r.edge(v[key.first], v[key.second])).first;
      // The sense is true when the face walks from the lower corner number to the higher. In the
      // sliver box, face {0, 3, 2, 1} closes from 1 to 0 and {0, 1, 5, 4} goes from 0 to 1, so
      // their fins get opposite senses, as a closed solid needs.
      r.fin(loop, it->second, from == key.first);
    }
  }
  const Relations::Built b = r.solid();
  if (b.result != ZORQMIL_OK) return 0;
  std::vector<ZORQMILTag> vertices, points, edgeTags, lines, faceTags, planes;
  for (std::size_t i = 0; i < corners.size(); ++i)
    vertices.push_back(b.tags[v[i]]), points.push_back(newPoint(corners[i]));
  ZORQMILVertexAttachPoint(int(vertices.size()), vertices.data(), points.data());
  for (const auto& [ends, e] : edges) {
    edgeTags.push_back(b.tags[e]);
    // The line runs from the lower corner to the higher, the same way as the edge was made.
    lines.push_back(
        newCurve(ZORQMIL_CLASS_LINE, Line::make(corners[ends.first], corners[ends.second] - corners[ends.first])));
  }
  ZORQMILEdgeAttachCurves(int(edgeTags.size()), edgeTags.data(), lines.data());
  for (std::size_t k = 0; k < faces.size(); ++k) {
    const std::vector<int>& f = faces[k];
    Vec3 normal{};  // Newell's: anticlockwise corners give the outward normal
    // The sum is twice the area along the normal: a unit square gives 0 + 1 + 1 + 0 = 2. Every
    // corner counts, so a face that is not convex, or whose first three corners are in line, still
    // gets its normal.
    for (std::size_t i = 0; i < f.size(); ++i) normal = normal + cross(corners[f[i]], corners[f[(i + 1) % f.size()]]);
    faceTags.push_back(b.tags[entries[k]]);
    planes.push_back(
        newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame(corners[f[0]], normal, corners[f[1]] - corners[f[0]]))));
  }
  attachSurfaces(faceTags, planes);
  return b.body;
}

// A box whose front rises from a sliver folded back over the bottom, as sewing may leave a narrow
// face: the sliver's inner edge runs the inset inside the bottom and a hundredth of it above, within
// its own and the bottom edge's tolerance, so it touches the bottom along that edge and cuts nothing.
ZORQMILTag makeFoldedSliverBox(double inset) {
  const double lift = inset / 100;
  const ZORQMILTag body = makePolyhedron(
      {{0, 0, 0},
       {1, 0, 0},
       {1, 1, 0},
       {0, 1, 0},
       {0, inset, lift},
       {1, inset, lift},
       {0, inset, 1},
       {1, inset, 1},
       {0, 1, 1},
       {1, 1, 1}},
      {{0, 3, 2, 1}, {0, 1, 5, 4}, {4, 5, 7, 6}, {6, 7, 9, 8}, {3, 8, 9, 2}, {0, 4, 6, 8, 3}, {1, 2, 9, 7, 5}});
  for (Edge e : bodyOf(body).edges().toVector()) {
    const Vec3 a = positionOf(e.start()), b = positionOf(e.end());
    // Picks the edges that run the full length in x with both ends below the top: the bottom's two
    // and the sliver's inner one. With an inset of 0.01 each gets 0.006, so two of them together
    // span 0.012, more than the gap of about 0.01.
    if (std::abs(a.x - b.x) == 1 && a.z < 1 && b.z < 1)
      theStore().modifyData<EdgeData>(e.tag(), [&](EdgeData& d) { d.tolerance = 0.6 * inset; });
  }
  return body;
}

// A flat face of two triangles that meet at the origin, bounded by a single loop that passes
// through that vertex twice. With wrongOrder the second triangle is walked the other way,
// clockwise, while the first stays anticlockwise.
ZORQMILTag makeFigureOfEight(bool wrongOrder) {
  const std::array<Vec3, 5> at{{{0, 0, 0}, {1, -0.5, 0}, {1, 0.5, 0}, {-1, 0.5, 0}, {-1, -0.5, 0}}};
  Relations r;
  int s = r.shell();
  std::vector<int> v;
  for (std::size_t i = 0; i < at.size(); ++i) v.push_back(r.vertex());
  // Corner pairs of the edges, each run from its first corner.
  const std::array<std::pair<int, int>, 6> ends{{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}}};
  std::vector<int> e;
  for (auto [a, b] : ends) e.push_back(r.edge(v[a], v[b]));
  int face = r.face(s), loop = r.loop(face);
  for (int k : {0, 1, 2}) r.fin(loop, e[k], true);
  if (wrongOrder)
    for (int k : {5, 4, 3}) r.fin(loop, e[k], false);
  else
    for (int k : {3, 4, 5}) r.fin(loop, e[k], true);
  // A second face using every edge the opposite way closes the sheet so that the body can be made.
  // It is deleted afterwards, which leaves the first face alone with free edges.
  int closing = r.face(s), back = r.loop(closing);
  if (wrongOrder)
    for (int k : {3, 4, 5}) r.fin(back, e[k], true);
  else
    for (int k : {5, 4, 3}) r.fin(back, e[k], false);
  // The whole walk is the first face's loop backwards, so this triangle comes last and in reverse.
  for (int k : {2, 1, 0}) r.fin(back, e[k], false);
  Relations::Built b = r.sheet();
  if (b.result != ZORQMIL_OK || ZORQMILFaceDeleteFromSheetBody(b.tags[closing]) != ZORQMIL_OK) return 0;
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (std::size_t i = 0; i < at.size(); ++i) vertices.push_back(b.tags[v[i]]), points.push_back(newPoint(at[i]));
  ZORQMILVertexAttachPoint(int(vertices.size()), vertices.data(), points.data());
  for (std::size_t k = 0; k < ends.size(); ++k) {
    edges.push_back(b.tags[e[k]]);
    curves.push_back(
        newCurve(ZORQMIL_CLASS_LINE, Line::make(at[ends[k].first], at[ends[k].second] - at[ends[k].first])));
  }
  ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data());
  attachSurfaces({b.tags[face]}, {newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame({}, kZ, kX)))});
  return b.body;
}

// A band of the cylinder of radius 1 between the circle at z = 0 and the slanted section z = 0.5 -
// dip y. The top is lowest at y = 1, where it stands at 0.5 - dip: a dip of 0.5 brings it down to
// touch the bottom, and a larger one makes the two edges cross.
ZORQMILTag makeTiltedBand(double dip) {
  Relations r;
  int s = r.shell();
  int low = r.vertex(), high = r.vertex();
  // Each edge is closed, starting and ending at its one vertex.
  int bottom = r.edge(low, low), top = r.edge(high, high);
  int face = r.face(s), closing = r.face(s);
  r.fin(r.loop(face), bottom, true);
  r.fin(r.loop(face), top, false);
  r.fin(r.loop(closing), bottom, false);
  r.fin(r.loop(closing), top, true);
  Relations::Built b = r.sheet();
  if (b.result != ZORQMIL_OK || ZORQMILFaceDeleteFromSheetBody(b.tags[closing]) != ZORQMIL_OK) return 0;
  // Both points must lie on their curves: at y = 0 the section has height 0.5 for any dip, so the
  // upper vertex fits them all.
  std::vector<ZORQMILTag> vertices{b.tags[low], b.tags[high]}, points{newPoint({1, 0, 0}), newPoint({-1, 0, 0.5})};
  ZORQMILVertexAttachPoint(2, vertices.data(), points.data());
  // The plane's section: centre on the axis, major axis up the slope, minor along x.
  const Vec3 normal = unit(Vec3{0, dip, 1}), major = unit(Vec3{0, -1, dip});
  std::vector<ZORQMILTag> edges{b.tags[bottom], b.tags[top]},
      curves{newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({}, kZ, kX), 1)),
             newCurve(ZORQMIL_CLASS_ELLIPSE, Ellipse::make(Frame({0, 0, 0.5}, normal, major), std::hypot(1, dip), 1))};
  if (ZORQMILEdgeAttachCurves(2, edges.data(), curves.data()) != ZORQMIL_OK) return 0;
  attachSurfaces({b.tags[face]}, {newSurface(ZORQMIL_CLASS_CYLINDER, Cylinder::make(Frame({}, kZ, kX), 1))});
  return b.body;
}

// A square sheet in the plane z = 0, with sides of twice half, pierced by round holes given as
// centre x, centre y and radius. Nothing checks that the holes lie inside the square or apart from
// each other.
ZORQMILTag makePlateWithHoles(double half, const std::vector<std::array<double, 3>>& holes) {
  Relations r;
  int s = r.shell();
  std::vector<int> v, e, rings;
  for (int i = 0; i < 4; ++i) v.push_back(r.vertex());
  for (int i = 0; i < 4; ++i) e.push_back(r.edge(v[i], v[(i + 1) % 4]));
  int plate = r.face(s), closing = r.face(s);
  int square = r.loop(plate), back = r.loop(closing);
  for (int i = 0; i < 4; ++i) r.fin(square, e[i], true);
  for (int i = 3; i >= 0; --i) r.fin(back, e[i], false);
  for (std::size_t k = 0; k < holes.size(); ++k) {
    // Each hole is a closed edge without vertices and a loop of its own. Its circle runs
    // anticlockwise, so the false sense takes the plate's loop clockwise, against the outer one,
    // and keeps the material outside the hole.
    rings.push_back(r.edge());
    r.fin(r.loop(plate), rings.back(), false);
    r.fin(r.loop(closing), rings.back(), true);
  }
  Relations::Built b = r.sheet();
  if (b.result != ZORQMIL_OK || ZORQMILFaceDeleteFromSheetBody(b.tags[closing]) != ZORQMIL_OK) return 0;
  const std::array<Vec3, 4> corners{{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}}};
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (int i = 0; i < 4; ++i) {
    vertices.push_back(b.tags[v[i]]), points.push_back(newPoint(corners[i]));
    edges.push_back(b.tags[e[i]]);
    curves.push_back(newCurve(ZORQMIL_CLASS_LINE, Line::make(corners[i], corners[(i + 1) % 4] - corners[i])));
  }
  for (std::size_t k = 0; k < holes.size(); ++k) {
    const auto& [x, y, radius] = holes[k];
    // Edges and curves grow together, the four sides before the rings, since the attach call pairs
    // them by position.
    edges.push_back(b.tags[rings[k]]);
    curves.push_back(newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({x, y, 0}, kZ, kX), radius)));
  }
  ZORQMILVertexAttachPoint(4, vertices.data(), points.data());
  if (ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data()) != ZORQMIL_OK) return 0;
  attachSurfaces({b.tags[plate]}, {newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame({}, kZ, kX)))});
  return b.body;
}

BuiltBody makeWireThrough(const std::vector<std::array<double, 3>>& points) {
  // A chain through n points has n - 1 edges, so four points give three; at least two points are
  // needed.
  BuiltBody b = makeWire(int(points.size()) - 1);
  std::vector<ZORQMILTag> vertices = entriesOf(b, ZORQMIL_CLASS_VERTEX), edges = entriesOf(b, ZORQMIL_CLASS_EDGE);
  std::vector<ZORQMILTag> tags, curves;
  for (const auto& p : points) tags.push_back(newPoint({p[0], p[1], p[2]}));
  ZORQMILVertexAttachPoint(int(tags.size()), vertices.data(), tags.data());
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from{points[i][0], points[i][1], points[i][2]}, to{points[i + 1][0], points[i + 1][1], points[i + 1][2]};
    curves.push_back(newCurve(ZORQMIL_CLASS_LINE, Line::make(from, to - from)));
  }
  ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data());
  return b;
}

// A full circle as an edge with two separate vertices at the same place, (1, 0, 0).
ZORQMILTag makeCircleWithTwoVertices() {
  BuiltBody b = makeWire(1);
  std::vector<ZORQMILTag> vertices = entriesOf(b, ZORQMIL_CLASS_VERTEX), edges = entriesOf(b, ZORQMIL_CLASS_EDGE);
  std::vector<ZORQMILTag> points{newPoint({1, 0, 0}), newPoint({1, 0, 0})};
  ZORQMILVertexAttachPoint(2, vertices.data(), points.data());
  const int circle = newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({}, kZ, kX), 1.0));
  // The range is written by hand: ends at the same position cannot tell a whole turn from none.
  theStore().modifyData<EdgeData>(edges[0],
                                  [&](EdgeData& d) { d.curve = circle, d.low = 0, d.high = 2 * M_PI, d.sense = true; });
  return b.body;
}

// Gives the vertex a new point and leaves the old one unchanged. Curves and surfaces that met
// there stay where they were, so the caller must renew them if they are to fit.
void movePoint(Vertex v, const Vec3& by) {
  const Vec3 p = positionOf(v) + by;
  const int point = newPoint(p);
  theStore().modifyData<VertexData>(v.tag(), [&](VertexData& d) { d.point = point; });
}

// Moves the face's plane along its own normal. The face gets a new plane, so anything else using
// the old one is unaffected, and the edges and vertices stay behind. Faces that are not flat fail
// the check.
void shiftFace(Face f, double by) {
  const auto* plane = dynamic_cast<const Plane*>(surfaceOf(theStore(), f.surface()).get());
  ASSERT_NE(plane, nullptr);
  const Frame& fr = plane->frame();
  const int moved = newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame(fr.location() + fr.z() * by, fr.z(), fr.x())));
  theStore().modifyData<FaceData>(f.tag(), [&](FaceData& d) { d.surface = moved; });
}

// Swaps the front and back of the named faces, or of all faces when the list is empty. Which shell
// lies on which side is held twice, in the face and in the shell's list of uses, so both are
// changed to keep them in step.
void turnOver(Body b, const std::vector<Face>& faces) {
  auto named = [&](int face) {
    return faces.empty() || std::find(faces.begin(), faces.end(), Face::of(theStore(), face)) != faces.end();
  };
  for (Face f : b.faces().toVector())
    if (named(f.tag()))
      theStore().modifyData<FaceData>(f.tag(), [](FaceData& d) { std::swap(d.shells[0], d.shells[1]); });
  for (Shell s : b.shells().toVector())
    theStore().modifyData<ShellData>(s.tag(), [&](ShellData& d) {
      for (FaceUse& u : d.faces)
        if (named(u.face)) u.side = u.side == Side::Front ? Side::Back : Side::Front;
    });
}

// Changes the flag alone: the curve, its range and the coedges stay, so the edge now claims to run
// the other way along the same curve.
void setEdgeSense(Edge e, bool sense) {
  theStore().modifyData<EdgeData>(e.tag(), [&](EdgeData& d) { d.sense = sense; });
}

// Puts the reversed curve under the edge over the same stretch. Parameter t becomes -t, so a range
// of 0 to 1 becomes -1 to 0. The edge's sense is left alone, so the edge now runs against its
// former direction.
void reverseEdgeCurve(Edge e) {
  const CurveRef c = curveOf(theStore(), e.curve());
  const int reversed = newCurve(theStore().classOf(e.curve()), c->reversed());
  theStore().modifyData<EdgeData>(e.tag(), [&](EdgeData& d) {
    d.curve = reversed;
    // Both ends are worked out before either is stored, since each depends on the other's old
    // value.
    const double low = -d.high, high = -d.low;
    d.low = low, d.high = high;
  });
}

// Makes the coedge its own successor, so a walk along next that reaches it goes no further. The
// other coedges are not touched and still lead to it.
void unlinkCoedge(Coedge c) {
  theStore().modifyData<CoedgeData>(c.tag(), [&](CoedgeData& d) { d.next = c.tag(); });
}

// Moves all faces of one shell into another whether or not they touch, and leaves the emptied
// shell in place.
void mergeShells(Shell into, Shell from) {
  // The face's entry for the side in use is redirected; a face with both sides in the shell has
  // two uses, and each changes its own side.
  for (const FaceUse& u : from.faceUses())
    theStore().modifyData<FaceData>(u.face, [&](FaceData& d) { d.shells[static_cast<int>(u.side)] = into.tag(); });
  // Copied before the lists change, since the source is cleared below.
  const std::vector<FaceUse> moved = from.faceUses();
  theStore().modifyData<ShellData>(into.tag(),
                                   [&](ShellData& d) { d.faces.insert(d.faces.end(), moved.begin(), moved.end()); });
  theStore().modifyData<ShellData>(from.tag(), [](ShellData& d) { d.faces.clear(); });
}

// Moves flat faces with their edges and vertices. Every edge of the faces gets a straight line,
// whatever it had before; neighbouring faces that are not listed keep their planes, and fit still
// only if the move runs along them.
void moveFaces(const std::vector<Face>& faces, const Vec3& by) {
  std::vector<Vertex> vertices;
  std::vector<Edge> edges;
  for (Face f : faces)
    for (Edge e : f.edges()) {
      // Each edge and vertex is kept once, as a vertex shared by several edges would otherwise be
      // moved several times.
      if (std::find(edges.begin(), edges.end(), e) == edges.end()) edges.push_back(e);
      for (Vertex v : {e.start(), e.end()})
        if (std::find(vertices.begin(), vertices.end(), v) == vertices.end()) vertices.push_back(v);
    }
  for (Vertex v : vertices) movePoint(v, by);
  std::vector<ZORQMILTag> tags, lines;
  for (Edge e : edges) {
    // Read after the vertices have moved, so the new lines join the new positions.
    const Vec3 a = positionOf(e.start()), b = positionOf(e.end());
    tags.push_back(e.tag());
    lines.push_back(newCurve(ZORQMIL_CLASS_LINE, Line::make(a, b - a)));
  }
  ASSERT_EQ(ZORQMILEdgeAttachCurves(int(tags.size()), tags.data(), lines.data()), ZORQMIL_OK);
  for (Face f : faces) {
    const auto* plane = dynamic_cast<const Plane*>(surfaceOf(theStore(), f.surface()).get());
    // Only the part of the move along the normal changes a plane: a move of (3, 0, 2) shifts a
    // plane facing z by 2, and sliding within the plane by 0.
    shiftFace(f, dot(plane->frame().z(), by));
  }
}

}  // namespace kernel::testing
