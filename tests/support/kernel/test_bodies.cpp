/*
 * Builds test bodies in two stages: first pure topology, then points, curves and surfaces attached
 * to it. Relations gathers entities and their parent-child links as numbers, and a kernel call
 * turns them into tags stored under the same numbers. The makers therefore keep the numbers they
 * were given and look up tags afterwards, attaching geometry once the body is known to exist.
 * Geometry is created in the store of the running session, so a session must have been started.
 * Most failures are reported as a body of 0 rather than as a failed assertion.
 */
#include "support/kernel/test_bodies.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "api/session.h"
#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "store/geometry.h"

namespace kernel::testing {

// The returned position serves as the entity's number in later relations and as its index in
// Built::tags.
int Relations::add(int cls) {
  classes.push_back(cls);
  return int(classes.size()) - 1;
}

void Relations::relate(int parent, int child, ZORQMILTplgySenseEnm sense) {
  parents.push_back(parent);
  children.push_back(child);
  senses.push_back(sense);
}

int Relations::shell() { return add(ZORQMIL_CLASS_SHELL); }
int Relations::vertex() { return add(ZORQMIL_CLASS_VERTEX); }

int Relations::face(int shell) {
  int f = add(ZORQMIL_CLASS_FACE);
  relate(shell, f);
  return f;
}

int Relations::loop(int face) {
  int l = add(ZORQMIL_CLASS_LOOP);
  relate(face, l);
  return l;
}

// A negative number stands for no vertex, which gives a ring edge such as a full circle. An edge
// that starts and ends at the same vertex is related to it once, not twice.
int Relations::edge(int start, int end) {
  int e = add(ZORQMIL_CLASS_EDGE);
  if (start >= 0) relate(e, start);
  if (end >= 0 && end != start) relate(e, end);
  return e;
}

// The makers add the fins of a loop in the order the loop is walked, and each edge gets one fin
// along and one against it, whether from two faces or from one.
void Relations::fin(int loop, int edge, bool along) {
  relate(loop, edge, along ? ZORQMIL_SENSE_ALONG : ZORQMIL_SENSE_AGAINST);
}

// The vertex hangs directly from the loop with no edge between them, as at the tip of a cone.
void Relations::isolated(int loop, int vertex) { relate(loop, vertex); }

namespace {

using Builder = ZORQMILResult (*)(int, const int*, int, const int*, const int*, const ZORQMILTplgySenseEnm*,
                                  ZORQMILTag*, ZORQMILTag*, ZORQMILBodyFaultsEnm*, int*);

// Runs whichever kernel builder is passed over the gathered lists. Nothing is asserted: result,
// fault and faultIndex are kept so that a test can examine a refused body too.
Relations::Built build(const Relations& r, Builder builder) {
  Relations::Built b;
  b.tags.assign(r.classes.size(), 0);
  b.result = builder(int(r.classes.size()), r.classes.data(), int(r.parents.size()), r.parents.data(),
                     r.children.data(), r.senses.data(), &b.body, b.tags.data(), &b.fault, &b.faultIndex);
  return b;
}

// Corner i of a cube is at (i & 1, i >> 1 & 1, i >> 2 & 1) times its size.
std::array<double, 3> corner(int i, double size, double offset) {
  // Corner 6 is binary 110, so with size 3 and offset 1 it lies at (1, 4, 4).
  return {(i & 1) * size + offset, (i >> 1 & 1) * size + offset, (i >> 2 & 1) * size + offset};
}

// Each face's corners, anticlockwise seen from outside.
constexpr int kCubeFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// A cube's shell in the relations; inward turns the faces towards the centre (a cavity).
struct CubeEntries {
  int shell;
  std::vector<int> faces, vertices;
  // Two faces meet at an edge, and the ordered key lets the second find what the first one made.
  std::map<std::pair<int, int>, int> edges;  // by corner pair, low corner first
};

// Reaches 24 sides from the six faces but makes 12 edges, since a corner pair already in the map
// is used again. The two directions of walking differ in the order of corners alone, so a cavity
// has the same edges as a solid cube.
CubeEntries addCube(Relations& r, bool inward) {
  CubeEntries c;
  c.shell = r.shell();
  for (int i = 0; i < 8; ++i) c.vertices.push_back(r.vertex());
  for (const auto& corners : kCubeFaces) {
    int f = r.face(c.shell);
    c.faces.push_back(f);
    int l = r.loop(f);
    for (int k = 0; k < 4; ++k) {
      // For k = 0, 1, 2, 3 the inward walk goes from position 3 to 2, 2 to 1, 1 to 0 and 0 to 3,
      // so the face 0, 2, 3, 1 becomes 1, 3, 2, 0.
      int from = corners[inward ? 3 - k : k], to = corners[inward ? (6 - k) % 4 : (k + 1) % 4];
      // This pair holds references to from and to, which outlive its use within the pass; the map
      // stores its own copies.
      auto key = std::minmax(from, to);
      auto it = c.edges.find(key);
      if (it == c.edges.end()) it = c.edges.emplace(key, r.edge(c.vertices[key.first], c.vertices[key.second])).first;
      // Edges start at their low corner, so the fin runs along the edge exactly when the walk
      // leaves from that corner. In the face 0, 2, 3, 1 the first two sides run along and the last
      // two against.
      r.fin(l, it->second, from == key.first);
    }
  }
  return c;
}

// A refused body becomes 0, which the makers test before attaching geometry. The relations travel
// with the result, so a test can still read what was asked for.
BuiltBody finish(Relations r, Relations::Built b) {
  return {b.result == ZORQMIL_OK ? b.body : 0, b.tags, std::move(r)};
}

int newPoint(const std::array<double, 3>& at) { return createPoint(runningSession()->store, {at[0], at[1], at[2]}); }

// Points, lines and planes of a cube of the size with its low corner at (offset, offset,
// offset); outward says whether the faces' normals run with the planes' (out of the cube).
void attachCubeGeometry(const CubeEntries& c, const BuiltBody& t, double size, double offset = 0.0,
                        bool outward = true) {
  // The numbers in c index t.tags, so both must come from the same Relations. Entities and
  // geometry are collected in parallel arrays and attached by position, one call per kind.
  Store& store = runningSession()->store;
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (int i = 0; i < 8; ++i) {
    vertices.push_back(t.tags[c.vertices[i]]);
    points.push_back(newPoint(corner(i, size, offset)));
  }
  ZORQMILVertexAttachPoint(8, vertices.data(), points.data());
  for (const auto& [ends, e] : c.edges) {
    auto a = corner(ends.first, size, offset), b = corner(ends.second, size, offset);
    Vec3 from{a[0], a[1], a[2]}, to{b[0], b[1], b[2]};
    edges.push_back(t.tags[e]);
    // The line runs from the low corner to the high one, as the edge itself does.
    curves.push_back(createCurve(store, ZORQMIL_CLASS_LINE, Line::make(from, to - from)).value);
  }
  ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data());
  std::vector<ZORQMILTag> faces, surfaces;
  for (std::size_t k = 0; k < 6; ++k) {
    const int* q = kCubeFaces[k];
    auto p0 = corner(q[0], size, offset), p1 = corner(q[1], size, offset), p3 = corner(q[3], size, offset);
    // For the first face the corners 0, 2 and 1 give x along +y and y along +x, so x × y points
    // along -z, out of the bottom.
    Vec3 o{p0[0], p0[1], p0[2]}, x = Vec3{p1[0], p1[1], p1[2]} - o, y = Vec3{p3[0], p3[1], p3[2]} - o;
    // The corners run anticlockwise about the outward normal, so x × y points out.
    Frame frame(o, cross(x, y), x);
    faces.push_back(t.tags[c.faces[k]]);
    surfaces.push_back(createSurface(store, ZORQMIL_CLASS_PLANE, Plane::make(frame)).value);
  }
  // The planes of a cavity are made from the same outward corner order, so their normals leave the
  // small cube. A sense of false turns the face normals round, into the hollow and away from the
  // material.
  const bool senses[6] = {outward, outward, outward, outward, outward, outward};
  ZORQMILFacesAttachSurfaces(6, faces.data(), surfaces.data(), senses);
}

}  // namespace

Relations::Built Relations::solid() const { return build(*this, ZORQMILCreateSolidTplgy); }
Relations::Built Relations::sheet() const { return build(*this, ZORQMILCreateSheetTplgy); }
Relations::Built Relations::wire() const { return build(*this, ZORQMILBodyCreateWireTplgy); }

BuiltBody makeCube(bool withGeometry, double size) {
  Relations r;
  CubeEntries c = addCube(r, false);
  BuiltBody t = finish(r, r.solid());
  if (withGeometry && t.body) attachCubeGeometry(c, t, size);
  return t;
}

// Topology without geometry: two ring edges with no vertices, and a side face bounded by two
// separate loops instead of one loop with a seam.
BuiltBody makeCylinder() {
  Relations r;
  int s = r.shell();
  int bottom = r.edge(), top = r.edge();
  int base = r.loop(r.face(s)), side = r.face(s), lid = r.loop(r.face(s));
  r.fin(base, bottom, false);
  r.fin(r.loop(side), bottom, true);
  r.fin(r.loop(side), top, false);
  r.fin(lid, top, true);
  return finish(r, r.solid());
}

// Two shells in one body, the second walked inward so that its faces look into the hollow. It has
// topology alone.
BuiltBody makeCubeWithCavity() {
  Relations r;
  addCube(r, false);
  addCube(r, true);
  return finish(r, r.solid());
}

// The edges first get a second face walked the other way round, which closes the shell. Deleting
// that face leaves the open square. Its tag still stands in t.tags afterwards and must not be
// used.
BuiltBody makeSquareSheet() {
  Relations r;
  int s = r.shell();
  std::vector<int> v, e;
  for (int i = 0; i < 4; ++i) v.push_back(r.vertex());
  for (int i = 0; i < 4; ++i) e.push_back(r.edge(v[i], v[(i + 1) % 4]));
  int square = r.loop(r.face(s));
  for (int i = 0; i < 4; ++i) r.fin(square, e[i], true);
  int closing = r.face(s);
  int back = r.loop(closing);
  // The back is walked from the last edge to the first, so that it stays a connected loop when
  // each edge is taken against its direction.
  for (int i = 3; i >= 0; --i) r.fin(back, e[i], false);
  BuiltBody t = finish(r, r.sheet());
  if (t.body && ZORQMILFaceDeleteFromSheetBody(t.tags[closing]) != ZORQMIL_OK) t.body = 0;
  return t;
}

// A single loop goes out along the n edges and returns against them. For n = 2 that is edges 0, 1,
// 1, 0 over three vertices, four fins in all.
BuiltBody makeWire(int n) {
  Relations r;
  int s = r.shell();
  int l = r.loop(r.face(s));
  std::vector<int> v, e;
  for (int i = 0; i <= n; ++i) v.push_back(r.vertex());
  for (int i = 0; i < n; ++i) e.push_back(r.edge(v[i], v[i + 1]));
  for (int i = 0; i < n; ++i) r.fin(l, e[i], true);
  for (int i = n - 1; i >= 0; --i) r.fin(l, e[i], false);
  return finish(r, r.wire());
}

ZORQMILTag makePointBody(const std::array<double, 3>& at) {
  ZORQMILTag body = 0;
  ZORQMILCreatePointMinimumBody(newPoint(at), &body);
  return body;
}

}  // namespace kernel::testing

namespace kernel::testing {

namespace {

constexpr Vec3 kZ{0, 0, 1}, kX{1, 0, 0};

int newSurface(ClassCode cls, std::shared_ptr<const Surface> s) {
  return createSurface(runningSession()->store, cls, std::move(s)).value;
}
int newCurve(ClassCode cls, std::shared_ptr<const Curve> c) {
  return createCurve(runningSession()->store, cls, std::move(c)).value;
}
// The circle is centred on the z axis with its reference direction along +x, where the seam of the
// seamed cylinder lies.
int circleAt(double z, double radius) {
  return newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0, 0, z}, kZ, kX), radius));
}
int planeAt(double z, bool up) {
  return newSurface(ZORQMIL_CLASS_PLANE, Plane::make(Frame({0, 0, z}, up ? kZ : -kZ, kX)));
}

// All senses are true, so each surface passed here must already have its normal pointing the way
// the face should look. A plain array is used because std::vector<bool> cannot hand out a pointer
// to bool.
void attach(const std::vector<ZORQMILTag>& faces, const std::vector<ZORQMILTag>& surfaces) {
  std::unique_ptr<bool[]> senses(new bool[faces.size()]);
  std::fill(senses.get(), senses.get() + faces.size(), true);
  ZORQMILFacesAttachSurfaces(int(faces.size()), faces.data(), surfaces.data(), senses.get());
}

// One loopless face closed on itself.
BuiltBody loopless(int surface) {
  Relations r;
  // With no loop to trim it, the face covers its whole surface, so the surface has to be closed in
  // itself, like the sphere and torus passed here.
  int f = r.face(r.shell());
  BuiltBody t = finish(r, r.solid());
  if (t.body) attach({t.tags[f]}, {surface});
  return t;
}

}  // namespace

BuiltBody makeSolidCylinder(double radius, double height) {
  Relations r;
  int s = r.shell();
  int bottom = r.edge(), top = r.edge();
  int baseFace = r.face(s), sideFace = r.face(s), lidFace = r.face(s);
  int side = r.loop(sideFace);
  // The circles turn anticlockwise about +z. The base looks down and so takes its circle against
  // that direction, while the lid looks up and takes it along. The side uses each circle the
  // opposite way.
  r.fin(r.loop(baseFace), bottom, false);
  r.fin(side, bottom, true);
  r.fin(r.loop(sideFace), top, false);
  r.fin(r.loop(lidFace), top, true);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  std::vector<ZORQMILTag> edges{t.tags[bottom], t.tags[top]}, curves{circleAt(0, radius), circleAt(height, radius)};
  ZORQMILEdgeAttachCurves(2, edges.data(), curves.data());
  attach({t.tags[baseFace], t.tags[sideFace], t.tags[lidFace]},
         {planeAt(0, false), newSurface(ZORQMIL_CLASS_CYLINDER, Cylinder::make(Frame({}, kZ, kX), radius)),
          planeAt(height, true)});
  return t;
}

// The side has one loop of four fins: round the bottom, up the seam, back round the top and down
// the seam. Both uses of the seam belong to the same face, and each circle starts and ends at the
// seam's vertex on it.
BuiltBody makeSeamedCylinder(double radius, double height) {
  Relations r;
  int s = r.shell();
  int low = r.vertex(), high = r.vertex();
  int bottom = r.edge(low), top = r.edge(high), seam = r.edge(low, high);
  int baseFace = r.face(s), sideFace = r.face(s), lidFace = r.face(s);
  r.fin(r.loop(baseFace), bottom, false);
  int side = r.loop(sideFace);
  r.fin(side, bottom, true);
  r.fin(side, seam, true);
  r.fin(side, top, false);
  r.fin(side, seam, false);
  r.fin(r.loop(lidFace), top, true);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  std::vector<ZORQMILTag> vertices{t.tags[low], t.tags[high]},
      points{newPoint({radius, 0, 0}), newPoint({radius, 0, height})};
  // Both points lie at angle zero, where the line made below rises from one to the other.
  ZORQMILVertexAttachPoint(2, vertices.data(), points.data());
  std::vector<ZORQMILTag> edges{t.tags[bottom], t.tags[top], t.tags[seam]},
      curves{circleAt(0, radius), circleAt(height, radius),
             newCurve(ZORQMIL_CLASS_LINE, Line::make({radius, 0, 0}, kZ))};
  ZORQMILEdgeAttachCurves(3, edges.data(), curves.data());
  attach({t.tags[baseFace], t.tags[sideFace], t.tags[lidFace]},
         {planeAt(0, false), newSurface(ZORQMIL_CLASS_CYLINDER, Cylinder::make(Frame({}, kZ, kX), radius)),
          planeAt(height, true)});
  return t;
}

// One face is bounded by one edge used in both directions, pole to pole and back. Two vertices,
// one edge and one face satisfy V - E + F = 2.
BuiltBody makeSeamedSphere(double radius, double meridian) {
  Relations r;
  int s = r.shell();
  int south = r.vertex(), north = r.vertex();
  int seam = r.edge(south, north);
  int face = r.face(s);
  int loop = r.loop(face);
  r.fin(loop, seam, true);
  r.fin(loop, seam, false);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  std::vector<ZORQMILTag> vertices{t.tags[south], t.tags[north]},
      points{newPoint({0, 0, -radius}), newPoint({0, 0, radius})};
  ZORQMILVertexAttachPoint(2, vertices.data(), points.data());
  // The circle through the poles and the meridian's point on the equator, running south to north.
  const Vec3 out{std::cos(meridian), std::sin(meridian), 0};
  std::vector<ZORQMILTag> edges{t.tags[seam]},
      curves{newCurve(ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({}, {out.y, -out.x, 0}, out), radius))};
  ZORQMILEdgeAttachCurves(1, edges.data(), curves.data());
  attach({t.tags[face]}, {newSurface(ZORQMIL_CLASS_SPHERE, Sphere::make(Frame({}, kZ, kX), radius))});
  return t;
}

// The tip is at the origin and the cone opens upwards to a rim at z = height, which must not be
// zero. A marked apex adds a second loop to the side face, holding just the tip vertex; otherwise
// the body has no vertex at all.
BuiltBody makeSolidCone(double radius, double height, ConeApex apex) {
  Relations r;
  int s = r.shell();
  int rim = r.edge();
  int sideFace = r.face(s), lidFace = r.face(s);
  r.fin(r.loop(sideFace), rim, false);
  const int tip = apex == ConeApex::Marked ? r.vertex() : -1;
  if (tip >= 0) r.isolated(r.loop(sideFace), tip);
  r.fin(r.loop(lidFace), rim, true);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  if (tip >= 0) {
    std::vector<ZORQMILTag> vertices{t.tags[tip]}, points{newPoint({0, 0, 0})};
    ZORQMILVertexAttachPoint(1, vertices.data(), points.data());
  }
  std::vector<ZORQMILTag> edges{t.tags[rim]}, curves{circleAt(height, radius)};
  ZORQMILEdgeAttachCurves(1, edges.data(), curves.data());
  // The cone has radius 0 at its origin and widens by radius / height per unit of z. With radius 1
  // and height 2 the half angle is atan(0.5), which gives radius 1 at z = 2 and meets the rim
  // circle.
  attach({t.tags[sideFace], t.tags[lidFace]},
         {newSurface(ZORQMIL_CLASS_CONE, Cone::make(Frame({}, kZ, kX), 0.0, std::atan(radius / height))),
          planeAt(height, true)});
  return t;
}

BuiltBody makeSolidSphere(double radius) {
  return loopless(newSurface(ZORQMIL_CLASS_SPHERE, Sphere::make(Frame({}, kZ, kX), radius)));
}

BuiltBody makeSolidTorus(double major, double minor) {
  return loopless(newSurface(ZORQMIL_CLASS_TORUS, Torus::make(Frame({}, kZ, kX), major, minor)));
}

BuiltBody makeCubeWithCavityGeometry() {
  Relations r;
  CubeEntries outer = addCube(r, false), inner = addCube(r, true);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  // The outer cube spans 0 to 3 and the cavity 1 to 2 on each axis, leaving walls one unit thick.
  attachCubeGeometry(outer, t, 3.0, 0.0, true);
  attachCubeGeometry(inner, t, 1.0, 1.0, false);
  return t;
}

// The hole must fit inside the square, so radius has to stay below half. As with the square sheet,
// a temporary face closes the shell, here with a second loop for the hole.
BuiltBody makePlateWithHole(double half, double radius) {
  Relations r;
  int s = r.shell();
  std::vector<int> v, e;
  for (int i = 0; i < 4; ++i) v.push_back(r.vertex());
  for (int i = 0; i < 4; ++i) e.push_back(r.edge(v[i], v[(i + 1) % 4]));
  int hole = r.edge();
  int plate = r.face(s);
  int square = r.loop(plate), inner = r.loop(plate);
  for (int i = 0; i < 4; ++i) r.fin(square, e[i], true);
  // The outer loop runs anticlockwise seen from above and the hole clockwise, which keeps the
  // material on the left of both.
  r.fin(inner, hole, false);
  int closing = r.face(s);
  int back = r.loop(closing), backHole = r.loop(closing);
  for (int i = 3; i >= 0; --i) r.fin(back, e[i], false);
  r.fin(backHole, hole, true);
  BuiltBody t = finish(r, r.sheet());
  if (!t.body) return t;
  if (ZORQMILFaceDeleteFromSheetBody(t.tags[closing]) != ZORQMIL_OK) {
    t.body = 0;
    return t;
  }
  const std::array<std::array<double, 3>, 4> corners{
      {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}}};
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (int i = 0; i < 4; ++i) {
    vertices.push_back(t.tags[v[i]]);
    points.push_back(newPoint(corners[i]));
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % 4];
    edges.push_back(t.tags[e[i]]);
    curves.push_back(newCurve(ZORQMIL_CLASS_LINE, Line::make({a[0], a[1], a[2]}, Vec3{b[0] - a[0], b[1] - a[1], 0})));
  }
  ZORQMILVertexAttachPoint(4, vertices.data(), points.data());
  // The ring edge and its circle are both added last, because edges and curves are matched by
  // position.
  edges.push_back(t.tags[hole]);
  curves.push_back(circleAt(0, radius));
  ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data());
  attach({t.tags[plate]}, {planeAt(0, true)});
  return t;
}

BuiltBody makeCubeWithLooplessFace() {
  Relations r;
  CubeEntries c = addCube(r, false);
  // This face is not in c.faces, so attachCubeGeometry passes it by and it gets its own plane at z
  // = 2, clear of the unit cube.
  const int loopless = r.face(c.shell);
  BuiltBody t = finish(r, r.solid());
  if (!t.body) return t;
  attachCubeGeometry(c, t, 1.0);
  attach({t.tags[loopless]}, {planeAt(2, true)});
  return t;
}

ZORQMILTag makePolygonSheet(const std::vector<std::array<double, 3>>& corners) {
  const int n = int(corners.size());
  std::vector<std::pair<int, int>> sides;
  // The remainder closes the polygon: four corners give the sides 0-1, 1-2, 2-3 and 3-0.
  for (int i = 0; i < n; ++i) sides.push_back({i, (i + 1) % n});
  return makeLoopSheet(corners, sides);
}

// Sides are pairs of corner numbers in walking order, so a corner may be visited more than once.
// The face gets the plane z = 0 looking up, so the corners should lie in that plane and the
// outline run anticlockwise seen from above.
ZORQMILTag makeLoopSheet(const std::vector<std::array<double, 3>>& corners,
                         const std::vector<std::pair<int, int>>& sides) {
  Relations r;
  int s = r.shell();
  std::vector<int> v, e;
  for (std::size_t i = 0; i < corners.size(); ++i) v.push_back(r.vertex());
  for (const auto& [from, to] : sides) e.push_back(r.edge(v[from], v[to]));
  int face = r.face(s), loop = r.loop(face);
  for (int edge : e) r.fin(loop, edge, true);
  int closing = r.face(s), back = r.loop(closing);
  for (auto edge = e.rbegin(); edge != e.rend(); ++edge) r.fin(back, *edge, false);
  BuiltBody t = finish(r, r.sheet());
  if (!t.body || ZORQMILFaceDeleteFromSheetBody(t.tags[closing]) != ZORQMIL_OK) return 0;
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices.push_back(t.tags[v[i]]);
    points.push_back(newPoint(corners[i]));
  }
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const auto &a = corners[sides[i].first], &b = corners[sides[i].second];
    const Vec3 from{a[0], a[1], a[2]}, along = Vec3{b[0], b[1], b[2]} - from;
    edges.push_back(t.tags[e[i]]);
    // A side whose ends coincide has no direction of its own, so it borrows +x to keep the line
    // well defined.
    curves.push_back(newCurve(ZORQMIL_CLASS_LINE, Line::make(from, norm(along) > 0 ? along : kX)));
  }
  ZORQMILVertexAttachPoint(int(vertices.size()), vertices.data(), points.data());
  ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), curves.data());
  attach({t.tags[face]}, {planeAt(0, true)});
  return t.body;
}

// The size has no effect on the plane or the cone; the cone always has its tip at the origin and a
// half angle of atan(0.5). The torus takes three times the size as its major radius.
ZORQMILTag makeSurface(SurfaceKind kind, double size) {
  const Frame frame({}, kZ, kX);
  switch (kind) {
    case SurfaceKind::Plane: return newSurface(ZORQMIL_CLASS_PLANE, Plane::make(frame));
    case SurfaceKind::Cylinder: return newSurface(ZORQMIL_CLASS_CYLINDER, Cylinder::make(frame, size));
    case SurfaceKind::Cone: return newSurface(ZORQMIL_CLASS_CONE, Cone::make(frame, 0.0, std::atan(0.5)));
    case SurfaceKind::Sphere: return newSurface(ZORQMIL_CLASS_SPHERE, Sphere::make(frame, size));
    case SurfaceKind::Torus: return newSurface(ZORQMIL_CLASS_TORUS, Torus::make(frame, 3 * size, size));
  }
  return 0;
}

ZORQMILTag makeSpanSheet(ZORQMILTag surface, const ZORQMILSpan* span) {
  ZORQMILTag body = 0;
  ZORQMILSurfaceMakeSheetBody(surface, span, &body);
  return body;
}

// The outline runs out from x = 1 to x = 2 at y = 0.5 and returns along the same line as far as x
// = 1.5. The two overlapping sides have lengths 1 and 0.5, so the stretch beyond 1.5 encloses no
// area, while the part before it belongs to a tab 0.1 high.
ZORQMILTag makeUnequalSpikeSheet() {
  return makePolygonSheet({{0, 0, 0},
                           {1, 0, 0},
                           {1, 0.5, 0},
                           {2, 0.5, 0},
                           {1.5, 0.5, 0},
                           {1.5, 0.6, 0},
                           {1, 0.6, 0},
                           {1, 1, 0},
                           {0, 1, 0}});
}

ZORQMILTag makeCubeWithReversedFace() {
  const ZORQMILTag body = makeCube(true).body;
  const ZORQMILTag face = firstFace(body);
  ZORQMILTag surface = 0;
  bool sense = true;
  // Surface and sense are read before the geometry is taken off the face, as the face cannot tell
  // them afterwards. The same surface then goes back with the opposite sense, leaving one normal
  // at odds with its neighbours.
  if (ZORQMILFaceGetOrientedSurface(face, &surface, &sense) != ZORQMIL_OK) return 0;
  if (ZORQMILTplgyDeleteGeom(face) != ZORQMIL_OK) return 0;
  const bool flipped = !sense;
  return ZORQMILFacesAttachSurfaces(1, &face, &surface, &flipped) == ZORQMIL_OK ? body : 0;
}

// A failed query and a body without faces both give 0. The tag is copied out before the kernel's
// array is released.
ZORQMILTag firstFace(ZORQMILTag body) {
  int n = 0;
  ZORQMILTag* faces = nullptr;
  if (ZORQMILBodyGetFaces(body, &n, &faces) != ZORQMIL_OK || n == 0) return 0;
  ZORQMILTag f = faces[0];
  ZORQMILMemoryRelease(faces);
  return f;
}

}  // namespace kernel::testing
