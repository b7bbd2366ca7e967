// User data of loops and coedges, writing a face alone, converting a face's surface to a B-spline and
// removing the recorded geometry of a face and its fins.
#include <filesystem>

#include "attributes/ps_attent.h"
#include "faces_fixture.h"
#include "gk_marker.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"

namespace {

using namespace faces_testing;

// Tags come in the kernel's order, and callers compare whole lists, so a body added, dropped or
// moved within the list shows up as a difference.
std::vector<ZORQMILTag> bodiesInSession() {
  ZORQMILTag partition = 0;
  EXPECT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* bodies = nullptr;
  EXPECT_EQ(ZORQMILPartitionAskBodies(partition, &count, &bodies), ZORQMIL_OK);
  // The copy must be made before the release, which ends the life of the kernel's array.
  std::vector<ZORQMILTag> list(bodies, bodies + count);
  ZORQMILMemoryRelease(bodies);
  return list;
}

int classOf(ZORQMILTag entity) {
  int kind = ZORQMIL_CLASS_NONE;
  EXPECT_EQ(ZORQMILEntityGetClass(entity, &kind), ZORQMIL_OK);
  return kind;
}

// A pointer is stored per owner and per mark: the loop and each coedge have slots of their own,
// and a slot never set reads as null.
TEST_F(Faces, UserDataIsKeptPerMarkForTheLoopAndEachCoedge) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  Ps_LoopTag* loop = as<Ps_FaceTag>(face)->getLoopAt(0);
  Ps_CoedgeTag* first = loop->getCoedgeAt(0);
  Ps_CoedgeTag* second = loop->getCoedgeAt(1);
  const Gk_Marker mark("faces-test"), other("faces-other");
  int a = 1, b = 2, c = 3;

  EXPECT_EQ(loop->getPtr(mark), nullptr);
  EXPECT_EQ(first->getPtr(mark), nullptr);
  first->setPtr(mark, &a);
  // The loop can read its coedge's slot through getVDCPtr, although nothing has been stored on the
  // loop itself yet.
  EXPECT_EQ(loop->getVDCPtr(mark, first), &a);
  EXPECT_EQ(second->getPtr(mark), nullptr);
  // Storing on the loop under the same mark must leave the coedge's pointer alone, and storing
  // again on the coedge replaces only its own.
  loop->setPtr(mark, &b);
  EXPECT_EQ(first->getPtr(mark), &a);
  first->setPtr(mark, &c);
  EXPECT_EQ(first->getPtr(mark), &c);
  EXPECT_EQ(loop->getPtr(mark), &b);
  EXPECT_EQ(loop->getPtr(other), nullptr);
  // A stored null reads back just like a slot that was never set.
  loop->setPtr(other, nullptr);
  EXPECT_EQ(loop->getPtr(other), nullptr);
  EXPECT_EQ(first->getPtr(other), nullptr);
}

TEST_F(Faces, AFaceIsWrittenAloneAndLeavesNoSheetBehind) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const std::vector<ZORQMILTag> before = bodiesInSession();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "faces_test_dump.x_t";
  // A file left by an earlier run would satisfy the existence check without dump having written
  // anything.
  std::filesystem::remove(path);
  EXPECT_TRUE(as<Ps_FaceTag>(kernel::testing::firstFace(body))->dump(path.c_str()));
  EXPECT_TRUE(std::filesystem::exists(path));
  // The checks here are EXPECTs, so the file is still removed below when one of them fails.
  EXPECT_EQ(bodiesInSession(), before);
  std::filesystem::remove(path);
}

TEST_F(Faces, APlaneFaceIsConvertedToABSplineOverItsSpan) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  // The span is taken before the conversion, which gives the face another surface.
  const Gk_Span span = as<Ps_FaceTag>(face)->getSpan2();
  bool attempted = false;
  Ps_FaceTag::makeBSpline(as<Ps_FaceTag>(face), false, attempted);
  EXPECT_TRUE(attempted);
  ZORQMILTag surface = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  EXPECT_EQ(classOf(surface), ZORQMIL_CLASS_BSURFACE);
  // The B-spline covers what the face used: the face's span on it has the same extent.
  const Gk_Span converted = as<Ps_FaceTag>(face)->getSpan2();
  // The areas of the two parameter rectangles are compared, so the result does not depend on which
  // direction is called u.
  EXPECT_NEAR(converted.u().length() * converted.v().length(), span.u().length() * span.v().length(), 1e-9);

  // Converting again changes nothing: the face uses the whole of its B-spline.
  attempted = false;
  Ps_FaceTag::makeBSpline(as<Ps_FaceTag>(face), false, attempted);
  EXPECT_FALSE(attempted);
  ZORQMILTag again = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &again), ZORQMIL_OK);
  // The same tag is required, not just the same class: a second B-spline equal to the first would
  // fail.
  EXPECT_EQ(again, surface);
}

TEST_F(Faces, ClearingRecordedGeometryDeletesTheFinsPiecesAndKeepsTheFacesSurface) {
  const ZORQMILTag face = kernel::testing::firstFace(kernel::testing::makeCube(true).body);
  Ps_CoedgeTag* fin = as<Ps_FaceTag>(face)->getLoopAt(0)->getCoedgeAt(0);
  ZORQMILTag surface = 0, edgeCurve = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeGetCurve(Ps_TagOf(fin->getEdge()), &edgeCurve), ZORQMIL_OK);
  ZORQMILDomain interval{0.0, 0.0};
  ASSERT_EQ(ZORQMILEdgeGetDomain(Ps_TagOf(fin->getEdge()), &interval), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  ASSERT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(edgeCurve, &interval, surface, false, true, 1e-6, &count, &pieces),
            ZORQMIL_OK);
  // The edge must project to a single piece, because one tag is recorded and one is expected back.
  ASSERT_EQ(count, 1);
  const ZORQMILTag piece = pieces[0];
  ZORQMILMemoryRelease(pieces);

  // Both lists start with an integer that is no tag. The face records the surface it still uses,
  // the fin its projected piece.
  ZORQDynamicArray<int> faceInts, finInts;
  faceInts.add(1);
  faceInts.add(surface);
  finInts.add(1);
  finInts.add(piece);
  ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(face, faceInts));
  ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(Ps_TagOf(fin), finInts));
  bool found = false;
  EXPECT_EQ(fin->extractAttributeSPCurv(found).count(), 1);
  EXPECT_TRUE(found);

  // The call is given only the face, yet it must reach the fin's record as well. The recorded
  // surface is the one the face lies on, so it has to outlive its record.
  Ps_FaceTag::clearFaceAttribs(as<Ps_FaceTag>(face));
  EXPECT_FALSE(jgeneric::testing::isEntity(piece));
  EXPECT_TRUE(jgeneric::testing::isEntity(surface));
  // The flag is still true from the fin's query, so extractAttributeSurf has to clear it itself.
  as<Ps_FaceTag>(face)->extractAttributeSurf(found);
  EXPECT_FALSE(found);
  fin->extractAttributeSPCurv(found);
  EXPECT_FALSE(found);
  // Clearing a face that was never converted changes nothing.
  Ps_FaceTag::clearFaceAttribs(as<Ps_FaceTag>(face));
}

}  // namespace
