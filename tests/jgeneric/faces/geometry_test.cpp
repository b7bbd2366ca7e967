// Edge domains and senses, coedge parameter curves, the face's recorded geometry against the kernel's,
// distances and tolerances.
#include <cmath>

#include "attributes/ps_attent.h"
#include "faces_fixture.h"
#include "geometry/ps_curvetag.h"
#include "geometry/ps_pcurvetag.h"
#include "gk_surface3.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_vertextag.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqerror.h"

namespace {

using namespace faces_testing;

class CurvedShape : public Faces, public ::testing::WithParamInterface<Shape> {};

// An edge as the kernel itself reports it, used to judge the tag's answers. The interval is in the
// curve's own parameter, and sense tells whether the edge runs along the curve.
struct KernelEdge {
  ZORQMILTag curve = 0;
  ZORQMILDomain interval{0.0, 0.0};
  bool sense = true;
};

KernelEdge kernelEdge(ZORQMILTag edge) {
  KernelEdge e;
  int cls = 0;
  EXPECT_EQ(ZORQMILEdgeGetGeometry(edge, false, &e.curve, &cls, nullptr, &e.interval, &e.sense), ZORQMIL_OK);
  return e;
}

// The domain runs in the edge's direction, and the curve at its ends is at the edge's vertices.
TEST_P(CurvedShape, EdgeDomainsRunWithTheEdgeFromVertexToVertex) {
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, GetParam().make())) {
    const Ps_EdgeTag* edge = as<Ps_EdgeTag>(tag);
    const KernelEdge k = kernelEdge(tag);
    const Gk_Domain domain = edge->getDomain();
    EXPECT_EQ(edge->isForward(), k.sense);
    EXPECT_EQ(Ps_TagOf(edge->getCurve()), k.curve);
    // An edge against its curve gets the negated interval, which keeps low below high. With the
    // interval 1 to 3 and sense false the domain is -3 to -1.
    EXPECT_NEAR(domain.low(), k.sense ? k.interval.low : -k.interval.high, 1e-12);
    EXPECT_NEAR(domain.high(), k.sense ? k.interval.high : -k.interval.low, 1e-12);
    // An edge without a start vertex has no point to compare and is passed over.
    if (Ps_VertexTag* start = edge->getStartVertex()) {
      // Negating leads back to the curve's parameter. In the domain -3 to -1 the edge starts at
      // -3, which is 3 on the curve, the interval's high end.
      const double at = k.sense ? domain.low() : -domain.low();
      EXPECT_LT((onCurve(k.curve, at) - start->getPoint()).Length(), 1e-9);
    }
    // Both wrapped forms are unwrapped again and must lead to the very curve the kernel gave, not
    // to an equal copy with another tag.
    for (const ZORQCurve3DHandle& wrapped : {edge->wrappedCurve(), edge->GetCurve()}) {
      ASSERT_TRUE(wrapped.IsValid());
      const Ps_BaseCurve* base = dynamic_cast<const Ps_BaseCurve*>(wrapped->getBase().get());
      ASSERT_NE(base, nullptr);
      EXPECT_EQ(Ps_TagOf(base->getCurve()), k.curve);
    }
  }
}

// With p-curves asked for on analytic surfaces, each coedge's curve runs over the coedge's domain, and the
// surface at its point is the edge's curve at the same place, within the projection's tolerance.
TEST_P(CurvedShape, CoedgeParameterCurvesRunWithTheCoedgeOverItsDomain) {
  // Has to be in force before getPCurve is called: without the option an analytic surface gives no
  // computed curve and the assertion on the pointer would fail.
  const OptionOn analytic(Ps_OptionDoc::PCurvesForAnalyticSurf);
  for (ZORQMILTag loop : listOf(ZORQMILBodyGetLoops, GetParam().make())) {
    for (Ps_CoedgeTag* coedge : as<Ps_LoopTag>(loop)->getCoedges()) {
      Ps_PCurveTag* pcurve = coedge->getPCurve();
      ASSERT_NE(pcurve, nullptr);
      const Gk_Domain domain = coedge->getDomain();
      EXPECT_NEAR(pcurve->getDomain().low(), domain.low(), 1e-9);
      EXPECT_NEAR(pcurve->getDomain().high(), domain.high(), 1e-9);
      const KernelEdge k = kernelEdge(Ps_TagOf(coedge->getEdge()));
      // Two reversals combine here, coedge against edge and edge against curve. If both apply, the
      // product is 1 and the coedge runs along the curve. If one applies it is -1, and t = -2.5 is
      // read at 2.5 on the curve.
      const double sign = (coedge->isForward() ? 1.0 : -1.0) * (k.sense ? 1.0 : -1.0);
      ZORQMILTag surface = 0;
      ASSERT_EQ(ZORQMILFaceGetSurface(Ps_TagOf(coedge->getFace()), &surface), ZORQMIL_OK);
      // The middle of the domain is the same point in either direction, so it is 0.1 and 0.9 that
      // would reveal a curve running the wrong way.
      for (double f : {0.1, 0.5, 0.9}) {
        const double t = domain.locate(f);
        const ZORQPoint2D uv = pcurve->eval(t);
        EXPECT_LT((onSurface(surface, uv[0], uv[1]) - onCurve(k.curve, sign * t)).Length(), 1e-4) << f;
      }
      // The parameter curve is an entity in the kernel and is deleted here. Its tag is taken
      // first, and pcurve must not be used afterwards. The wrapped GetPCurve must still give a
      // curve once this one is gone.
      const ZORQMILTag made = Ps_TagOf(pcurve);
      EXPECT_EQ(ZORQMILDeleteEntity(1, &made), ZORQMIL_OK);
      EXPECT_TRUE(coedge->GetPCurve().IsValid());
    }
  }
}

// The shapes are picked by position: 0 box, 1 cylinder, 2 cone and 5 sheet. Reordering everyShape
// would change what is tested without an error.
INSTANTIATE_TEST_SUITE_P(Shapes, CurvedShape,
                         ::testing::Values(everyShape()[0], everyShape()[1], everyShape()[2], everyShape()[5]),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST_F(Faces, AnalyticSurfacesGiveNoComputedParameterCurveUnlessAskedFor) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  Ps_CoedgeTag* coedge = as<Ps_FaceTag>(face)->getLoopAt(0)->getCoedgeAt(0);
  EXPECT_EQ(coedge->getPCurve(), nullptr);
  EXPECT_FALSE(coedge->GetPCurve().IsValid());
  // Starts as true so that the false below is known to be written by the call.
  bool found = true;
  EXPECT_FALSE(coedge->getNatvPCurve(found).IsValid());
  EXPECT_FALSE(found);
}

// The recorded geometry counts only where its arrays are long enough; otherwise the kernel answers.
TEST_F(Faces, RecordedFaceGeometryWinsOnlyWhereItsArraysHoldIt) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, body);
  const Ps_FaceTag* plain = as<Ps_FaceTag>(faces[0]);
  // Nothing is recorded on the face yet, so the general question and its kernel-only twin must
  // agree on surface, sense and span.
  EXPECT_EQ(plain->getSurface(), plain->getSurface2());
  EXPECT_EQ(plain->isForward(), plain->isForward2());
  EXPECT_TRUE(plain->getSpan().u().isSame(plain->getSpan2().u()));

  // The surface of a different face is used as the recorded one, so that it can't be mistaken for
  // the tested face's own.
  ZORQMILTag other = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(faces[1], &other), ZORQMIL_OK);
  // One pair of recorded arrays and which parts of it should count. Surface and sense need two
  // integers, the sense flag and then the surface's tag. The span needs four doubles, the first
  // being the low end of u and the last the high end of v.
  struct Case {
    ZORQDynamicArray<int> integers;
    ZORQDynamicArray<double> doubles;
    bool surfaceRecorded, spanRecorded;
  };
  ZORQDynamicArray<int> one, two;
  one.add(0);
  two.add(0);
  two.add(other);
  ZORQDynamicArray<double> three, four;
  for (double d : {5.0, 6.0, 7.0}) three.add(d);
  for (double d : {5.0, 6.0, 7.0, 8.0}) four.add(d);
  // Each array is judged by itself: one integer with four doubles records the span but not the
  // surface, two integers with three doubles the surface but not the span.
  const Case cases[] = {{one, four, false, true}, {two, three, true, false}, {two, four, true, true}};
  for (const Case& c : cases) {
    // A new cube for each case keeps the attributes of the previous one from counting. The first
    // cube stays, as the recorded surface belongs to it.
    const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
    ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(face, c.integers));
    ASSERT_TRUE(Ps_AttEnt::Instance().setDoubleAttribs(face, c.doubles));
    const Ps_FaceTag* f = as<Ps_FaceTag>(face);
    EXPECT_EQ(Ps_TagOf(f->getSurface()), c.surfaceRecorded ? other : Ps_TagOf(f->getSurface2()));
    // The recorded flag is 0, so a face whose record counts is reversed whatever the kernel says.
    EXPECT_EQ(f->isForward(), c.surfaceRecorded ? false : f->isForward2());
    EXPECT_EQ(f->getSpan().u().low(), c.spanRecorded ? 5.0 : f->getSpan2().u().low());
    EXPECT_EQ(f->getSpan().v().high(), c.spanRecorded ? 8.0 : f->getSpan2().v().high());
    bool found = false;
    f->extractAttributeSurf(found);
    EXPECT_EQ(found, c.surfaceRecorded);
  }
}

TEST_F(Faces, DistancesAreMeasuredToTheEdgesCurveAndTheFacesSurface) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const ZORQPoint3D point(0.5, -0.3, -0.4);
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, body)) {
    const Ps_EdgeTag* edge = as<Ps_EdgeTag>(tag);
    const ZORQPoint3D a = edge->getStartVertex()->getPoint(), b = edge->getEndVertex()->getPoint();
    // An edge along x through the origin is a line at distance 0.5 from the point.
    if (a[1] == 0.0 && a[2] == 0.0 && b[1] == 0.0 && b[2] == 0.0) {
      // The distance to the x axis depends on y and z alone: 0.3 and 0.4 give the square root of
      // 0.09 + 0.16, which is 0.5.
      EXPECT_NEAR(edge->getDistance(point), 0.5, 1e-9);
    }
  }
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetFaces, body)) {
    const ZORQDynamicArray<Ps_VertexTag*> corners = as<Ps_FaceTag>(tag)->getVertices();
    // Stays true while every corner lies at z = 0, which picks out the face in that plane.
    bool bottom = true;
    for (Ps_VertexTag* v : corners) bottom = bottom && v->getPoint()[2] == 0.0;
    if (bottom) {
      // This is the drop from z = -0.4 to the plane z = 0. The point's x and y don't matter, since
      // the distance is to the surface and not to the face's boundary.
      EXPECT_NEAR(as<Ps_FaceTag>(tag)->getDistance(point), 0.4, 1e-9);
    }
  }
}

TEST_F(Faces, ExactEdgesAndVerticesNeedNoWiderTolerance) {
  const ZORQMILTag body = kernel::testing::makeSeamedCylinder(1.0, 2.0).body;
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, body)) {
    double before = 0.0, after = 0.0;
    ZORQMILEdgeGetTolerance(tag, &before);
    // For an edge true means that the call went well, even though there was nothing to widen. The
    // comparison is exact because the tolerance must stay untouched.
    EXPECT_TRUE(as<Ps_EdgeTag>(tag)->setTolerance());
    ZORQMILEdgeGetTolerance(tag, &after);
    EXPECT_EQ(after, before);
  }
  // Vertices answer the other way round: with nothing to widen the result is false, so the two
  // return values can't be read alike.
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetVertices, body)) EXPECT_FALSE(as<Ps_VertexTag>(tag)->setTolerance());
}

// The wrapped surface carries the face's sense (GetSurface always runs with the surface) and refuses a
// degenerate span; the kernel-only twin wraps whatever the kernel gives.
TEST_F(Faces, WrappedSurfacesCarryTheFacesSenseOverAProperSpan) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  const Ps_FaceTag* f = as<Ps_FaceTag>(face);
  ZORQMILTag surface = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  // The face's own surface is recorded with a sense of 0, so the sense alone can differ from what
  // the kernel gives.
  ZORQDynamicArray<int> against;
  against.add(0);
  against.add(surface);
  ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(face, against));
  ASSERT_TRUE(f->wrappedSurface().IsValid());
  EXPECT_FALSE(f->wrappedSurface()->getSense());
  // GetSurface ignores the recorded reversal, so a caller who needs the face's direction has to
  // take it from elsewhere.
  EXPECT_TRUE(f->GetSurface()->getSense());
  EXPECT_EQ(f->wrappedSurface2()->getSense(), f->isForward2());

  // Four equal values make an array long enough to count, with no width in u or v. The recorded
  // span therefore wins and is then refused; there is no falling back to the kernel's span.
  ZORQDynamicArray<double> degenerate;
  for (int i = 0; i < 4; ++i) degenerate.add(0.5);
  ASSERT_TRUE(Ps_AttEnt::Instance().setDoubleAttribs(face, degenerate));
  EXPECT_FALSE(f->wrappedSurface().IsValid());
  EXPECT_FALSE(f->GetSurface().IsValid());
  // The kernel-only twin and GetSurfaceAnalytic still give a surface with the same record in
  // place.
  EXPECT_TRUE(f->wrappedSurface2().IsValid());
  EXPECT_TRUE(f->GetSurfaceAnalytic().IsValid());
}

// The diagnostic variant never computes a curve: on a line edge of a plane it is empty and says nothing.
TEST_F(Faces, TheDiagnosticParameterCurveOfALineEdgeIsEmptyAndSilent) {
  // The option is on, so the empty result can't be put down to curves not having been asked for;
  // getPCurve does compute one under this setting.
  const OptionOn analytic(Ps_OptionDoc::PCurvesForAnalyticSurf);
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  // The counter is shared by the whole process, so it is cleared first and the zero at the end
  // speaks for this loop alone.
  ZORQWarning::resetCount();
  for (Ps_CoedgeTag* coedge : as<Ps_FaceTag>(face)->getLoopAt(0)->getCoedges())
    EXPECT_FALSE(coedge->GetPCurve2().IsValid());
  EXPECT_EQ(ZORQWarning::count(), 0);
}

}  // namespace
