/*
 * Builds planes, sheets and curves in the kernel and measures or lists what is there, handing
 * results on as tags or plain values. The creating calls are checked with EXPECT_EQ, which records
 * a refusal but lets the helper return, so the tag is then 0 unless the kernel wrote one. Arrays
 * the kernel allocates are copied into vectors and released before the helper returns.
 */
#include "sheets_fixture.h"

#include "support/kernel/curve_record.h"

namespace sheets_test {

namespace {
ZORQMILVector vec(const Point& p) { return {p[0], p[1], p[2]}; }

// A degree-1 curve needs n + 2 knots counted with multiplicity, so the end knots count twice:
// three points give knots 0, 1, 2 with multiplicities 2, 1, 2. Point i therefore lies at parameter
// i. At least two points are needed.
ZORQMILTag polyline(const std::vector<double>& poles, int dimension, int n) {
  kernel::testing::CurveRecord record{.degree = 1, .dimension = dimension, .vertices = poles};
  for (int i = 0; i < n; ++i) {
    record.knots.push_back(i);
    record.multiplicities.push_back(i == 0 || i == n - 1 ? 2 : 1);
  }
  return kernel::testing::bsplineCurve(record);
}
}  // namespace

ZORQMILTag plane(Point at, Point normal, Point ref) {
  ZORQMILPlaneDef def;
  def.basis.location = vec(at);
  def.basis.axis = vec(normal);
  def.basis.refDirection = vec(ref);
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&def, &surface), ZORQMIL_OK);
  return surface;
}

ZORQMILTag rectangleSheet(ZORQMILTag surface, double u0, double v0, double u1, double v1) {
  const ZORQMILSpan span(u0, v0, u1, v1);
  ZORQMILTag body = 0;
  EXPECT_EQ(ZORQMILSurfaceMakeSheetBody(surface, &span, &body), ZORQMIL_OK);
  return body;
}

ZORQMILTag polyline2D(const std::vector<std::array<double, 2>>& points) {
  std::vector<double> poles;
  for (const auto& p : points) poles.insert(poles.end(), {p[0], p[1]});
  return polyline(poles, 2, static_cast<int>(points.size()));
}

ZORQMILTag polyline3D(const std::vector<Point>& points) {
  std::vector<double> poles;
  for (const auto& p : points) poles.insert(poles.end(), {p[0], p[1], p[2]});
  return polyline(poles, 3, static_cast<int>(points.size()));
}

// One curve may come back as several pieces, hence the vector.
std::vector<ZORQMILTag> embedded(ZORQMILTag curve2D, ZORQMILTag surface) {
  int n = 0;
  ZORQMILTag* curves = nullptr;
  EXPECT_EQ(ZORQMILCurveEmbedOnSurface(curve2D, surface, &n, &curves), ZORQMIL_OK);
  std::vector<ZORQMILTag> result(curves, curves + n);
  ZORQMILMemoryRelease(curves);
  return result;
}

ZORQMILVector at(ZORQMILTag curve, double t) {
  ZORQMILVector p;
  ZORQMILEvaluateCurve(curve, t, 0, &p);
  return p;
}

double amountOf(ZORQMILTag body) {
  const ZORQMILTplgyMassPropsOpt options;
  // The call fills every one of these; only the amount is handed on.
  double amount = 0, mass = 0, centre[3], inertia[9], periphery = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, &options, &amount, &mass, centre, inertia, &periphery, false),
            ZORQMIL_OK);
  return amount;
}

// Lists taken before and after an operation show which bodies it added or removed.
std::vector<ZORQMILTag> bodiesInSession() {
  ZORQMILTag partition = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  int n = 0;
  ZORQMILTag* bodies = nullptr;
  ZORQMILPartitionAskBodies(partition, &n, &bodies);
  std::vector<ZORQMILTag> result(bodies, bodies + n);
  ZORQMILMemoryRelease(bodies);
  return result;
}

bool isEntity(ZORQMILTag tag) { return jgeneric::testing::isEntity(tag); }

int faultsOf(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int n = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, &options, &n, &faults), ZORQMIL_OK);
  ZORQMILArrayDelete(faults);
  return n;
}

}  // namespace sheets_test
