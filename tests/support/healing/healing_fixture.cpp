/*
 * Makes points, planes, polylines and flat sheets for the healing tests, and reads bodies back to
 * judge what healing did to them. The polygon helpers all end in makePolygonOn, which builds the
 * topology first and attaches geometry afterwards. A reading taken by readSound before healing is
 * handed to expectUnchanged after it. Failed kernel calls are reported as test failures, but the
 * helpers that return a value still return, so a test can run on with an unusable result.
 */
#include "healing_fixture.h"

#include <cmath>

#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/session.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "zorqoption.h"
#include "zorqtranslationevents.h"

namespace healing_testing {

ZORQMILTag makePoint(const Point& at) {
  const ZORQMILPointDef def{at[0], at[1], at[2]};
  ZORQMILTag tag = 0;
  EXPECT_EQ(ZORQMILCreatePoint(&def, &tag), ZORQMIL_OK);
  return tag;
}

// The directions are passed on as given, without normalising, so callers supply unit vectors at
// right angles to each other.
ZORQMILTag makePlane(const ZORQMILVector& origin, const ZORQMILVector& normal, const ZORQMILVector& reference) {
  ZORQMILPlaneDef def;
  def.basis.location = origin;
  def.basis.axis = normal;
  def.basis.refDirection = reference;
  ZORQMILTag tag = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&def, &tag), ZORQMIL_OK);
  return tag;
}

// Curves of the adjoining edges are left alone, so a caller must reattach them if the edges are to
// follow. A failed assertion leaves only this function, and the caller carries on.
void movePoint(ZORQMILTag vertex, const Point& to) {
  const ZORQMILTag moved = makePoint(to);
  // The old point has to come off before the vertex can take the new one.
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(vertex), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(1, &vertex, &moved), ZORQMIL_OK);
}

// Needs at least two points. Point k lies at parameter k, and the end knots are doubled so that
// the curve reaches its first and last point: four points give knots 0, 0, 1, 2, 3, 3.
ZORQMILTag makePolyline(const std::vector<Point>& points) {
  std::vector<double> vertices, knots{0.0};
  for (const Point& p : points) vertices.insert(vertices.end(), p.begin(), p.end());
  for (int i = 0; i < static_cast<int>(points.size()); ++i) knots.push_back(i);
  knots.push_back(static_cast<double>(points.size()) - 1);
  // The setting belongs to the session, so its earlier value is kept and put back rather than
  // assumed to be on.
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  ZORQMILTag curve = 0;
  EXPECT_EQ(
      ZORQMILCreateBSplineCurve_2(3, 2, static_cast<int>(points.size()), vertices.data(), knots.data(), false, &curve),
      ZORQMIL_OK);
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  return curve;
}

// Corners are listed once each, without repeating the first, counterclockwise about the surface
// normal. Neighbouring corners must differ, since a line is laid between them. Nothing here checks
// that the corners lie on the surface or that the outline avoids itself, which is what lets tests
// build faulty outlines.
Polygon makePolygonOn(const std::vector<Point>& corners, ZORQMILTag surface) {
  kernel::testing::Relations r;
  const int shell = r.shell();
  const int n = static_cast<int>(corners.size());
  std::vector<int> v, e;
  for (int i = 0; i < n; ++i) v.push_back(r.vertex());
  for (int i = 0; i < n; ++i) e.push_back(r.edge(v[i], v[(i + 1) % n]));
  const int face = r.face(shell);
  const int loop = r.loop(face);
  for (int i = 0; i < n; ++i) r.fin(loop, e[i], true);
  // A temporary second face uses every edge the other way round, so the shell is closed while it
  // is built.
  const int closing = r.face(shell);
  const int back = r.loop(closing);
  for (int i = n - 1; i >= 0; --i) r.fin(back, e[i], false);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  Polygon p;
  p.body = built.body;
  p.face = built.tags[face];
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[closing]), ZORQMIL_OK);
  std::vector<ZORQMILTag> points, curves;
  for (int i = 0; i < n; ++i) {
    // Vertex i is corner i and edge i leaves it for the next corner. Tests pick the part to spoil
    // by these indices.
    p.vertices.push_back(built.tags[v[i]]);
    p.edges.push_back(built.tags[e[i]]);
    points.push_back(makePoint(corners[i]));
    curves.push_back(makeLine(corners[i], corners[(i + 1) % n]));
  }
  EXPECT_EQ(ZORQMILVertexAttachPoint(n, p.vertices.data(), points.data()), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(n, p.edges.data(), curves.data()), ZORQMIL_OK);
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &p.face, &surface, &sense), ZORQMIL_OK);
  return p;
}

// The plane passes through the first corner, so the list must not be empty; the other corners have
// no influence on it.
Polygon makePolygon(const std::vector<Point>& corners, const ZORQMILVector& normal, const ZORQMILVector& reference) {
  const Point& o = corners.front();
  return makePolygonOn(corners, makePlane({o[0], o[1], o[2]}, normal, reference));
}

// Starts at the low corner and goes counterclockwise seen from +z, so edge 1 is the side at x +
// side and vertex 2 the corner opposite the start.
Polygon makeSquare(double x, double y, double side, double z) {
  return makePolygon({{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}});
}

bool hasFault(ZORQMILTag body, int code) {
  for (int found : faultCodes(body))
    if (found == code) return true;
  return false;
}

std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return jgeneric::testing::listOf(ZORQMILBodyGetFaces, body); }

int faceCount(const std::vector<ZORQMILTag>& bodies) {
  int count = 0;
  for (ZORQMILTag body : bodies) count += static_cast<int>(facesOf(body).size());
  return count;
}

double areaOf(const std::vector<ZORQMILTag>& bodies) {
  double total = 0.0;
  for (ZORQMILTag body : bodies) {
    const std::vector<ZORQMILTag> faces = facesOf(body);
    double area = 0.0;
    // Measuring the faces instead of the body gives solids and sheets the same treatment. The null
    // arguments are results not asked for.
    EXPECT_EQ(ZORQMILGetMassProps(static_cast<int>(faces.size()), faces.data(), 0.0, nullptr, &area, nullptr, nullptr,
                                  nullptr, nullptr, false),
              ZORQMIL_OK);
    total += area;
  }
  return total;
}

// A body that already has faults would be no basis for comparison, so that fails the test here.
SoundReading readSound(ZORQMILTag body) {
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
  return {facesOf(body), jgeneric::testing::listOf(ZORQMILBodyGetEdges, body), areaOf({body})};
}

// Tags are compared in order, so a face or edge replaced by an identical one counts as a change.
// The area may differ by one part in 1e9, which is 6e-9 for a unit cube.
void expectUnchanged(const SoundReading& before, ZORQMILTag body) {
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
  EXPECT_EQ(facesOf(body), before.faces);
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, body), before.edges);
  EXPECT_NEAR(areaOf({body}), before.area, 1e-9 * before.area);
}

// The option is static and keeps its value after the test, so a test that changes it has to set it
// back.
void setDeepHealing(int level) { Ps_OptionDoc::_deepHealing->SetValue(level); }

// The bus is given this object's address, so the capture must stay where it is until its
// destructor unsubscribes it.
WarningCapture::WarningCapture() { ZORCEventBus::Subscribe(this); }
WarningCapture::~WarningCapture() { ZORCEventBus::Unsubscribe(this); }
void WarningCapture::OnEvent(ZORCEvent& event) {
  // Events of other types give a null pointer here and are passed over.
  if (auto* warning = dynamic_cast<ZORQWarningEvent*>(&event)) warnings.push_back(warning->GetText());
}

// The result follows the order of the instances, and a part placed twice appears twice.
std::vector<ZORQMILTag> partsOf(const std::vector<ZORQMILTag>& instances) {
  std::vector<ZORQMILTag> parts;
  for (ZORQMILTag instance : instances) {
    ZORQMILInstanceDef def;
    EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
    parts.push_back(def.part);
  }
  return parts;
}

}  // namespace healing_testing
