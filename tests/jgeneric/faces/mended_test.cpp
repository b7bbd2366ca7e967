// Faults of the wrappers' first design that are mended here: entities without geometry hand out empty
// handles, and a fin's recorded intervals count only when every piece has its own.
#include "attributes/ps_attent.h"
#include "faces_fixture.h"
#include "geometry/ps_pcurvetag.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"

namespace {

using namespace faces_testing;

// Edges and faces of this cube carry no curve or surface. The getters answer with null or an
// invalid handle, and getDistance gives exactly 0.0, so a distance of zero alone does not show
// that a point lies on the entity.
TEST_F(Faces, EntitiesWithoutGeometryHandOutEmptyHandles) {
  const ZORQMILTag body = kernel::testing::makeCube(false).body;
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, body)) {
    const Ps_EdgeTag* edge = as<Ps_EdgeTag>(tag);
    EXPECT_EQ(edge->getCurve(), nullptr);
    EXPECT_FALSE(edge->GetCurve().IsValid());
    EXPECT_FALSE(edge->wrappedCurve().IsValid());
    EXPECT_EQ(edge->getDistance(ZORQPoint3D(1, 2, 3)), 0.0);
  }
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetFaces, body)) {
    const Ps_FaceTag* face = as<Ps_FaceTag>(tag);
    EXPECT_EQ(face->getSurface(), nullptr);
    EXPECT_FALSE(face->GetSurfaceAnalytic().IsValid());
    EXPECT_EQ(face->getDistance(ZORQPoint3D(1, 2, 3)), 0.0);
  }
}

// The plate is a sheet, so its outer edges and the edge of its hole each bound one face and have a
// single coedge. All three partner queries must then answer null instead of handing back the
// coedge itself.
TEST_F(Faces, AnEdgeUsedOnceHasNoPartner) {
  const ZORQMILTag sheet = kernel::testing::makePlateWithHole(2.0, 0.5).body;
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, sheet)) {
    Ps_CoedgeTag* coedge = as<Ps_EdgeTag>(tag)->getCoedge();
    EXPECT_EQ(coedge->getPartner(), nullptr);
    EXPECT_EQ(coedge->outPartner(), nullptr);
    EXPECT_EQ(coedge->inPartner(), nullptr);
  }
}

// One recorded piece along the fin's edge, projected on the face's surface over the edge's interval.
ZORQMILTag pieceAlong(Ps_CoedgeTag* fin, ZORQMILDomain& interval) {
  ZORQMILTag surface = 0, curve = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(Ps_TagOf(fin->getFace()), &surface), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeGetCurve(Ps_TagOf(fin->getEdge()), &curve), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeGetDomain(Ps_TagOf(fin->getEdge()), &interval), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  EXPECT_EQ(
      ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, fin->isForward(), 1e-6, &count, &pieces),
      ZORQMIL_OK);
  // The tag is copied out before the kernel's array is released; the piece itself lives on as an
  // entity. Zero means no piece was made, so the caller checks for it before use.
  const ZORQMILTag piece = count > 0 ? pieces[0] : 0;
  ZORQMILMemoryRelease(pieces);
  return piece;
}

TEST_F(Faces, RecordedIntervalsCountOnlyWhenEveryPieceHasOne) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  Ps_CoedgeTag* fin = as<Ps_FaceTag>(face)->getLoopAt(0)->getCoedgeAt(0);
  ZORQMILDomain interval{0.0, 0.0};
  const ZORQMILTag piece = pieceAlong(fin, interval);
  ASSERT_NE(piece, 0);
  ZORQMILPCurveDef def;
  ASSERT_EQ(ZORQMILPCurveGetData(piece, &def), ZORQMIL_OK);

  struct Case {
    int pieces;
    int intervals;
    bool found;
  };
  // Two pieces with one interval record the integers 1, piece, piece and the doubles low, high:
  // one pair short, so nothing is found. One piece with one interval is complete and gives a
  // curve.
  for (const Case& c : {Case{2, 1, false}, Case{1, 1, true}}) {
    ZORQDynamicArray<int> integers;
    // The leading integer is not a piece; the piece tags follow it.
    integers.add(1);
    for (int i = 0; i < c.pieces; ++i) integers.add(piece);
    ZORQDynamicArray<double> doubles;
    for (int i = 0; i < c.intervals; ++i) {
      doubles.add(def.interval.low);
      doubles.add(def.interval.high);
    }
    ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(Ps_TagOf(fin), integers));
    ASSERT_TRUE(Ps_AttEnt::Instance().setDoubleAttribs(Ps_TagOf(fin), doubles));
    // Starting from the opposite of the expected answer makes the check fail unless getNatvPCurve
    // writes the flag in both cases.
    bool found = !c.found;
    const ZORQCurve2DHandle curve = fin->getNatvPCurve(found);
    EXPECT_EQ(found, c.found) << c.pieces;
    EXPECT_EQ(curve.IsValid(), c.found) << c.pieces;
    // GetPCurve follows the same rule: an incomplete record gives an empty handle here too.
    EXPECT_EQ(fin->GetPCurve().IsValid(), c.found) << c.pieces;
  }
}

}  // namespace
