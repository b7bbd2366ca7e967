// Framework curves written into the kernel: parameter maps carried into the kernel curve, circles told from
// ellipses, B-splines mended and made periodic, parameter curves carried through the surface's map.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "kernelcurves.h"
#include "options/ps_optiondoc.h"
#include "ps_pcurve.h"
#include "session/ps_system.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/sinkcapture.h"
#include "writing/ps_curvexltr.h"
#include "writing/ps_pcurvecreator.h"
#include "zorqcurvedef2d.h"
#include "zorqcurvedef3d.h"
#include "zorqstreamformatter.h"

namespace {

using jgeneric::testing::LoadedComponent;
using jgeneric::testing::SinkCapture;
using namespace curves;

// The class starts at 0, so that is the result if the query leaves it unset.
int kernelClass(ZORQMILTag tag) {
  int cls = 0;
  ZORQMILEntityGetClass(tag, &cls);
  return cls;
}

// Besides the identity and the plain reversal there are two general maps, so that scale and offset
// are tried together. All of them can be inverted, which the expected points rely on.
const Gk_LinMap kMaps[] = {Gk_LinMap(), Gk_LinMap(2.0, 1.0), Gk_LinMap(-0.5, 3.0), Gk_LinMap::reversal()};

class Writing : public LoadedComponent {};

// The map takes the definition's parameter to the outer one; the kernel line must run through the
// definition's point at map⁻¹(t) where the written domain stands for t.
TEST_F(Writing, LinesCarryTheParameterMap) {
  const ZORQLineDef3D def(ZORQPoint3D(1, 0, 0), ZORQPoint3D(0, 0, 2));
  for (const Gk_LinMap& map : kMaps) {
    Ps_CurveTranslator translator(ZORQMorph3D(), Gk_Domain(0, 1), false);
    // The map has to be set before the callback, because the curve and its domain are produced
    // there.
    translator.setMap(map);
    translator.doCallback(def);
    const Gk_Domain written = translator.getDomain();
    for (double f : {0.0, 0.5, 1.0}) {
      ZORQMILVector tangent;
      const ZORQPoint3D got = p3(at(translator.getCurve(), written.locate(f), &tangent));
      // The outer domain is the fixed [0, 1] whatever the map is, while the written domain depends
      // on it. The common fraction f ties the two together.
      const double t = Gk_Domain(0, 1).locate(f);
      EXPECT_LT((got - def.eval(map.inverse()(t))).Length(), 1e-12) << map.factor() << " at " << f;
    }
  }
  Ps_CurveTranslator identity(ZORQMorph3D(), Gk_Domain(0, 1), false);
  identity.doCallback(def);
  ZORQMILLineDef line;
  ZORQMILGetLine(identity.getCurve(), &line);
  // The kernel line has a unit direction, so the length 2 of the definition's direction moves into
  // the range: [0, 1] becomes [0, 2].
  EXPECT_EQ(p3(line.direction), ZORQPoint3D(0, 0, 1));
  EXPECT_TRUE(identity.getDomain().isSame(Gk_Domain(0, 2), 1e-15));
}

// Axes of 2 and 2 + 1e-13 count as equal and give a circle. EXPECT_DOUBLE_EQ allows only 4 units
// in the last place, so the radius must be 2 itself and not a mean of the two lengths.
TEST_F(Writing, EllipsesWithEqualAxesBecomeCircles) {
  const ZORQPoint3D centre(1, 2, 3);
  Ps_CurveTranslator circle(ZORQMorph3D(), Gk_Domain(0, 1), false);
  circle.doCallback(ZORQEllipseDef3D(centre, ZORQPoint3D(2, 0, 0), ZORQPoint3D(0, 2 + 1e-13, 0)));
  ASSERT_EQ(kernelClass(circle.getCurve()), ZORQMIL_CLASS_CIRCLE);
  ZORQMILCircleDef c;
  ZORQMILGetCircle(circle.getCurve(), &c);
  EXPECT_DOUBLE_EQ(c.radius, 2.0);

  Ps_CurveTranslator ellipse(ZORQMorph3D(), Gk_Domain(0, 1), false);
  ellipse.setMap(Gk_LinMap::reversal());
  ellipse.doCallback(ZORQEllipseDef3D(centre, ZORQPoint3D(5, 0, 0), ZORQPoint3D(0, 3, 0)));
  ASSERT_EQ(kernelClass(ellipse.getCurve()), ZORQMIL_CLASS_ELLIPSE);
  ZORQMILEllipseDef e;
  ZORQMILGetEllipse(ellipse.getCurve(), &e);
  EXPECT_EQ(e.majorRadius, 5.0);
  EXPECT_EQ(e.minorRadius, 3.0);
  EXPECT_EQ(p3(e.axis), ZORQPoint3D(0, 0, -1));  // run backwards about the opposite axis
  // The opposite axis absorbs the reversal completely, so the range does not have to be negated.
  EXPECT_TRUE(ellipse.getDomain().isSame(Gk_Domain(0, 1), 1e-15));
}

// Builds a space B-spline with all weights 1. The full knot list must hold points + degree + 1
// values, for a periodic definition as well.
ZORQBSplineDef3D definition(int degree, std::vector<double> fullKnots, std::vector<ZORQPoint3D> points, bool periodic) {
  ZORQDynamicArray<double> knots;
  for (double k : fullKnots) knots.add(k);
  ZORQPolygonWeight3D polygon;
  for (const ZORQPoint3D& p : points) polygon.add(ZORQWeightPoint3D(p, 1.0));
  return ZORQBSplineDef3D(Gk_Partition(degree, knots, Gk_Def::FuzzKnot), polygon, periodic);
}

// Two cubic pieces meeting at (3, 0, 0) with the second leaving at the given slope.
ZORQBSplineDef3D kinked(double slope) {
  // The inner knot 1 has multiplicity 3, equal to the degree, so the curve passes through the
  // fourth point and the directions on its two sides are independent. It arrives along (1, 0, 0)
  // and leaves along (1, slope, 0): about 6 degrees apart for slope 0.1 and 45 degrees for slope
  // 1.
  return definition(3, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2},
                    {{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {3, 0, 0}, {4, slope, 0}, {5, 0, 0}, {6, 1, 0}}, false);
}

bool hasTangentBreak(ZORQMILTag curve) {
  int count = 0;
  // The kernel allocates the parameter array and the caller releases it. The pointer starts as
  // null so that nothing is released when no array comes back.
  double* parameters = nullptr;
  ZORQMILFindG1DiscontinuityOnBSplineCurve(curve, &count, &parameters);
  if (parameters) ZORQMILMemoryRelease(parameters);
  return count > 0;
}

// The small kink is smoothed away with or without knot removal, and the corner survives both. Knot
// removal changes only the report: with it on, neither case writes a message.
TEST_F(Writing, TangentBreaksArePrunedOrReported) {
  struct {
    const char* name;
    double slope;
    bool knotRemoval;
    const char* message;
    bool breakStays;
  } const cases[] = {
      {"small kink", 0.1, false, "Curve discontinuity pruned\n", false},
      {"corner", 1.0, false, "Curve discontinuous\n", true},
      {"small kink, knot removal", 0.1, true, "", false},
      {"corner, knot removal", 1.0, true, "", true},
  };
  for (const auto& c : cases) {
    // A new capture for each case, set up before the translator, keeps one case's message out of
    // the next comparison.
    SinkCapture sink;
    Ps_CurveTranslator translator(ZORQMorph3D(), Gk_Domain(0, 2), c.knotRemoval);
    translator.doCallback(ZORQBSCurveDef3D(kinked(c.slope)));
    ASSERT_NE(translator.getCurve(), ZORQMIL_NO_TAG) << c.name;
    EXPECT_EQ(sink.text(), c.message) << c.name;
    EXPECT_EQ(hasTangentBreak(translator.getCurve()), c.breakStays) << c.name;
    ZORQMILVector tangent;
    // Smoothing the kink must not move the end of the curve, so the last control point (6, 1, 0)
    // is still expected at parameter 2.
    EXPECT_LT((p3(at(translator.getCurve(), 2.0, &tangent)) - ZORQPoint3D(6, 1, 0)).Length(), 1e-12) << c.name;
  }
}

TEST_F(Writing, ACreatorPutsTheCurveOnItsEdge) {
  const KernelCurve kernel = line();
  const ZORQMILDomain interval{0, 1};
  ZORQMILTag wire = ZORQMIL_NO_TAG;
  // The wire body supplies an edge lying on the curve. The edge is found through the curve, and
  // its tag is copied out before the returned array is released.
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(kernel.tag, &interval, &wire), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* edges = nullptr;
  ASSERT_EQ(ZORQMILGetCurveEdges(kernel.tag, &count, &edges), ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  const ZORQMILTag edge = edges[0];
  ZORQMILMemoryRelease(edges);

  Ps_CurveCreator creator(edge, ZORQMorph3D(), Gk_Domain(0, 1));
  creator.doCallback(ZORQLineDef3D(ZORQPoint3D(1, 2, 3), ZORQPoint3D(0, 0.6, 0.8)));
  ZORQMILTag onEdge = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetCurve(edge, &onEdge);
  EXPECT_NE(creator.getCurve(), ZORQMIL_NO_TAG);
  // The edge began on the curve it was made from, so finding the creator's curve there shows that
  // the callback both made the new curve and attached it.
  EXPECT_EQ(onEdge, creator.getCurve());
}

// With the option on, coincident control points are spread before the curve goes in.
TEST_F(Writing, CoincidentControlPointsAreSpreadOnlyWhenAsked) {
  const ZORQBSplineDef3D def =
      definition(3, {0, 0, 0, 0, 1, 2, 2, 2, 2}, {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {4, 0, 0}}, false);
  for (bool fix : {false, true}) {
    // The option is set explicitly in both passes, so neither depends on the value left by an
    // earlier one.
    Ps_OptionDoc::FixCurveDegenracy->SetValue(fix);
    Ps_CurveTranslator translator(ZORQMorph3D(), Gk_Domain(0, 2), false);
    translator.doCallback(ZORQBSCurveDef3D(def));
    ZORQMILBSplCrvDef record;
    ASSERT_EQ(ZORQMILGetBSplineCurve(translator.getCurve(), &record), ZORQMIL_OK);
    const int d = record.dimension;
    // The vertices lie one after another with the record's dimension as stride, so these are the
    // second and third control points, both (1, 1, 0) in the definition. All weights are 1, so no
    // division is needed.
    const ZORQPoint3D second(record.vertices + d), third(record.vertices + 2 * d);
    // One comparison covers both passes: the points must be apart with the option on and still
    // together with it off.
    EXPECT_EQ((second - third).Length() > 1e-3, fix) << fix;
    ZORQMILBSplCrvMemoryFree(record);
  }
}

TEST_F(Writing, AnEmptyDefinitionMakesNothingAndSaysNothing) {
  SinkCapture sink;
  Ps_CurveTranslator translator(ZORQMorph3D(), Gk_Domain(0, 1), false);
  translator.doCallback(ZORQBSCurveDef3D(ZORQBSplineDef3D()));
  EXPECT_EQ(translator.getCurve(), ZORQMIL_NO_TAG);
  EXPECT_EQ(sink.text(), "");
  // The parameter curve translator has to treat an empty definition in the same way: no curve and
  // no exception.
  Ps_PCurveTranslator parameter(Gk_Domain(0, 1), Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
  parameter.doCallback(ZORQBSCurveDef2D(ZORQBSplineDef2D()));
  EXPECT_EQ(parameter.getCurve(), ZORQMIL_NO_TAG);
}

// Ten control points of which the last three repeat the first: seven distinct ones, one period of knots.
TEST_F(Writing, APeriodicDefinitionGoesInWithItsDistinctVertices) {
  std::vector<ZORQPoint3D> points;
  for (int i = 0; i < 7; ++i) points.emplace_back(std::cos(i * 0.9), std::sin(i * 0.9), 0.1 * (i % 2));
  for (int i = 0; i < 3; ++i) points.push_back(points[i]);
  std::vector<double> knots;
  // Ten points of degree 3 need 10 + 3 + 1 = 14 knots, here 0 to 13. The domain runs from knot 3
  // to knot 10, which gives the period of 7 checked below.
  for (int i = 0; i < 14; ++i) knots.push_back(i);
  const ZORQBSplineDef3D def = definition(3, knots, points, true);
  Ps_CurveTranslator translator(ZORQMorph3D(), def.domain(), false);
  translator.doCallback(ZORQBSCurveDef3D(def));
  ASSERT_NE(translator.getCurve(), ZORQMIL_NO_TAG);
  ZORQMILParamDef param;
  ZORQMILGetCurveParametrization(translator.getCurve(), &param);
  EXPECT_NE(param.periodicity, ZORQMIL_PARAM_NOT_PERIODIC);
  EXPECT_DOUBLE_EQ(param.period, 7.0);
  // The samples cover one whole period, both ends included, and use the definition's own
  // parameter, so the written curve may not be shifted along its knots.
  for (double t = 3.0; t <= 10.0; t += 0.5) {
    ZORQMILVector tangent;
    EXPECT_LT((p3(at(translator.getCurve(), t, &tangent)) - def.eval(t)).Length(), 1e-12) << t;
  }
}

// A polyline with a leg of no length fails the check as degenerate; healing puts a line through the point at
// the middle of its knot range (2, on the last leg from (1, 0, 0) to (3, 0, 0)) in its place.
TEST_F(Writing, ADegeneratePolylineBecomesALineOnlyWhenHealing) {
  // The control points sit at the parameters 0, 1, 2 and 4, so the leg without length fills the
  // span from 1 to 2.
  const ZORQBSplineDef3D def = definition(1, {0, 0, 1, 2, 4, 4}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false);
  for (bool healing : {true, false}) {
    // The option is phrased as a negative, so healing is on when its value is false.
    Ps_OptionDoc::AbsolutelyNoHealing->SetValue(!healing);
    Ps_CurveTranslator translator(ZORQMorph3D(), def.domain(), false);
    translator.doCallback(ZORQBSCurveDef3D(def));
    // Without healing the polyline still goes in, degenerate leg included, as an ordinary B-spline
    // curve.
    ASSERT_EQ(kernelClass(translator.getCurve()), healing ? ZORQMIL_CLASS_LINE : ZORQMIL_CLASS_BCURVE) << healing;
    if (!healing) continue;
    ZORQMILLineDef line;
    ZORQMILGetLine(translator.getCurve(), &line);
    EXPECT_LT((p3(line.location) - ZORQPoint3D(1, 0, 0)).Length(), 1e-12);
    EXPECT_LT((p3(line.direction) - ZORQPoint3D(1, 0, 0)).Length(), 1e-12);
  }
}

// Closed on itself, its ends leaving and arriving along +x at the same speed.
KernelCurve smoothlyClosed() {
  // The first and the last leg are both (1, 0, 0) over a knot span of 1, so the derivative at
  // either end is 3 * (1, 0, 0).
  return bspline(3, {0, 0, 0, 1, 0, 0, 2, 1, 0, 0, 2, 0, -2, 1, 0, -1, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4}, false, Gk_Domain(0, 4));
}

TEST_F(Writing, ClosedSmoothCurvesAreMadePeriodic) {
  int none = ZORQMIL_NO_TAG;
  // A null tag is the one input here that reports that nothing was done; curves that are merely
  // left as they are return OK.
  EXPECT_EQ(Ps_CurveTranslator::setPsPeriodicCurveFlag(none), ZORQMIL_ERR_NOTHING_DONE);

  const KernelCurve closed = smoothlyClosed();
  int curve = closed.tag;
  EXPECT_EQ(Ps_CurveTranslator::setPsPeriodicCurveFlag(curve), ZORQMIL_OK);
  // The tag is passed by reference and replaced, because the periodic curve is a new entity. The
  // old one is deleted, so the tag kept in the KernelCurve must not be used afterwards.
  ASSERT_NE(curve, closed.tag);
  EXPECT_FALSE(isEntity(closed.tag));
  ZORQMILBSplCrvDef record;
  ZORQMILGetBSplineCurve(curve, &record);
  EXPECT_TRUE(record.periodic);
  ZORQMILBSplCrvMemoryFree(record);
  ZORQMILVector tangent;
  // At parameter 2 the points (2, 1, 0), (0, 2, 0) and (-2, 1, 0) count 1/6, 2/3 and 1/6, which
  // gives (0, 5/3, 0). The wide bound only checks that the top of the loop is still near this
  // parameter.
  EXPECT_LT((p3(at(curve, 2.0, &tangent)) - ZORQPoint3D(0, 1.5, 0)).Length(), 0.6);

  Ps_OptionDoc::AbsolutelyNoHealing->SetValue(true);
  const KernelCurve kept = smoothlyClosed();
  int unhealed = kept.tag;
  // With healing off the call still returns OK but leaves the tag alone, so the status cannot tell
  // whether a curve was replaced; comparing the tags can.
  EXPECT_EQ(Ps_CurveTranslator::setPsPeriodicCurveFlag(unhealed), ZORQMIL_OK);
  EXPECT_EQ(unhealed, kept.tag);
}

TEST_F(Writing, ACornerWhereTheEndsMeetKeepsTheCurveOpen) {
  const KernelCurve corner =
      bspline(3, {0, 0, 0, 1, 0, 0, 2, 2, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, false, Gk_Domain(0, 1));
  // The last point is moved onto the first: closed, but arriving along -y.
  const KernelCurve loop =
      bspline(3, {0, 0, 0, 1, 0, 0, 2, 2, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, false, Gk_Domain(0, 1));
  // The first curve ends at (0, 1, 0), away from its start. The second closes but leaves along +x,
  // so closing in position alone is not enough to make a curve periodic.
  for (ZORQMILTag tag : {corner.tag, loop.tag}) {
    int curve = tag;
    EXPECT_EQ(Ps_CurveTranslator::setPsPeriodicCurveFlag(curve), ZORQMIL_OK);
    EXPECT_EQ(curve, tag);
  }
}

TEST_F(Writing, ParameterLinesCarryTheCurveAndSurfaceMaps) {
  const ZORQLineDef2D def(ZORQPoint2D(0, 0), ZORQPoint2D(3, 4));
  // Kernel surface parameters to the framework surface's.
  const Gk_BiLinMap surfaceMaps[] = {Gk_BiLinMap(), Gk_BiLinMap(2, 0, 1, 0, 1, 0), Gk_BiLinMap(0, 1, 0, -1, 0, 2)};
  for (const Gk_BiLinMap& surfaceMap : surfaceMaps) {
    for (const Gk_LinMap& map : kMaps) {
      Ps_PCurveTranslator translator(Gk_Domain(0, 1), surfaceMap, Gk_SurfApproxInfoHandle());
      translator.setMap(map);
      translator.doCallback(def);
      const Gk_Domain written = translator.getDomain();
      for (double f : {0.0, 0.5, 1.0}) {
        ZORQMILVector tangent;
        const ZORQPoint3D got = p3(at(translator.getCurve(), written.locate(f), &tangent));
        // The definition lives in the framework surface's parameters and the kernel curve in the
        // kernel's, so the surface map is applied backwards. The fraction f serves as the outer
        // parameter because the domain is [0, 1].
        const ZORQPoint2D expected = surfaceMap.invert(def.eval(map.inverse()(f)));
        EXPECT_LT((got - ZORQPoint3D(expected[0], expected[1], 0)).Length(), 1e-12) << map.factor() << " at " << f;
      }
    }
  }
  Ps_PCurveTranslator identity(Gk_Domain(0, 1), Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
  identity.doCallback(def);
  ZORQMILLineDef line;
  ZORQMILGetLine(identity.getCurve(), &line);
  // The direction (3, 4) has length 5, so it is written as (0.6, 0.8) and the range [0, 1] grows
  // to [0, 5].
  EXPECT_LT((p3(line.direction) - ZORQPoint3D(0.6, 0.8, 0)).Length(), 1e-15);
  EXPECT_TRUE(identity.getDomain().isSame(Gk_Domain(0, 5), 1e-15));
}

ZORQBSplineDef2D planeDefinition(std::vector<ZORQPoint2D> points, bool periodic) {
  ZORQDynamicArray<double> knots;
  const int n = static_cast<int>(points.size());
  // Degree 2 needs n + 3 knots. Four points give 0, 0, 0, 1, 2, 2, 2 when clamped; a periodic
  // definition gets the uniform knots 0, 1, 2 and so on.
  for (int i = 0; i < n + 3; ++i) knots.add(periodic ? i : (i < 3 ? 0 : (i >= n ? n - 2 : i - 2)));
  ZORQPolygonWeight2D polygon;
  for (const ZORQPoint2D& p : points) polygon.add(ZORQWeightPoint2D(p, 1.0));
  return ZORQBSplineDef2D(Gk_Partition(2, knots, Gk_Def::FuzzKnot), polygon, periodic);
}

TEST_F(Writing, ParameterBSplinesAreClosedOnlyWhenTheirEndsMeet) {
  // A gap of 1e-6 already counts as open. For a periodic definition of degree 2 the last two
  // points must repeat the first two; if they do not, the curve goes in neither closed nor
  // periodic.
  struct {
    const char* name;
    ZORQBSplineDef2D def;
    bool closed, periodic;
  } const cases[] = {
      {"ends meet", planeDefinition({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false), true, false},
      {"ends apart", planeDefinition({{0, 0}, {1, 0}, {1, 1}, {1e-6, 0}}, false), false, false},
      {"periodic without wrap", planeDefinition({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true), false, false},
      {"periodic", planeDefinition({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}, true), true, true},
  };
  for (const auto& c : cases) {
    Ps_PCurveTranslator translator(c.def.domain(), Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
    translator.doCallback(ZORQBSCurveDef2D(c.def));
    ASSERT_NE(translator.getCurve(), ZORQMIL_NO_TAG) << c.name;
    ZORQMILBSplCrvDef record;
    ZORQMILGetBSplineCurve(translator.getCurve(), &record);
    EXPECT_EQ(record.closed, c.closed) << c.name;
    EXPECT_EQ(record.periodic, c.periodic) << c.name;
    ZORQMILBSplCrvMemoryFree(record);
    const Gk_Domain range = c.def.domain();
    ZORQMILVector tangent;
    // The middle of the domain is compared in every case, so a definition that loses its periodic
    // flag must still keep its shape and parametrization.
    const ZORQPoint2D mid = c.def.eval(range.mid());
    EXPECT_LT((p3(at(translator.getCurve(), range.mid(), &tangent)) - ZORQPoint3D(mid[0], mid[1], 0)).Length(), 1e-12)
        << c.name;
  }
}

TEST_F(Writing, ParameterEllipsesAreRefused) {
  Ps_PCurveTranslator translator(Gk_Domain(0, 1), Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
  // The exception is caught by hand because its text is checked as well as its type. Reaching the
  // line after the callback counts as a failure.
  try {
    translator.doCallback(ZORQEllipseDef2D());
    ADD_FAILURE() << "no exception";
  } catch (const Gk_Exception& e) {
    EXPECT_STREQ(e.what(), "NOT_IMPLEMENTED");
  }
  // The refusal leaves no half-made curve behind in the translator.
  EXPECT_EQ(translator.getCurve(), ZORQMIL_NO_TAG);
}

TEST_F(Writing, AWrittenParameterCurveBelongsToItsWrapper) {
  Ps_PCurveTranslator translator(Gk_Domain(0, 1), Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
  translator.doCallback(ZORQLineDef2D(ZORQPoint2D(0, 0), ZORQPoint2D(1, 0)));
  // The tag is noted before the wrapper is taken, so that the kernel can still be asked about it
  // once the wrapper is gone.
  const ZORQMILTag curve = translator.getCurve();
  ZORQBaseCurve2DHandle wrapper = translator.getData();
  EXPECT_TRUE(isEntity(curve));
  // Dropping this handle deletes the kernel curve although the translator still exists, so a tag
  // obtained from getCurve is valid only as long as the wrapper is held.
  wrapper = ZORQBaseCurve2DHandle();
  EXPECT_FALSE(isEntity(curve));
}

}  // namespace
