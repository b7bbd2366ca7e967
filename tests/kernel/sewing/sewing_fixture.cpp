#include "sewing_fixture.h"

#include <algorithm>
#include <cmath>

#include "api/session.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_record.h"
#include "store/geometry.h"

namespace kernel::testing_sewing {

namespace {

std::vector<ZORQMILTag> taken(int count, ZORQMILTag* tags) {
  std::vector<ZORQMILTag> out(tags, tags + count);
  if (count) ZORQMILMemoryRelease(tags);
  return out;
}

ZORQMILTag rectangle(const Point& at, const Point& x, const Point& y, double a, double b) {
  ZORQMILPlaneDef plane;
  plane.basis.location = {at[0], at[1], at[2]};
  plane.basis.refDirection = {x[0], x[1], x[2]};
  plane.basis.axis = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  ZORQMILTag surface = 0, sheet = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&plane, &surface), ZORQMIL_OK);
  ZORQMILSpan span;
  span.umin = 0, span.vmin = 0, span.umax = a, span.vmax = b;
  EXPECT_EQ(ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet), ZORQMIL_OK);
  return sheet;
}

// A curve on the surface along the 2D B-spline of the record, parameters 0 to 1.
ZORQMILTag pcurveOn(ZORQMILTag surface, const BSplineCurveRecord& r) {
  Store& store = runningSession()->store;
  ZORQMILPCurveDef def;
  def.curve2D = createCurve(store, ZORQMIL_CLASS_BCURVE, BSplineCurve::make(r).curve).value;
  def.surface = surface, def.interval = {0, 1};
  ZORQMILTag pcurve = 0;
  EXPECT_EQ(ZORQMILPCurveCreate(&def, &pcurve), ZORQMIL_OK);
  return pcurve;
}

// The circle of the radius about the origin of (u, v), anticlockwise from (radius, 0), as an exact
// rational quadratic B-spline on the surface.
ZORQMILTag circleOn(ZORQMILTag surface, double radius) {
  const double w = std::sqrt(0.5);
  const double x[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, y[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  BSplineCurveRecord r;
  r.degree = 2, r.coordinates = 2, r.rational = true;
  for (int i = 0; i < 9; ++i) {
    const double weight = i % 2 ? w : 1.0;
    r.vertices.insert(r.vertices.end(), {radius * x[i] * weight, radius * y[i] * weight, weight});
  }
  r.knots = {0, 0.25, 0.5, 0.75, 1}, r.multiplicities = {3, 2, 2, 2, 3};
  return pcurveOn(surface, r);
}

ZORQMILTag lineOn(ZORQMILTag surface, const std::array<double, 2>& a, const std::array<double, 2>& b) {
  BSplineCurveRecord r;
  r.degree = 1, r.coordinates = 2, r.vertices = {a[0], a[1], b[0], b[1]}, r.knots = {0, 1}, r.multiplicities = {2, 2};
  return pcurveOn(surface, r);
}

ZORQMILTag planeAt(double height, bool up) {
  ZORQMILPlaneDef plane;
  plane.basis.location = {0, 0, height};
  plane.basis.refDirection = {1, 0, 0};
  plane.basis.axis = {0, 0, up ? 1.0 : -1.0};
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&plane, &surface), ZORQMIL_OK);
  return surface;
}

// A one-loop sheet of the curves on the surface, its gaps closed within the tolerance.
ZORQMILTag trimmedSheet(ZORQMILTag surface, std::vector<ZORQMILTag> pcurves, double tolerance) {
  const int count = int(pcurves.size());
  std::vector<ZORQMILDomain> intervals(count, ZORQMILDomain{0, 1});
  std::vector<int> loops(count, 1), regions(count, 1);
  ZORQMILSurfaceTrimDataDef data;
  data.count = count, data.pcurves = pcurves.data(), data.intervals = intervals.data();
  data.loops = loops.data(), data.regions = regions.data();
  ZORQMILSurfaceMakeTrimmedSheetOpt options;
  options.closeGaps = options.crossSeams = options.orderCurves = true;
  ZORQMILTag sheet = 0;
  int state = 0;
  EXPECT_EQ(ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(surface, data, tolerance, &options, &sheet, &state),
            ZORQMIL_OK);
  return sheet;
}

}  // namespace

ZORQMILTag SewingTest::tracedDisc(double radius, double height, bool up) {
  const ZORQMILTag surface = planeAt(height, up);
  return trimmedSheet(surface, {circleOn(surface, radius)}, 1e-6);
}

ZORQMILTag SewingTest::squareWithGap(double side, double at, double gap) {
  const ZORQMILTag surface = planeAt(0, true);
  return trimmedSheet(surface,
                      {lineOn(surface, {0, 0}, {at - gap / 2, 0}), lineOn(surface, {at + gap / 2, 0}, {side, 0}),
                       lineOn(surface, {side, 0}, {side, side}), lineOn(surface, {side, side}, {0, side}),
                       lineOn(surface, {0, side}, {0, 0})},
                      10 * gap);
}

std::vector<ZORQMILTag> SewingTest::boxSheets(const Point& d) {
  const Point X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
  return {rectangle({0, 0, 0}, Y, X, d[1], d[0]), rectangle({0, 0, d[2]}, X, Y, d[0], d[1]),
          rectangle({0, 0, 0}, X, Z, d[0], d[2]), rectangle({0, d[1], 0}, Z, X, d[2], d[0]),
          rectangle({0, 0, 0}, Z, Y, d[2], d[1]), rectangle({d[0], 0, 0}, Y, Z, d[1], d[2])};
}

ZORQMILTag SewingTest::plate(const Point& at, double a, double b) { return rectangle(at, {1, 0, 0}, {0, 1, 0}, a, b); }
ZORQMILTag SewingTest::wall(const Point& at, double a, double b) { return rectangle(at, {1, 0, 0}, {0, 0, 1}, a, b); }

std::vector<ZORQMILTag> SewingTest::sheetsOfFaces(ZORQMILTag body) {
  std::vector<ZORQMILTag> sheets;
  for (ZORQMILTag f : faces(body)) {
    ZORQMILTag sheet = 0;
    EXPECT_EQ(ZORQMILFaceMakeSheetBody(1, &f, &sheet), ZORQMIL_OK);
    sheets.push_back(sheet);
  }
  EXPECT_EQ(ZORQMILDeleteEntity(1, &body), ZORQMIL_OK);
  return sheets;
}

void SewingTest::move(ZORQMILTag body, const Point& by) {
  ZORQMILMorphDef m;
  m.m[3] = by[0], m.m[7] = by[1], m.m[11] = by[2];
  ZORQMILTag transform = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&m, &transform), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILBodyTransform(body, transform, 1e-8), ZORQMIL_OK);
}

void SewingTest::loosen(const std::vector<ZORQMILTag>& sheets, double most) {
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const double k = double(i + 1);
    move(sheets[i], {most * std::sin(1.3 * k), most * std::cos(2.1 * k), most * std::sin(0.7 * k + 1)});
  }
}

Stitched SewingTest::stitch(const std::vector<ZORQMILTag>& bodies, double maxTolerance, int splitResult,
                            double finest) {
  std::vector<double> ladder;
  for (double t = finest; t < maxTolerance * 1.0001; t *= 10) ladder.push_back(t);
  ZORQMILSewBodiesOpt o;
  o.makeSolids = true;
  o.orientSheets = true;
  o.allowGeneral = false;
  o.nTolerances = int(ladder.size());
  o.tolerances = ladder.data();
  o.splitResult = splitResult;
  int nSewn = 0, nUnsewn = 0, nProblems = 0;
  ZORQMILTag *sewn = nullptr, *unsewn = nullptr;
  ZORQMILBodyProblemGroup* problems = nullptr;
  Stitched out;
  out.result = ZORQMILStitchBodies(int(bodies.size()), bodies.data(), maxTolerance, &o, &nSewn, &sewn, &nUnsewn,
                                   &unsewn, &nProblems, &problems);
  out.sewn = taken(nSewn, sewn);
  out.unsewn = taken(nUnsewn, unsewn);
  for (int i = 0; i < nProblems; ++i) {
    out.problemKinds.push_back(problems[i].kind);
    ZORQMILArrayDelete(problems[i].entities);
  }
  if (nProblems) ZORQMILArrayDelete(problems);
  return out;
}

ZORQMILBodyTypeEnm SewingTest::typeOf(ZORQMILTag body) {
  ZORQMILBodyTypeEnm type{};
  EXPECT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
  return type;
}

double SewingTest::amountOf(ZORQMILTag body) {
  double amount = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.99, nullptr, &amount, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  return amount;
}

double SewingTest::areaOf(ZORQMILTag solid) {
  double area = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &solid, 0.99, nullptr, nullptr, nullptr, nullptr, nullptr, &area, false),
            ZORQMIL_OK);
  return area;
}

std::vector<ZORQMILTag> SewingTest::faces(ZORQMILTag body) { return listOf(ZORQMILBodyGetFaces, body); }
std::vector<ZORQMILTag> SewingTest::edges(ZORQMILTag body) { return listOf(ZORQMILBodyGetEdges, body); }
std::vector<ZORQMILTag> SewingTest::vertices(ZORQMILTag body) { return listOf(ZORQMILBodyGetVertices, body); }

double SewingTest::widestVertexTolerance(ZORQMILTag body) {
  double widest = 0;
  for (ZORQMILTag v : vertices(body)) {
    double tolerance = 0;
    EXPECT_EQ(ZORQMILVertexGetTolerance(v, &tolerance), ZORQMIL_OK);
    widest = std::max(widest, tolerance);
  }
  return widest;
}

int SewingTest::freeEdgeCount(ZORQMILTag body) {
  int free = 0;
  for (ZORQMILTag e : edges(body)) free += listOf(ZORQMILEdgeGetCoedges, e).size() == 1;
  return free;
}

double SewingTest::closedEdgeVertexOffset(ZORQMILTag body) {
  double most = 0;
  for (ZORQMILTag e : edges(body)) {
    ZORQMILTag v[2] = {0, 0}, curve = 0, point = 0;
    EXPECT_EQ(ZORQMILEdgeGetVertices(e, v), ZORQMIL_OK);
    if (!v[0] || v[0] != v[1]) continue;
    ZORQMILDomain domain;
    ZORQMILPointDef at;
    EXPECT_EQ(ZORQMILEdgeGetCurve(e, &curve), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILEdgeGetDomain(e, &domain), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILVertexGetPoint(v[0], &point), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    for (double t : {domain.low, domain.high}) {
      ZORQMILVector p;
      EXPECT_EQ(ZORQMILEvaluateCurve(curve, t, 0, &p), ZORQMIL_OK);
      most = std::max(most, std::hypot(p.x - at.x, p.y - at.y, p.z - at.z));
    }
  }
  return most;
}

}  // namespace kernel::testing_sewing
