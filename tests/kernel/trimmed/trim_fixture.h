// Trimming curves written as 2D B-splines on a surface (made curves on the surface through the
// interface), and the sheet made from them, with its area and check.
#pragma once

#include <cmath>
#include <vector>

#include "../check/check_fixture.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_record.h"
#include "store/geometry.h"

namespace kernel::testing {

struct Trim {
  ZORQMILTag pcurve = 0;
  int loop = 1;
};

struct Sheet {
  ZORQMILResult result = -1;
  ZORQMILTag body = 0;
  int state = 0;
};

class TrimmedSheets : public KernelSession {
 public:
  // A curve on the surface along a 2D B-spline of the record, parameters 0 to 1.
  ZORQMILTag onSurface(ZORQMILTag surface, BSplineCurveRecord r) {
    const int curve2d = createCurve(store(), ZORQMIL_CLASS_BCURVE, BSplineCurve::make(r).curve).value;
    ZORQMILPCurveDef def;
    def.curve2D = curve2d, def.surface = surface, def.interval = {0, 1};
    ZORQMILTag pcurve = 0;
    EXPECT_EQ(ZORQMILPCurveCreate(&def, &pcurve), ZORQMIL_OK);
    return pcurve;
  }
  // The straight line from a to b in (u, v).
  ZORQMILTag line(ZORQMILTag surface, UV a, UV b) {
    BSplineCurveRecord r;
    r.degree = 1, r.coordinates = 2, r.vertices = {a.u, a.v, b.u, b.v}, r.knots = {0, 1}, r.multiplicities = {2, 2};
    return onSurface(surface, r);
  }
  // The circle of radius r about c in (u, v), anticlockwise unless told otherwise, as an exact
  // rational quadratic from and to (c.u + r, c.v).
  ZORQMILTag circle(ZORQMILTag surface, UV c, double r, bool anticlockwise = true) {
    const double w = std::sqrt(0.5);
    const double x[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, y[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    BSplineCurveRecord rec;
    rec.degree = 2, rec.coordinates = 2, rec.rational = true;
    for (int k = 0; k < 9; ++k) {
      const int i = anticlockwise ? k : 8 - k;
      const double weight = i % 2 ? w : 1.0;
      rec.vertices.insert(rec.vertices.end(), {(c.u + r * x[i]) * weight, (c.v + r * y[i]) * weight, weight});
    }
    rec.knots = {0, 0.25, 0.5, 0.75, 1}, rec.multiplicities = {3, 2, 2, 2, 3};
    return onSurface(surface, rec);
  }
  // The rectangle [u0, u1] x [v0, v1] anticlockwise (clockwise when told), one line per side.
  std::vector<Trim> rectangle(ZORQMILTag surface, UV low, UV high, int loop = 1, bool anticlockwise = true) {
    const UV c[4] = {low, {high.u, low.v}, high, {low.u, high.v}};
    std::vector<Trim> sides;
    for (int k = 0; k < 4; ++k) {
      const int a = anticlockwise ? k : (4 - k) % 4, b = anticlockwise ? (k + 1) % 4 : (7 - k) % 4;
      sides.push_back({line(surface, c[a], c[b]), loop});
    }
    return sides;
  }

  Sheet make(ZORQMILTag surface, const std::vector<Trim>& trims, double tolerance = 1e-6,
             const ZORQMILSurfaceMakeTrimmedSheetOpt& options = allFlags()) {
    std::vector<ZORQMILTag> curves;
    std::vector<ZORQMILDomain> intervals;
    std::vector<int> loops, regions;
    for (const Trim& t : trims) curves.push_back(t.pcurve), intervals.push_back({0, 1}), loops.push_back(t.loop);
    regions.assign(trims.size(), 1);
    ZORQMILSurfaceTrimDataDef data;
    data.count = int(trims.size()), data.pcurves = curves.data(), data.intervals = intervals.data();
    data.loops = loops.data(), data.regions = regions.data();
    Sheet s;
    s.result = ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(surface, data, tolerance, &options, &s.body, &s.state);
    return s;
  }
  static ZORQMILSurfaceMakeTrimmedSheetOpt allFlags() {
    ZORQMILSurfaceMakeTrimmedSheetOpt o;
    o.closeGaps = o.crossSeams = o.orderCurves = true;
    return o;
  }

  // Every entity of the current partition, to show that a refusal left nothing behind.
  std::size_t entities() { return store().list(store().currentPartition(), ListKind::All).size(); }

  static double area(ZORQMILTag body) {
    ZORQMILTplgyMassPropsOpt o;
    double amount = -1, mass = 0, centre[3], periphery = 0;
    EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.999, &o, &amount, &mass, centre, nullptr, &periphery, true), ZORQMIL_OK);
    return amount;
  }
};

}  // namespace kernel::testing
