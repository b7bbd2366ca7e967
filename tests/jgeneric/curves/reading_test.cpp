// Kernel curves and parameter curves read into framework definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "kernelcurves.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "ps_pcurve.h"
#include "support/jgeneric/component.h"
#include "zorqcurvecallback.h"
#include "zorqcurvedef2d.h"
#include "zorqcurvedef3d.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace curves;

// Which definition a traverse handed over, and the last one of each kind.
struct Recorder : ZORQCurveCallback3D {
  // None remains when a traverse makes no callback that is overridden here.
  enum Kind { None, Line, Ellipse, BSpline, Intersection };
  Kind kind = None;
  // The stored definitions are meaningful only after a callback of their kind; until then they are
  // default values.
  ZORQEllipseDef3D ellipse;
  ZORQBSplineDef3D bspline;
  void doCallback(const ZORQLineDef3D&) override { kind = Line; }
  void doCallback(const ZORQEllipseDef3D& def) override {
    kind = Ellipse;
    ellipse = def;
  }
  void doCallback(const ZORQBSCurveDef3D& def) override {
    kind = BSpline;
    bspline = def.getData();
  }
  void doCallback(const ZORQIntersectionCurveDef3D&) override { kind = Intersection; }
  using ZORQCurveCallback3D::doCallback;
};

// The domain is passed apart from the curve, so a caller can read the curve over an interval other
// than its own. Only the last callback is reported.
Recorder::Kind traverse(const KernelCurve& c, Gk_Domain domain) {
  Recorder recorder;
  Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(c.tag), domain).traverse(&recorder);
  return recorder.kind;
}

class Reading : public LoadedComponent {};

TEST_F(Reading, EachClassHasItsTypeAndDefinition) {
  struct {
    const char* name;
    KernelCurve (*make)();
    ZORQCurveType type;
    Recorder::Kind kind;
  } const cases[] = {
      {"line", line, ZORQCurveTypeLine, Recorder::Line},
      {"circle", circle, ZORQCurveTypeCircle, Recorder::Ellipse},
      {"ellipse", ellipse, ZORQCurveTypeEllipse, Recorder::Ellipse},
      {"B-spline", cubic, ZORQCurveTypeBSpline, Recorder::BSpline},
      {"trimmed", trimmedCircle, ZORQCurveTypeBSpline, Recorder::BSpline},
  };
  // A circle has its own curve type but arrives through the ellipse callback, and a trimmed circle
  // counts as a B-spline in both respects.
  for (const auto& c : cases) {
    const KernelCurve curve = c.make();
    const Ps_BaseCurve base(Ps_AsTag<Ps_CurveTag>(curve.tag), curve.domain);
    EXPECT_EQ(base.GetZORQCurveType(), c.type) << c.name;
    EXPECT_EQ(traverse(curve, curve.domain), c.kind) << c.name;
    // A traverse without a callback must simply return.
    base.traverse(nullptr);
  }
}

TEST_F(Reading, ACircleIsAnEllipseWithEqualAxes) {
  const KernelCurve c = circle();
  Recorder recorder;
  Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(c.tag), c.domain).traverse(&recorder);
  EXPECT_DOUBLE_EQ(recorder.ellipse.majorRadius(), 2.0);
  EXPECT_DOUBLE_EQ(recorder.ellipse.minorRadius(), 2.0);
  // The normal is the axis that circle() sets.
  EXPECT_EQ(recorder.ellipse.normal(), ZORQPoint3D(0, 0, 1));
}

// A kernel B-spline is read whole and exactly unless the domain is a proper piece of it; any other curve is
// approximated, over the whole curve when the domain names no piece.
TEST_F(Reading, BSplineDomainsChooseBetweenTheWholeCurveAndAPiece) {
  const Gk_Domain wholeCubic(0, 1);
  const Gk_Domain wholeTrimmed(0.5, 2.0);
  // Five control points show that the cubic was handed over unchanged. The request from -1 to 0.5
  // reaches outside 0 to 1, so it is no proper piece and the whole curve is read. Approximated
  // results are checked by their domain alone, since their number of control points depends on the
  // fit.
  struct {
    const char* name;
    KernelCurve (*make)();
    Gk_Domain requested;
    Gk_Domain read;
    int controlPoints;  // -1: any
  } const cases[] = {
      {"outside", cubic, Gk_Domain(-1, 0.5), wholeCubic, 5},
      {"not finite", cubic, Gk_Domain(Gk_Domain::Unbounded, 0.2, 0.5, Gk_Def::FuzzKnot), wholeCubic, 5},
      {"no length", cubic, Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot), wholeCubic, 5},
      {"piece", cubic, Gk_Domain(0.2, 0.7), Gk_Domain(0.2, 0.7), -1},
      {"trimmed, no length", trimmedCircle, Gk_Domain(Gk_Domain::Unbounded, 0, 0, Gk_Def::FuzzKnot), wholeTrimmed, -1},
      {"trimmed piece", trimmedCircle, Gk_Domain(1.0, 1.5), Gk_Domain(1.0, 1.5), -1},
  };
  for (const auto& c : cases) {
    const KernelCurve curve = c.make();
    const ZORQBSplineDef3D def = Ps_AsTag<Ps_CurveTag>(curve.tag)->getBSpline(c.requested);
    EXPECT_TRUE(def.domain().isSame(c.read, 1e-9)) << c.name;
    if (c.controlPoints >= 0) {
      EXPECT_EQ(def.numControlPoints(), c.controlPoints) << c.name;
    }
  }
}

TEST_F(Reading, EvaluationFillsTheDerivativesAskedFor) {
  const KernelCurve c = line();
  // Five entries leave room for derivatives beyond the first. A line's tangent is constant, so
  // entries 2 to 4 must be filled with zero.
  ZORQCurveDerivatives3D derivatives(5);
  const ZORQPoint3D point = Ps_AsTag<Ps_CurveTag>(c.tag)->eval(1.0, &derivatives);
  EXPECT_EQ(point, ZORQPoint3D(1, 2.6, 3.8));
  EXPECT_EQ(derivatives[1], ZORQPoint3D(0, 0.6, 0.8));
  for (int i = 2; i < 5; ++i) EXPECT_EQ(derivatives[i], ZORQPoint3D()) << i;

  const KernelCurve e = ellipse();
  // Inverting an evaluated point must return the parameter it came from. The ellipse's interval of
  // 0 to 5 is less than a full turn, so 2.0 is the only answer in it.
  const ZORQPoint3D onIt = Ps_AsTag<Ps_CurveTag>(e.tag)->eval(2.0);
  EXPECT_NEAR(Ps_AsTag<Ps_CurveTag>(e.tag)->invert(onIt), 2.0, 1e-9);
}

TEST_F(Reading, IntersectionCurvesAreHandedOverAsTheirPointsWhenAsked) {
  // A curve of another class gives an empty intersection definition.
  EXPECT_TRUE(Ps_AsTag<Ps_CurveTag>(line().tag)->getICurve().isEmpty());
  const KernelCurve cut = sphereCut();
  // The order matters: the option is shared state that changes what traverse hands over, so the
  // B-spline reading has to be checked before it is switched on.
  EXPECT_EQ(traverse(cut, cut.domain), Recorder::BSpline);
  Ps_OptionDoc::CreateIntersectionCurve->SetValue(true);
  EXPECT_EQ(traverse(cut, cut.domain), Recorder::Intersection);

  const ZORQIntersectionCurveDef3D def = Ps_AsTag<Ps_CurveTag>(cut.tag)->getICurve();
  // The loop below would pass without checking anything if there were no points, so too few of
  // them end the test.
  ASSERT_GE(def.getPoints().count(), 3);
  EXPECT_EQ(def.GetStartLimit().getType(), 'H');  // the cut closes on itself
  EXPECT_EQ(def.GetEndLimit().getType(), 'H');
  for (const ZORQIntersectionCurvePoint& p : def.getPoints()) {
    EXPECT_NEAR(p.getPoint().Length(), 2.0, 1e-9);                                                  // on the sphere
    EXPECT_NEAR((p.getPoint() - ZORQPoint3D(0, 0, 0.5)).Dot(ZORQPoint3D(0, 0.6, 0.8)), 0.0, 1e-9);  // on the plane
    EXPECT_TRUE(p.hasTangent());
    EXPECT_TRUE(cut.domain.isInside(p.getParameter()));
  }
}

TEST_F(Reading, ApplyingAMorphToAKernelCurveAsserts) {
  const KernelCurve c = line();
  Ps_BaseCurve base(Ps_AsTag<Ps_CurveTag>(c.tag), c.domain);
  // Clearing the counter first makes the count below belong to apply alone; clearing it afterwards
  // keeps the expected assertion from being left over.
  Gk_ErrMgr::resetAssertions();
  base.apply(ZORQMorph3D(2.0));
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  Gk_ErrMgr::resetAssertions();
  // The point at 1 is still that of the original line, so the refused morph left the curve as it
  // was.
  EXPECT_EQ(base.eval(1.0), ZORQPoint3D(1, 2.6, 3.8));
}

// A parabola of the parameter plane from (0, 0) to (4, 0) through (2, 2) at its middle.
KernelCurve parabola() { return bspline(2, {0, 0, 2, 4, 4, 0}, {0, 0, 0, 2, 2, 2}, false, Gk_Domain(0, 2)); }

// Only the tag type changes here; the kernel entity stays the same one, so a wrapper built on the
// result takes over the curve of c.
Ps_PCurveTag* asPCurve(const KernelCurve& c) { return Ps_AsTag<Ps_PCurveTag>(c.tag); }

TEST_F(Reading, ParameterCurvesAreCutAndReversed) {
  const KernelCurve c = parabola();
  struct {
    const char* name;
    Gk_Domain domain;
    bool sense;
    ZORQPoint2D start, end;
  } const cases[] = {
      {"own domain", Gk_Domain(0, 2), true, {0, 0}, {4, 0}},
      {"not finite", Gk_Domain(), true, {0, 0}, {4, 0}},
      {"piece", Gk_Domain(1, 2), true, {2, 2}, {4, 0}},
      {"reversed piece", Gk_Domain(1, 2), false, {4, 0}, {2, 2}},
  };
  for (const auto& k : cases) {
    // A false sense swaps the ends: the piece from 1 to 2 runs from (2, 2) to (4, 0), and reversed
    // it starts at (4, 0).
    const ZORQBSpline2D piece = Ps_PCurveTag::getSubsettedBSpline(asPCurve(c), k.domain, k.sense);
    // The ends are evaluated over the domain of the result, so the test does not depend on how the
    // piece is parametrised.
    const Gk_Domain range = piece.domain();
    EXPECT_TRUE(piece.eval(range.low()).IsWithinTolerance(k.start, 1e-12)) << k.name;
    EXPECT_TRUE(piece.eval(range.high()).IsWithinTolerance(k.end, 1e-12)) << k.name;
  }
}

TEST_F(Reading, PiecesOfAParameterCurveJoinOverTheGivenDomain) {
  const KernelCurve c = parabola();
  ZORQDynamicArray<Ps_PCurveTag*> pieces;
  pieces.add(asPCurve(c));
  pieces.add(asPCurve(c));
  ZORQDynamicArray<double> parameters;
  // Parameters come in pairs, a start and an end for each piece: 0 to 1 for the first and 1 to 2
  // for the second. Both pieces are cut from the same parabola, so together they make it up again.
  for (double p : {0.0, 1.0, 1.0, 2.0}) parameters.add(p);
  const ZORQBSCurve2DHandle joined = Ps_PCurveTag::getBSCurve(pieces, parameters, Gk_Domain(0, 4), true);
  ASSERT_TRUE(joined.IsValid());
  // The joined curve is stretched from a length of 2 to the given 4, so t on it matches t / 2 on
  // the parabola: t = 3 falls in the second piece, at 1.5.
  EXPECT_TRUE(joined->getDomain().isSame(Gk_Domain(0, 4), 1e-12));
  for (double t = 0.0; t <= 4.0; t += 0.5)
    EXPECT_TRUE(joined->eval(t).IsWithinTolerance(asPCurve(c)->eval(t / 2.0), 1e-9)) << t;
  // No pieces give an invalid handle, not an empty curve.
  EXPECT_FALSE(Ps_PCurveTag::getBSCurve({}, {}, Gk_Domain(0, 1), true).IsValid());
}

TEST_F(Reading, AParameterCurvesBoxHoldsTheWholeCurve) {
  // An arch turned by 30 degrees, so that the kernel's oriented box does not lie along the plane's axes and
  // the arch's extremes fall between the box's samples.
  const KernelCurve c = bspline(2, {0, 0, 2.098076, 2.366025, 1.598076, 3.232051, -1.5, 2.598076},
                                {0, 0, 0, 0, 1, 1, 1, 1}, false, Gk_Domain(0, 1));
  ZORQBox2D box;
  ASSERT_EQ(asPCurve(c)->GetBoundingBox(c.domain, box), ZORIResult::Success);
  // The 201 samples include both ends of the curve.
  for (int i = 0; i <= 200; ++i) {
    const ZORQPoint2D p = asPCurve(c)->eval(i / 200.0);
    EXPECT_TRUE(box.isContained(p)) << i;
  }
}

TEST_F(Reading, AParameterCurveWrapperOwnsItsKernelCurve) {
  const KernelCurve c = parabola();
  // This wrapper takes over the kernel curve of c itself, while the copy and the copy-constructed
  // wrapper must each get a curve of their own.
  ZORQBaseCurve2DHandle first = new Ps_BasePCurve(asPCurve(c));
  ZORQBaseCurve2DHandle copied = static_cast<Ps_BasePCurve*>(first.get())->copy();
  ZORQBaseCurve2DHandle constructed = new Ps_BasePCurve(*static_cast<Ps_BasePCurve*>(first.get()));
  // The loop goes over pointers to the handles, so that clearing one drops the real reference and
  // not that of a loop copy.
  for (ZORQBaseCurve2DHandle* other : {&copied, &constructed}) {
    // The tag has to be read before the handle is cleared, because the wrapper is gone afterwards.
    const ZORQMILTag own = Ps_TagOf(static_cast<Ps_BasePCurve*>(other->get())->getCurve());
    EXPECT_NE(own, c.tag);
    *other = ZORQBaseCurve2DHandle();
    EXPECT_FALSE(isEntity(own));
    EXPECT_TRUE(isEntity(c.tag));
  }
  // The original curve survived the end of both copies and goes only with its own wrapper.
  first = ZORQBaseCurve2DHandle();
  EXPECT_FALSE(isEntity(c.tag));
}

// A parameter curve that is no B-spline asserts and hands over an empty definition.
TEST_F(Reading, AParameterCurveOfAnotherClassAsserts) {
  struct Recorder2D : ZORQCurveCallback2D {
    int calls = 0;
    // Starting at -1 tells an empty definition, which sets 0, from a callback that never came.
    int points = -1;
    void doCallback(const ZORQBSCurveDef2D& def) override {
      ++calls;
      points = def.getData().numControlPoints();
    }
    using ZORQCurveCallback2D::doCallback;
  } recorder;
  // The tag of a line is passed as a parameter curve on purpose, to reach the branch for other
  // classes.
  ZORQBaseCurve2DHandle wrapper = new Ps_BasePCurve(Ps_AsTag<Ps_PCurveTag>(line().tag));
  Gk_ErrMgr::resetAssertions();
  wrapper->traverse(&recorder);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  Gk_ErrMgr::resetAssertions();
  // The callback still comes exactly once after the assertion, so a receiver gets a definition
  // even in this case.
  EXPECT_EQ(recorder.calls, 1);
  EXPECT_EQ(recorder.points, 0);
}

}  // namespace
