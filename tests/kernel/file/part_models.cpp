/*
 * Builds the sample models that the part file tests save and read, and turns a partition into text
 * so that two partitions can be compared. buildPartModels() puts together an assembly and a range
 * of bodies in the current partition; the helpers before it make geometry, attach it through a
 * TopologyEditor and fill attributes. A session has to be running, because the body makers take no
 * store and work on the current one. Failures are reported through test expectations that do not
 * stop the building. canonical() then writes the entities in list order with tags replaced by
 * ranks, so that tags given anew by a read do not count as a difference.
 */
#include "part_models.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"
#include "store/assembly.h"
#include "store/attributes.h"
#include "store/dump.h"
#include "store/geometry.h"
#include "store/group.h"
#include "store/references.h"
#include "support/kernel/test_bodies.h"
#include "topology/editor.h"

namespace kernel::testing {

namespace {

// The origin with z and x along the world's axes; the arguments are location, z and x.
const Frame kWorld({0, 0, 0}, {0, 0, 1}, {1, 0, 0});

// Reports a failed result and still returns its value, since the expectation does not end the
// test.
template <class T>
T take(Result<T> r) {
  EXPECT_TRUE(r.ok());
  return r.value;
}

// The class code comes from the geometry itself, so entity and payload agree. The uses are the
// tags of the entities that the geometry is built on, such as the basis of a trimmed curve; leave
// them empty for a curve that stands alone.
int curve(Store& store, CurveRef c, std::vector<int> uses = {}) {
  return take(createCurve(store, c->classCode(), c, std::move(uses)));
}
int surface(Store& store, SurfaceRef s, std::vector<int> uses = {}) {
  return take(createSurface(store, s->classCode(), s, std::move(uses)));
}

// Four vertices either way, in space for 3 coordinates and in a surface's parameters for 2. The
// multiplicities add up to 8, which is 4 vertices plus the degree 3 plus 1, so the range is 0 to
// 1.
std::shared_ptr<const BSplineCurve> cubic(int coordinates) {
  BSplineCurveRecord r;
  r.degree = 3;
  r.coordinates = coordinates;
  r.vertices = coordinates == 3 ? std::vector<double>{0, 0, 0, 1, 2, 0, 2, -1, 1, 3, 0, 0.5}
                                : std::vector<double>{0.1, 0.2, 0.3, 0.7, 0.6, 0.4, 0.9, 0.8};
  r.knots = {0, 1};
  r.multiplicities = {4, 4};
  return BSplineCurve::make(r).curve;
}

// A rational patch of 3 by 2 vertices, with v running fastest. The multiplicities fit the counts:
// 3 + 3 = 3 + 2 + 1 in u, and 2 + 2 = 2 + 1 + 1 in v.
std::shared_ptr<const BSplineSurface> patch() {
  BSplineSurfaceRecord r;
  r.uDegree = 2, r.vDegree = 1, r.uCount = 3, r.vCount = 2;
  r.rational = true;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      // Vertices are stored with the coordinates already multiplied by the weight. For i = 1 and j
      // = 1 that gives 0.75, 0.75, 0.375, 0.75, which stands for the point (1, 1, 0.5).
      const double w = i == 1 ? 0.75 : 1.0;
      r.vertices.insert(r.vertices.end(), {i * w, j * w, (i == 1 ? 0.5 : 0.0) * w, w});
    }
  r.uKnots = {0, 1}, r.uMultiplicities = {3, 3};
  r.vKnots = {0, 2}, r.vMultiplicities = {2, 2};
  return BSplineSurface::make(r).surface;
}

// Faces and edges of a body in tag order.
std::vector<int> faces(const Store& store, int body) {
  const auto& f = store.members(body, ZORQMIL_CLASS_FACE);
  return {f.begin(), f.end()};
}
std::vector<int> edges(const Store& store, int body) {
  const auto& e = store.members(body, ZORQMIL_CLASS_EDGE);
  return {e.begin(), e.end()};
}

// A cube's faces carry the surfaces given, its first edges the curves given; geometry need not
// fit the topology for a file to hold it.
int cubeCarrying(Store& store, const std::vector<int>& surfaces, const std::vector<int>& curves) {
  // The lists are not checked against the cube, so pass at most 6 surfaces and 12 curves. The
  // senses alternate, so that both values get into the file.
  const int body = makeCube().body;
  TopologyEditor editor(store);
  const auto f = faces(store, body);
  for (std::size_t k = 0; k < surfaces.size(); ++k)
    EXPECT_EQ(editor.attachSurface(Face::of(store, f[k]), surfaces[k], k % 2 == 0), Error::None);
  const auto e = edges(store, body);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    // The edge takes the curve from its low end to the middle of its range and not the whole of
    // it, so the file has to keep the edge's interval apart from the curve's own: for the cubic, 0
    // to 0.5 out of 0 to 1.
    const Interval i = curveOf(store, curves[k])->range().interval;
    EXPECT_EQ(editor.attachCurve(Edge::of(store, e[k]), curves[k], i.low, i.at(0.5), k % 2 == 0), Error::None);
  }
  return body;
}

// Bodies that carry a curve and a surface of every class, with the bases of the procedural ones.
std::vector<int> everyGeometryClass(Store& store) {
  // Bases are made before what is built on them, because their tags go into the list of uses. This
  // plane is z = 0 and the wall is x = 0.
  const int plane = surface(store, Plane::make(kWorld));
  const int wall = surface(store, Plane::make(Frame({0, 0, 0}, {1, 0, 0}, {0, 1, 0})));
  const int sphere = surface(store, Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2));
  const int line = curve(store, Line::make({0.5, 0, 0.5}, {0, 1, 0}));
  // Runs along x = 0.5, z = 0.5, which is 0.5 away from both the plane and the wall, as the blend
  // of radius 0.5 further down needs.
  const int spine = curve(store, TrimmedCurve::make(curveOf(store, line), {-1, 2}), {line});
  const int profileLine = curve(store, Line::make({1, 0, -1}, {0.1, 0, 1}));
  const int profile = curve(store, TrimmedCurve::make(curveOf(store, profileLine), {0, 1}), {profileLine});
  // Six surfaces fill the six faces, and the plane must stay first: the parameter curves at the
  // end are attached to face 0. The torus has a negative major radius, which must keep its sign
  // through the file.
  const int first = cubeCarrying(
      store,
      {plane, surface(store, Cylinder::make(Frame({1, 2, 3}, {0, 1, 1}, {1, 0, 0}), 0.5)),
       surface(store, Cone::make(kWorld, 0.25, 0.3)), sphere,
       surface(store, Torus::make(Frame({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), -0.5, 1)), surface(store, patch())},
      {line, spine, curve(store, Circle::make(Frame({0, 1, 0}, {0, 0, 1}, {0, 1, 0}), 0.75)),
       curve(store, Ellipse::make(kWorld, 2, 1)), curve(store, cubic(3))});

  // The circle where z = 1 cuts the sphere of radius 2.
  const double r = std::sqrt(3.0);
  // A quarter of that circle, from (r, 0, 1) to (0, r, 1), as a rational curve of degree 2. Its
  // middle vertex is the corner (r, r, 1) with weight w, stored multiplied by it as r * w, r * w,
  // w, w.
  BSplineCurveRecord arc;
  arc.degree = 2, arc.rational = true;
  const double w = std::sqrt(0.5);
  arc.vertices = {r, 0, 1, 1, r * w, r * w, w, w, 0, r, 1, 1};
  arc.knots = {0, 1}, arc.multiplicities = {3, 3};
  const int cut = surface(store, Plane::make(Frame({0, 0, 1}, {0, 0, 1}, {1, 0, 0})));
  // Lists both surfaces as uses, so saving a body with this curve also has to bring along the
  // plane z = 1, which no face carries.
  const int meet = curve(
      store, IntersectionCurve::make(surfaceOf(store, cut), surfaceOf(store, sphere), BSplineCurve::make(arc).curve),
      {cut, sphere});
  // The surfaces here are those built on other geometry, and each names its bases as uses. The
  // profile serves two of them, so it has to come back as one shared curve.
  const int second = cubeCarrying(
      store,
      {surface(store, OffsetSurface::make(surfaceOf(store, sphere), 0.25), {sphere}),
       surface(store, SweptSurface::make(curveOf(store, profile), {0, 1, 0}), {profile}),
       surface(store, SpunSurface::make(curveOf(store, profile), {0, 0, 0}, {0, 0, 1}), {profile}),
       surface(store, BlendSurface::make(surfaceOf(store, plane), surfaceOf(store, wall), curveOf(store, spine), 0.5),
               {plane, wall, spine})},
      {meet});

  // Surface-parameter curves on the coedges of the first cube's planar face: one against its
  // curve over part of the range.
  TopologyEditor editor(store);
  const int onPlane = curve(store, SurfaceParameterCurve::make(surfaceOf(store, plane), cubic(2)), {plane});
  // Face 0 was given the plane that the parameter curve lies on.
  const Face face = Face::of(store, faces(store, first)[0]);
  bool sense = true;
  // The coedges are copied into a vector first, so that attaching cannot disturb the ring while it
  // is walked. The first one runs with the curve from 0.25 to 1, the next against it from 0.25 to
  // 0.75, and so on in turn.
  for (const Loop& loop : face.loops())
    for (const Coedge& c : loop.coedges().toVector()) {
      EXPECT_EQ(editor.attachPCurve(c, onPlane, 0.25, sense ? 1.0 : 0.75, sense), Error::None);
      sense = !sense;
    }
  return {first, second};
}

int cylinder(Store& store) {
  const int body = makeCylinder().body;
  TopologyEditor editor(store);
  // Relies on the order in which makeCylinder() creates its faces: bottom, side, top.
  const auto f = faces(store, body);
  const int bottom = surface(store, Plane::make(kWorld));
  const int top = surface(store, Plane::make(Frame({0, 0, 1}, {0, 0, 1}, {1, 0, 0})));
  const int side = surface(store, Cylinder::make(kWorld, 1));
  // The plane's normal is +z, which points into the cylinder from its bottom, hence the reversed
  // sense; for the top the same direction points out.
  EXPECT_EQ(editor.attachSurface(Face::of(store, f[0]), bottom, false), Error::None);
  EXPECT_EQ(editor.attachSurface(Face::of(store, f[1]), side, true), Error::None);
  EXPECT_EQ(editor.attachSurface(Face::of(store, f[2]), top, true), Error::None);
  const auto e = edges(store, body);
  for (std::size_t k = 0; k < e.size(); ++k) {
    // The first edge lies at z = 0 and the second at z = 1; each is a full turn of its circle.
    const int circle = curve(store, Circle::make(Frame({0, 0, double(k)}, {0, 0, 1}, {1, 0, 0}), 1));
    EXPECT_EQ(editor.attachCurve(Edge::of(store, e[k]), circle, 0, 2 * M_PI, true), Error::None);
  }
  return body;
}

// Two spheres bound the solid between them: each face has no loops and a shell of its own.
int sphereWithCavity(Store& store) {
  TopologyEditor editor(store);
  Body body = editor.makeBody();
  Region solid = editor.addRegion(body, true);
  // The sense is kept for radius 2 and reversed for radius 1, because the solid lies inside the
  // one sphere and outside the other.
  for (double radius : {2.0, 1.0}) {
    Shell shell = editor.addShell(solid);
    Face face = editor.addFace(body);
    EXPECT_EQ(editor.useFace(shell, face, Side::Back), Error::None);
    const int sphere = surface(store, Sphere::make(kWorld, radius));
    EXPECT_EQ(editor.attachSurface(face, sphere, radius > 1.5), Error::None);
  }
  return body.tag();
}

int sheet(Store& store) {
  const int body = makeSquareSheet().body;
  TopologyEditor editor(store);
  EXPECT_EQ(editor.attachSurface(Face::of(store, faces(store, body)[0]), surface(store, Plane::make(kWorld)), true),
            Error::None);
  return body;
}

// A wire of three edges along lines, one edge and one vertex tolerant.
int wire(Store& store) {
  // Edge k starts at x = k and runs over 0 to 1 of its own line, so the edges join end to end.
  const int body = makeWire(3).body;
  TopologyEditor editor(store);
  const auto e = edges(store, body);
  for (std::size_t k = 0; k < e.size(); ++k) {
    const int line = curve(store, Line::make({double(k), 0, 0}, {1, 0, 0}));
    EXPECT_EQ(editor.attachCurve(Edge::of(store, e[k]), line, 0, 1, true), Error::None);
  }
  EXPECT_EQ(editor.setTolerance(Edge::of(store, e[1]), 1e-5), Error::None);
  // A copy: attaching a point re-indexes the vertex, which takes it out of the body's member set and puts it back.
  const std::set<int> v = store.members(body, ZORQMIL_CLASS_VERTEX);
  int k = 0;
  for (int vertex : v)
    EXPECT_EQ(editor.attachPoint(Vertex::of(store, vertex), createPoint(store, {double(k++), 0, 0})), Error::None);
  // Differs from the edge's tolerance above, so that a mix-up of the two would show.
  EXPECT_EQ(editor.setTolerance(Vertex::of(store, *v.begin()), 2.5e-6), Error::None);
  return body;
}

// Comparing bit patterns tells -0.0 from 0.0 and one NaN from another, which comparing the numbers
// cannot do.
std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// An attribute definition with one field of every type, several per entity, with field names.
int everyFieldDefinition(Store& store) {
  AttributeDefinition d;
  d.name = "TEST_EVERY_FIELD";
  d.definitionClass = 5;
  d.severalPerEntity = true;
  d.owners = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_GROUP, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_CURVE};
  // Relies on the field types being numbered without gaps. everyField() fills the fields in this
  // same order, so a type added at the end needs a value there too.
  for (int t = ZORQMIL_FIELD_INTEGER; t <= ZORQMIL_FIELD_UNICODE; ++t) {
    d.fieldTypes.push_back(FieldType(t));
    d.fieldNames.push_back("field " + std::to_string(t));
  }
  return take(store.createDefinition(d));
}

int everyField(Store& store, int definition, int owner) {
  const int a = take(createAttribute(store, definition, owner));
  // A NaN with payload bits set, to show that the bits survive and not just the fact that it is no
  // number.
  const double nan = std::bit_cast<double>(std::uint64_t{0x7ff8dead0000beefULL});
  // Values at the edges of what a field can hold: a negative zero, the smallest double above zero,
  // an infinity, the largest int, text beyond ASCII. The string is given its length of 38 because
  // it holds a zero character, where a plain literal would end. The monostate stands for a field
  // without a value.
  std::vector<FieldValue> values{std::vector<int>{0, -7, std::numeric_limits<int>::max()},
                                 std::vector<double>{-0.0, 5e-324, nan, std::numeric_limits<double>::infinity(), 0.1},
                                 std::string("text with spaces\nand a line end\0inside", 38),
                                 std::vector<Coords3>{{1, 2, 3}},
                                 std::vector<Coords3>{{-1, 0, 1e300}},
                                 std::vector<Coords3>{{0, 0, 1}, {0, 1, 0}},
                                 std::vector<Axis>{{{1, 1, 1}, {0, 0, 1}}},
                                 std::monostate{},
                                 std::vector<std::uintptr_t>{0xdeadbeefcafef00dULL, 0},
                                 std::u16string(u"Grüße, 世界")};
  for (int f = 0; f < int(values.size()); ++f) {
    const int type = f;
    EXPECT_EQ(setField(store, a, type, values[f]), Error::None) << "field " << f;
  }
  return a;
}

}  // namespace

// Needs the predefined name and colour definitions in the store, and a store that does not yet
// have TEST_EVERY_FIELD, so call it once per session.
PartModels buildPartModels(Store& store) {
  PartModels m;
  const int definition = everyFieldDefinition(store);
  // The cube is not listed in the tops. It gets into the file only because instances place it.
  m.cube = makeCube(true).body;
  const int faceGroup = take(createGroup(store, m.cube, ZORQMIL_CLASS_FACE));
  const auto cubeFaces = faces(store, m.cube);
  EXPECT_EQ(addMember(store, faceGroup, cubeFaces[0]), Error::None);
  EXPECT_EQ(addMember(store, faceGroup, cubeFaces[3]), Error::None);
  m.everyField = everyField(store, definition, cubeFaces[0]);
  // A second attribute of the same definition on the same face, which the definition's
  // severalPerEntity allows.
  everyField(store, definition, cubeFaces[0]);
  everyField(store, definition, faceGroup);
  const int name = store.definitionByName("ATTRIB_JGENERIC_NAME");
  const int named = take(createAttribute(store, name, m.cube));
  EXPECT_EQ(setField(store, named, 0, std::string("cube")), Error::None);

  // A sub-assembly places the cube twice, once moved; the top places the sub-assembly under the
  // same transform, shared.
  const int moved = createTransform(store, {1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  const int sub = createAssembly(store);
  // The 0 means that the instance has no transform.
  take(createInstance(store, sub, m.cube, 0));
  const int placed = take(createInstance(store, sub, m.cube, moved));
  const int top = createAssembly(store);
  const int subPlaced = take(createInstance(store, top, sub, moved));
  everyField(store, definition, placed);
  const int instances = take(createGroup(store, top));
  EXPECT_EQ(addMember(store, instances, subPlaced), Error::None);

  // A braced list is evaluated from left to right, so the bodies are made in this order. The tests
  // rely on the assembly being first and the cylinder second.
  m.tops = {top, cylinder(store), sphereWithCavity(store), sheet(store), wire(store)};
  m.tops.push_back(buildPointBody(store));
  for (int body : everyGeometryClass(store)) m.tops.push_back(body);
  everyField(store, definition, *store.members(m.tops.back(), ZORQMIL_CLASS_FACE).begin());
  return m;
}

// The smallest body with an attribute, also used on its own where a test needs a short file. Its
// colour is the only one among the models, and the test of the receive hook counts on that.
int buildPointBody(Store& store) {
  const int body = makePointBody({0.5, -0.25, 1e-3});
  const int a = take(createAttribute(store, store.definitionByName("ATTRIB_JGENERIC_COLOUR"), body));
  EXPECT_EQ(setField(store, a, 0, std::vector<double>{0.25}), Error::None);
  return body;
}

namespace {

// The hexadecimal form gives the exact value without rounding, so two texts are equal only if the
// numbers are. The longest finite value takes 24 characters, well within the buffer.
std::string exact(double d) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%a", d);
  return buffer;
}
void describe(std::ostream& out, const Vec3& v) { out << exact(v.x) << ',' << exact(v.y) << ',' << exact(v.z) << ' '; }
// The y axis is left out, since z and x determine it.
void describe(std::ostream& out, const Frame& f) {
  describe(out, f.location()), describe(out, f.z()), describe(out, f.x());
}

// Declared ahead because curves and surfaces describe each other: a parameter curve writes its
// surface, and a swept surface its profile.
void describe(std::ostream& out, const CurveRef& c);
void describe(std::ostream& out, const SurfaceRef& s);

template <class R>
void describeRecord(std::ostream& out, const R& r) {
  for (double x : r) out << exact(x) << ' ';
}

// Writes the class code and then the values that define the curve, with bases nested in brackets
// of their own. A basis is written out again wherever it is used; that it is shared shows in the
// tags, which canonical() handles.
void describe(std::ostream& out, const CurveRef& c) {
  out << '(' << c->classCode() << ' ';
  if (auto* l = dynamic_cast<const Line*>(c.get())) describe(out, l->location()), describe(out, l->direction());
  if (auto* k = dynamic_cast<const Conic*>(c.get()))
    describe(out, k->frame()), out << exact(k->majorRadius()) << ' ' << exact(k->minorRadius());
  if (auto* b = dynamic_cast<const BSplineCurve*>(c.get())) {
    const auto r = b->record();
    out << r.degree << ' ' << r.coordinates << ' ' << r.rational << ' ' << r.periodic << ' ';
    describeRecord(out, r.knots), describeRecord(out, r.vertices);
    for (int m : r.multiplicities) out << m << ' ';
  }
  if (auto* t = dynamic_cast<const TrimmedCurve*>(c.get()))
    describe(out, t->basis()), out << exact(t->interval().low) << ' ' << exact(t->interval().high);
  if (auto* p = dynamic_cast<const SurfaceParameterCurve*>(c.get()))
    describe(out, p->surface()), describe(out, p->curve2d());
  if (auto* i = dynamic_cast<const IntersectionCurve*>(c.get()))
    describe(out, i->first()), describe(out, i->second()), describe(out, CurveRef(i->chart()));
  out << ')';
}

// Works as for curves. The tests are separate and not a chain, so a surface can pass more than
// one: the frame comes from the common base class and the radii from the class itself.
void describe(std::ostream& out, const SurfaceRef& s) {
  out << '(' << s->classCode() << ' ';
  if (auto* p = dynamic_cast<const Plane*>(s.get())) describe(out, p->frame());
  if (auto* r = dynamic_cast<const RotationalSurface*>(s.get())) describe(out, r->frame());
  if (auto* c = dynamic_cast<const Cylinder*>(s.get())) out << exact(c->radius());
  if (auto* c = dynamic_cast<const Cone*>(s.get())) out << exact(c->radius()) << ' ' << exact(c->halfAngle());
  if (auto* c = dynamic_cast<const Sphere*>(s.get())) out << exact(c->radius());
  if (auto* t = dynamic_cast<const Torus*>(s.get())) out << exact(t->majorRadius()) << ' ' << exact(t->minorRadius());
  if (auto* b = dynamic_cast<const BSplineSurface*>(s.get())) {
    const auto r = b->record();
    out << r.uDegree << ' ' << r.vDegree << ' ' << r.uCount << ' ' << r.vCount << ' ' << r.rational;
    describeRecord(out, r.uKnots), describeRecord(out, r.vKnots), describeRecord(out, r.vertices);
  }
  if (auto* o = dynamic_cast<const OffsetSurface*>(s.get())) describe(out, o->base()), out << exact(o->offset());
  if (auto* w = dynamic_cast<const SweptSurface*>(s.get())) describe(out, w->profile()), describe(out, w->direction());
  if (auto* p = dynamic_cast<const SpunSurface*>(s.get()))
    describe(out, p->profile()), describe(out, p->axisPoint()), describe(out, p->axis());
  if (auto* b = dynamic_cast<const BlendSurface*>(s.get()))
    describe(out, b->first()), describe(out, b->second()), describe(out, b->spine()), out << exact(b->radius());
  out << ')';
}

}  // namespace

// Two partitions give the same text if they hold equal entities in the same list order. The store
// is not changed.
std::string canonical(const Store& store, int partition) {
  const auto& all = store.list(partition, ListKind::All);
  std::map<int, int> rank;
  // The size is read before the tag goes in, so ranks start at 1 and leave 0 for no reference:
  // tags 12, 15 and 40 become 1, 2 and 3.
  for (int tag : all) rank.emplace(tag, int(rank.size()) + 1);
  std::ostringstream out;
  for (int tag : all) {
    // Works on a copy, because what may differ between two equal partitions is blanked out below,
    // starting with the partition itself.
    Entity e = *store.find(tag);
    e.partition = 0;
    std::string extra;
    if (auto* a = std::get_if<AttributeData>(&e.data)) {
      // A definition belongs to the session and not to the partition, so its tag has no rank. Its
      // content is written in place of the tag, which is then set to 0.
      const AttributeDefinition& d = *store.definition(a->definition);
      extra =
          " definition " + d.name + ' ' + std::to_string(d.definitionClass) + ' ' + std::to_string(d.severalPerEntity);
      for (FieldType t : d.fieldTypes) extra += ' ' + std::to_string(t);
      for (const std::string& n : d.fieldNames) extra += " '" + n + "'";
      // Doubles are added as bit patterns, so that signed zeros and NaN payloads count in the
      // comparison.
      for (const FieldValue& f : a->fields)
        if (auto* doubles = std::get_if<std::vector<double>>(&f))
          for (double d : *doubles) extra += ' ' + std::to_string(bits(d));
      a->definition = 0;
    }
    std::ostringstream geometry;
    // The geometry is written by value and then dropped from the copy, since the two partitions
    // hold separate objects for equal shapes.
    if (auto* c = std::get_if<CurveData>(&e.data)) describe(geometry, c->geometry), c->geometry.reset();
    if (auto* s = std::get_if<SurfaceData>(&e.data)) describe(geometry, s->geometry), s->geometry.reset();
    // A 0 stays 0. A tag that is not in the partition's list makes at() throw, so a reference that
    // leads out of the partition cannot pass unnoticed.
    forEachTag(e, [&](int& t) { t = t ? rank.at(t) : 0; });
    out << dumpEntity(e) << extra << ' ' << geometry.str() << '\n';
  }
  return out.str();
}

}  // namespace kernel::testing
