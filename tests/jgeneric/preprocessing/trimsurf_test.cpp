// Trimmed-surface preparation: the kernel's trimmed surface of a face grouped by loop, and each coedge's
// parameter curves and intervals written onto it for the exporter.
#include <gtest/gtest.h>

#include "attributes/ps_attent.h"
#include "gk_errmgr.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/ps_trimsurf.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/tagreadings.h"
#include "support/kernel/test_bodies.h"
#include "support/preprocessing/measures.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "zorqoption.h"

namespace {

using namespace kernel::testing;
using namespace jgeneric::testing;

class TrimSurf : public LoadedComponent {
 protected:
  static void set(ZORQOption* option, double value) { option->SetValue(ZORQValue(value)); }
};

Ps_FaceTag* plateFace() { return Ps_AsTag<Ps_FaceTag>(firstFace(makePlateWithHole(2.0, 0.5).body)); }

TEST_F(TrimSurf, PlateWithHoleGivesOneGroupPerLoopAndAnAttributePerCoedge) {
  Ps_FaceTag* face = plateFace();
  Ps_TrimSurf trimmed;
  ASSERT_TRUE(trimmed.prepareTrimSurf(face));
  EXPECT_NE(trimmed.getNatvSurface(), 0);
  const auto fins = trimmed.getNatvFins();
  const auto curves = trimmed.getNatvSPCurves();
  const auto domains = trimmed.getNatvPCurDoms();
  ASSERT_EQ(fins.count(), 2);
  ASSERT_EQ(curves.count(), 2);
  ASSERT_EQ(domains.count(), 2);
  const ZORQDynamicArray<Ps_LoopTag*> loops = face->getLoops();
  ASSERT_EQ(loops.count(), 2);
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(fins[g].count(), curves[g].count());
    EXPECT_EQ(fins[g].count(), domains[g].count());
    // The outer square's four sides come first, then the hole.
    EXPECT_EQ(fins[g].count(), loops[g]->getCoedges().count());
    for (Ps_CoedgeTag* coedge : loops[g]->getCoedges()) EXPECT_TRUE(fins[g].contains(Ps_TagOf(coedge)));
  }
  for (Ps_LoopTag* loop : loops) {
    ASSERT_TRUE(trimmed.processLoop(loop));
    for (Ps_CoedgeTag* coedge : loop->getCoedges()) {
      ZORQDynamicArray<int> integers;
      ZORQDynamicArray<double> doubles;
      ASSERT_TRUE(Ps_AttEnt::Instance().getIntegerAttribs(Ps_TagOf(coedge), integers));
      ASSERT_TRUE(Ps_AttEnt::Instance().getDoubleAttribs(Ps_TagOf(coedge), doubles));
      ASSERT_GE(integers.count(), 2);
      EXPECT_EQ(integers[0], trimmed.getNatvSense() ? 1 : 0);
      EXPECT_EQ(doubles.count(), 2 * (integers.count() - 1));
      for (int i = 1; i < integers.count(); ++i) EXPECT_TRUE(isEntity(integers[i]));
      for (int i = 0; i + 1 < doubles.count(); i += 2) EXPECT_LT(doubles[i], doubles[i + 1]);
    }
  }
}

// A maximum below the minimum makes no attempt; a minimum of 0 or below falls back to 1e-6 rather than
// never growing past the maximum.
TEST_F(TrimSurf, ToleranceLadderEdges) {
  struct Case {
    double minimum, maximum;
    bool prepared;
  };
  for (const Case c : {Case{1e-3, 1e-4, false}, Case{0.0, 1e-4, true}, Case{-1.0, 1e-4, true}}) {
    set(Ps_OptionDoc::TrimSurfBsurfMinTol, c.minimum);
    set(Ps_OptionDoc::TrimSurfBsurfMaxTol, c.maximum);
    Ps_TrimSurf trimmed;
    EXPECT_EQ(trimmed.prepareTrimSurf(plateFace()), c.prepared) << c.minimum << " to " << c.maximum;
    EXPECT_EQ(trimmed.getNatvSurface() != 0, c.prepared);
    EXPECT_EQ(trimmed.getNatvFins().count() != 0, c.prepared);
  }
}

// Every coedge of the loops gets its own parameter curves, alive, and no assertion is raised.
void expectEveryCoedgeTrimmed(Ps_TrimSurf& trimmed, Ps_FaceTag* face) {
  for (Ps_LoopTag* loop : face->getLoops()) EXPECT_TRUE(trimmed.processLoop(loop));
  EXPECT_EQ(takeAssertions(), 0);
  for (Ps_LoopTag* loop : face->getLoops())
    for (Ps_CoedgeTag* coedge : loop->getCoedges()) {
      ZORQDynamicArray<int> integers;
      ASSERT_TRUE(Ps_AttEnt::Instance().getIntegerAttribs(Ps_TagOf(coedge), integers));
      ASSERT_GE(integers.count(), 2);
      for (int i = 1; i < integers.count(); ++i) EXPECT_TRUE(isEntity(integers[i]));
    }
}

// The rims of a cylinder's side are joined across the seam into one trimming loop: both loops of the face take
// that group, each its own rim's curve, and the seam's curves, nobody's, are deleted once.
TEST_F(TrimSurf, BothRimsOfABandShareOneGroupAndKeepTheirCurves) {
  Ps_FaceTag* side = Ps_AsTag<Ps_BodyTag>(makeSolidCylinder(1.0, 2.0).body)->getFaces()[1];
  ASSERT_EQ(side->getLoops().count(), 2);
  Ps_TrimSurf trimmed;
  ASSERT_TRUE(trimmed.prepareTrimSurf(side));
  ASSERT_EQ(trimmed.getNatvFins().count(), 1);
  const ZORQDynamicArray<int> fins = trimmed.getNatvFins()[0], curves = trimmed.getNatvSPCurves()[0];
  ASSERT_EQ(fins.count(), 4);
  expectEveryCoedgeTrimmed(trimmed, side);
  for (int i = 0; i < fins.count(); ++i) EXPECT_EQ(isEntity(curves[i]), fins[i] != 0) << "entry " << i;
}

// A face of three loops gives three groups: the outer loop takes the first, each hole the group holding its
// first coedge.
TEST_F(TrimSurf, EachHoleOfAFaceWithTwoTakesTheGroupHoldingIt) {
  const ZORQMILTag plate = makeCube(true, 4.0).body;
  for (const double x : {1.0, 3.0}) {
    const ZORQMILTag hole = makeSolidCylinder(0.5, 6.0).body;
    ZORQMILMorphDef move;
    move.m[3] = x, move.m[7] = 2.0, move.m[11] = -1.0;
    ZORQMILTag transform = 0;
    ASSERT_EQ(ZORQMILCreateTransform(&move, &transform), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILBodyTransform(hole, transform, 1e-8), ZORQMIL_OK);
    int count = 0;
    ZORQMILTag* pieces = nullptr;
    ASSERT_EQ(ZORQMILBodySubtractBodies(plate, 1, &hole, &count, &pieces), ZORQMIL_OK);
    ZORQMILMemoryRelease(pieces);
  }
  Ps_FaceTag* top = nullptr;
  for (Ps_FaceTag* face : Ps_AsTag<Ps_BodyTag>(plate)->getFaces())
    if (face->getLoops().count() == 3) top = face;
  ASSERT_NE(top, nullptr);
  Ps_TrimSurf trimmed;
  ASSERT_TRUE(trimmed.prepareTrimSurf(top));
  const auto fins = trimmed.getNatvFins();
  ASSERT_EQ(fins.count(), 3);
  expectEveryCoedgeTrimmed(trimmed, top);
  for (Ps_LoopTag* loop : top->getLoops()) {
    int holding = 0;
    for (int g = 0; g < fins.count(); ++g)
      for (Ps_CoedgeTag* coedge : loop->getCoedges()) holding += fins[g].contains(Ps_TagOf(coedge)) ? 1 : 0;
    EXPECT_EQ(holding, loop->getCoedges().count());
  }
}

TEST_F(TrimSurf, LoopWithoutAGroupIsRefused) {
  Ps_TrimSurf unprepared;
  EXPECT_FALSE(unprepared.processLoop(plateFace()->getLoops()[0]));
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  Gk_ErrMgr::resetAssertions();
}

}  // namespace
