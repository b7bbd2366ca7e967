// The trimmed-face view of kernel bodies: one region per face of each test body, its contours the face's
// loops (joined across seams and poles where the kernel closes them), every coedge met, each loop
// closed in space and, with B-spline trims asked for, in the surface's parameters, and every 3D curve on its
// edge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gk_errmgr.h"
#include "gk_surface3.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "ps_natvregion.h"
#include "support/jgeneric/component.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqoption.h"

namespace {

using namespace kernel::testing;

constexpr double Close = 1e-7;

struct Shape {
  std::string name;
  std::function<ZORQMILTag()> make;
  // Contours of each face, in face order.
  std::vector<int> contours;
  // Faces that run against their surfaces.
  int against = 0;
};

struct Case {
  Shape shape;
  bool bsurf;
};

std::vector<Case> cases() {
  const std::vector<Shape> shapes = {
      {"box", [] { return makeCube(true).body; }, {1, 1, 1, 1, 1, 1}},
      // Ring edges without vertices; the side's two rings join across the seam into one loop.
      {"cylinder", [] { return makeSolidCylinder(1.0, 2.0).body; }, {1, 1, 1}},
      // The side's one loop runs up and down its seam.
      {"seam", [] { return makeSeamedCylinder(1.0, 2.0).body; }, {1, 1, 1}},
      {"hole", [] { return makePlateWithHole(2.0, 0.5).body; }, {2}},
      // No loop at all: the kernel trims by the span, along the seam and the poles.
      {"sphere", [] { return makeSolidSphere(1.5).body; }, {1}},
      {"cone", [] { return makeSolidCone(1.0, 2.0).body; }, {1, 1}},
      {"torus", [] { return makeSolidTorus(3.0, 1.0).body; }, {1}},
      {"ball", [] { return makeSeamedSphere(1.5, 2.0).body; }, {1}},
      // The cavity's faces run against their planes.
      {"cavity", [] { return makeCubeWithCavityGeometry().body; }, std::vector<int>(12, 1), 6},
  };
  std::vector<Case> all;
  for (const Shape& s : shapes)
    for (bool bsurf : {false, true}) all.push_back({s, bsurf});
  return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.shape.name + (info.param.bsurf ? "_bsurf" : "_own");
}

class BsurfOption {
 public:
  explicit BsurfOption(bool value) {
    Ps_OptionDoc::TrimSurfBsurf->GetValue(before_);
    Ps_OptionDoc::TrimSurfBsurf->SetValue(ZORQValue(value));
  }
  ~BsurfOption() { Ps_OptionDoc::TrimSurfBsurf->SetValue(ZORQValue(before_)); }

 private:
  bool before_ = false;
};

class Envelope : public jgeneric::testing::LoadedComponent {};
class EveryShape : public Envelope, public ::testing::WithParamInterface<Case> {};

double gap(const ZORQPoint3D& a, const ZORQPoint3D& b) { return a.Distance(b); }
double gap(const ZORQPoint2D& a, const ZORQPoint2D& b) { return a.Distance(b); }

Ps_CoedgeTag* coedgeOf(const Gk_JordonHandle& jordon) {
  return Ps_AsTag<Ps_CoedgeTag>(static_cast<ZORQMILTag>(reinterpret_cast<std::intptr_t>(jordon->getPayload())));
}

std::set<ZORQMILTag> coedgesOf(Ps_FaceTag* face) {
  std::set<ZORQMILTag> coedges;
  for (Ps_LoopTag* loop : face->getLoops())
    for (Ps_CoedgeTag* coedge : loop->getCoedges()) coedges.insert(Ps_TagOf(coedge));
  return coedges;
}

// The jordon's 3D curve at its domain's ends is at its end points, and halfway along lies on its edge.
void expectOnItsEdge(const Gk_JordonHandle& jordon) {
  const ZORQCurve3DHandle& curve = jordon->getCurve();
  ASSERT_TRUE(curve.IsValid());
  const Gk_Domain& d = jordon->getDomain();
  EXPECT_LT(gap(curve->eval(d.low()), jordon->getStart()), Close);
  EXPECT_LT(gap(curve->eval(d.high()), jordon->getEnd()), Close);
  if (Ps_CoedgeTag* coedge = coedgeOf(jordon)) {
    EXPECT_LT(coedge->getEdge()->getDistance(curve->eval(d.mid())), Close);
  }
}

// Each jordon ends where the next starts, round the loop. On a face that runs against its surface the kernel's
// entries run against the face's loops, and the view turns their order and 2D curves back: the loop runs the
// face's way either way.
void expectClosedInSpace(const ZORQDynamicArray<Gk_JordonHandle>& loop) {
  for (int i = 0; i < loop.count(); ++i) {
    const Gk_JordonHandle& here = loop[i];
    const Gk_JordonHandle& next = loop[(i + 1) % loop.count()];
    EXPECT_LT(gap(here->getEnd(), next->getStart()), Close) << "after jordon " << i;
  }
}

// The 2D curves chain round the loop in the surface's parameters, and the surface over them is at the
// jordons' ends.
void expectClosedInParameters(const ZORQDynamicArray<Gk_JordonHandle>& loop, const Gk_Surface3Handle& surface) {
  for (int i = 0; i < loop.count(); ++i) {
    const ZORQCurve2DHandle& here = loop[i]->getPCurve();
    const ZORQCurve2DHandle& next = loop[(i + 1) % loop.count()]->getPCurve();
    ASSERT_TRUE(here.IsValid() && next.IsValid());
    EXPECT_LT(gap(here->eval(here->getDomain().high()), next->eval(next->getDomain().low())), Close)
        << "after jordon " << i;
    const ZORQPoint3D a = surface->eval(here->eval(here->getDomain().low()));
    const ZORQPoint3D b = surface->eval(here->eval(here->getDomain().high()));
    EXPECT_LT(gap(a, loop[i]->getStart()), 1e-6) << "jordon " << i;
    EXPECT_LT(gap(b, loop[i]->getEnd()), 1e-6) << "jordon " << i;
  }
}

TEST_P(EveryShape, RegionsAreTheFacesTrimmedByTheirLoops) {
  const BsurfOption bsurf(GetParam().bsurf);
  Ps_BodyTag* body = Ps_AsTag<Ps_BodyTag>(GetParam().shape.make());
  const ZORQDynamicArray<Ps_FaceTag*> faces = body->getFaces();
  const Gk_EnvelopeHandle envelope = body->getEnvelope();
  const ZORQDynamicArray<Gk_RegionHandle> regions = envelope->getRegions();
  ASSERT_EQ(regions.count(), faces.count());
  int against = 0;
  for (int f = 0; f < faces.count(); ++f) {
    SCOPED_TRACE("face " + std::to_string(f));
    const auto* region = dynamic_cast<const Ps_NativeRegion*>(regions[f].get());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getFace(), faces[f]);
    const Gk_Surface3Handle surface = region->getSurface();
    ASSERT_TRUE(surface.IsValid());
    against += !surface->getSense();
    EXPECT_FALSE(region->getSpan().u().isEmpty());

    const ZORQDynamicArray<Gk_ContourHandle> contours = region->getContours();
    ASSERT_EQ(contours.count(), GetParam().shape.contours[f]);
    std::set<ZORQMILTag> met;
    for (int c = 0; c < contours.count(); ++c) {
      EXPECT_EQ(contours[c]->isOuter(), c == 0);
      const ZORQDynamicArray<Gk_JordonHandle> loop = contours[c]->getJordons();
      ASSERT_GT(loop.count(), 0);
      for (const Gk_JordonHandle& jordon : loop) {
        if (coedgeOf(jordon)) met.insert(Ps_TagOf(coedgeOf(jordon)));
        EXPECT_EQ(jordon->getSurface().get(), surface.get());
        EXPECT_EQ(jordon->getPCurve().IsValid(), GetParam().bsurf);
        expectOnItsEdge(jordon);
      }
      expectClosedInSpace(loop);
      if (GetParam().bsurf) expectClosedInParameters(loop, surface);
    }
    // A ring cut at the seam gives two jordons of one coedge.
    EXPECT_EQ(met, coedgesOf(faces[f]));
  }
  EXPECT_EQ(against, GetParam().shape.against);
}

INSTANTIATE_TEST_SUITE_P(Bodies, EveryShape, ::testing::ValuesIn(cases()), caseName);

TEST_F(Envelope, TheBoxOfTheViewIsTheBodys) {
  const Gk_EnvelopeHandle envelope = Ps_AsTag<Ps_BodyTag>(makeCube(true, 2.0).body)->getEnvelope();
  ZORQBox3D box;
  ASSERT_TRUE(envelope->GetBoundingBox(box));
  EXPECT_LT(gap(box.low(), ZORQPoint3D(0, 0, 0)), Close);
  EXPECT_LT(gap(box.high(), ZORQPoint3D(2, 2, 2)), Close);
}

TEST_F(Envelope, AFacelessBodyHasNoRegions) {
  EXPECT_EQ(Ps_AsTag<Ps_BodyTag>(makeWire(3).body)->getEnvelope()->getRegions().count(), 0);
}

// Faces without surfaces have no subset surface at any tolerance: they yield no region, and the parameters of a
// subset surface that was never made are not asked for. Only the face's own surface is, once a face, and fails.
TEST_F(Envelope, FacesWithoutASubsetSurfaceYieldNoRegion) {
  EXPECT_EQ(Ps_AsTag<Ps_BodyTag>(makeCube(false).body)->getEnvelope()->getRegions().count(), 0);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 6);
  EXPECT_THAT(Gk_ErrMgr::lastAssertionFile(), ::testing::HasSubstr("ps_surfacetag"));
  Gk_ErrMgr::resetAssertions();
}

// Contours are made anew on every call and share the region's jordons, which outlive the envelope.
TEST_F(Envelope, ContoursAreNewOnEveryCallAndShareTheJordons) {
  Gk_RegionHandle region;
  {
    const Gk_EnvelopeHandle envelope = Ps_AsTag<Ps_BodyTag>(makePlateWithHole(2.0, 0.5).body)->getEnvelope();
    region = envelope->getRegions()[0];
  }
  const ZORQDynamicArray<Gk_ContourHandle> first = region->getContours();
  const ZORQDynamicArray<Gk_ContourHandle> second = region->getContours();
  ASSERT_EQ(first.count(), 2);
  ASSERT_EQ(second.count(), 2);
  for (int c = 0; c < 2; ++c) {
    EXPECT_NE(first[c].get(), second[c].get());
    const ZORQDynamicArray<Gk_JordonHandle> a = first[c]->getJordons();
    const ZORQDynamicArray<Gk_JordonHandle> b = second[c]->getJordons();
    ASSERT_EQ(a.count(), b.count());
    for (int j = 0; j < a.count(); ++j) EXPECT_EQ(a[j].get(), b[j].get());
  }
  EXPECT_EQ(first[1]->getJordons().count(), 1);
}

TEST_F(Envelope, AnEmptySurfaceHandleIsHandedOutEmpty) {
  const Ps_NativeRegion region(nullptr, Gk_Surface3Handle(), {}, Gk_Span());
  EXPECT_FALSE(region.getSurface().IsValid());
  EXPECT_EQ(region.getContours().count(), 0);
}

}  // namespace
