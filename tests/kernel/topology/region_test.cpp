// Edits of regions and of bodies as wholes: material, combining, splitting, unhooking.
#include <gtest/gtest.h>

#include "session_fixture.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

// Runs region and body edits on small built bodies and reads the outcome back through the
// interface. The tests build their own bodies inside the session that KernelSession opens, edit
// them, and compare result codes, body types, shell signs and entity counts. typeOf and signsOf
// supply the first readings, while censusOf and expectValid supply counts and link checks. Source
// bodies are read again after an edit, because some edits change them in place and others must
// leave them as they were.
class Regions : public KernelSession {
 protected:
  ZORQMILBodyTypeEnm typeOf(ZORQMILTag body) {
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
    EXPECT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
    return type;
  }
  std::vector<int> signsOf(ZORQMILTag body) {
    std::vector<int> signs;
    for (ZORQMILTag s : listOf(ZORQMILBodyGetShells, body)) {
      int sign = -1;
      ZORQMILShellGetSign(s, &sign);
      signs.push_back(sign);
    }
    return signs;
  }
};

TEST_F(Regions, VoidingTheMaterialMakesAClosedSheetAndFillingItASolidAgain) {
  BuiltBody cube = makeCube();
  std::vector<ZORQMILTag> regions = listOf(ZORQMILBodyGetLumps, cube.body);
  // Region 0 is the outside and region 1 the material. The outside cannot be filled, and the
  // refusal must leave the type unchanged.
  EXPECT_NE(ZORQMILRegionMakeSolid(regions[0]), ZORQMIL_OK);
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_SOLID);
  ASSERT_EQ(ZORQMILRegionMakeVoid(regions[1]), ZORQMIL_OK);
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_SHEET);
  std::vector<int> signs = signsOf(cube.body);
  // Shell order is not part of the contract, so the signs are sorted. The expected list must
  // therefore stand in ascending order of the constants' values.
  std::sort(signs.begin(), signs.end());
  EXPECT_EQ(signs, (std::vector<int>{ZORQMIL_SHELLSIGN_FRONT, ZORQMIL_SHELLSIGN_BACK}));
  ASSERT_EQ(ZORQMILRegionMakeSolid(regions[1]), ZORQMIL_OK);
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_SOLID);
}

TEST_F(Regions, CombinedSolidsStayOneSolidAndDisjoinIntoCopies) {
  BuiltBody a = makeCube(), b = makeCubeWithCavity();
  // Taken before the combine, because the tag of b is dead afterwards while its faces live on
  // under a.
  std::vector<ZORQMILTag> bFaces = listOf(ZORQMILBodyGetFaces, b.body);
  ASSERT_EQ(ZORQMILRegionCombineBodies(listOf(ZORQMILBodyGetLumps, a.body)[0], b.body), ZORQMIL_OK);
  EXPECT_FALSE(store().alive(b.body));
  EXPECT_EQ(typeOf(a.body), ZORQMIL_BODY_SOLID);
  Census c = censusOf(a.body);
  // The cube brings 2 regions and the cube with a cavity 3. Their outsides merge into one, so 2 +
  // 3 - 1 = 4. No faces merge, so 6 + 12 = 18.
  EXPECT_EQ(c.regions, 4);
  EXPECT_EQ(c.faces, 18);
  for (ZORQMILTag f : bFaces) {
    ZORQMILTag owner = 0;
    ASSERT_EQ(ZORQMILFaceGetBody(f, &owner), ZORQMIL_OK);
    EXPECT_EQ(owner, a.body);
  }
  expectValid(a.body);

  // The cube with its cavity is one piece: faces round one region belong together.
  std::vector<ZORQMILTag> pieces =
      listOf([](ZORQMILTag body, int* n, ZORQMILTag** out) { return ZORQMILBodyDisjoin(body, n, out); }, a.body);
  // Two pieces, not three: the cavity's faces stay with the faces around it. The face counts are
  // summed because the order of the pieces is not fixed here.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(censusOf(pieces[0]).faces + censusOf(pieces[1]).faces, 18);
  for (ZORQMILTag p : pieces) {
    EXPECT_EQ(typeOf(p), ZORQMIL_BODY_SOLID);
    expectValid(p);
  }
  // Disjoining copies, so the combined body still holds its 18 faces.
  EXPECT_EQ(censusOf(a.body).faces, 18);
}

TEST_F(Regions, GeneralBodySplitsIntoManifoldBodies) {
  BuiltBody cube = makeCube(), wire = makeWire(2);
  ZORQMILTag point = makePointBody({5, 5, 5});
  ZORQMILTag outside = listOf(ZORQMILBodyGetLumps, cube.body)[0];
  ASSERT_EQ(ZORQMILRegionCombineBodies(outside, wire.body), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILRegionCombineBodies(outside, point), ZORQMIL_OK);
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_GENERAL);
  int n = 0;
  ZORQMILTag* bodies = nullptr;
  ASSERT_EQ(ZORQMILBodyExtractManifoldBodies(cube.body, &n, &bodies), ZORQMIL_OK);
  std::vector<ZORQMILBodyTypeEnm> types;
  // The types are read out before the array of tags is released below.
  for (int i = 0; i < n; ++i) types.push_back(typeOf(bodies[i]));
  ZORQMILMemoryRelease(bodies);
  // This comparison is ordered: solid, wire, point, the order in which the parts were put
  // together.
  EXPECT_EQ(types, (std::vector<ZORQMILBodyTypeEnm>{ZORQMIL_BODY_SOLID, ZORQMIL_BODY_WIRE, ZORQMIL_BODY_POINT}));
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_GENERAL);
}

TEST_F(Regions, UnhookedFaceLeavesAnOpenSheetBehind) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag face = listOf(ZORQMILBodyGetFaces, cube.body)[0];
  int nRemaining = 0, nUnhooked = 0;
  ZORQMILTag *remaining = nullptr, *unhooked = nullptr;
  ZORQMILLocalCheckEnm *remainingChecks = nullptr, *unhookedChecks = nullptr;
  ASSERT_EQ(ZORQMILBodyUnhookFaces(1, &face, ZORQMIL_UNHOOK_LEAVE_OPEN, ZORQMIL_UNHOOK_LEAVE_OPEN, true, &nRemaining,
                                   &remaining, &remainingChecks, &nUnhooked, &unhooked, &unhookedChecks),
            ZORQMIL_OK);
  ASSERT_EQ(nRemaining, 1);
  ASSERT_EQ(nUnhooked, 1);
  // The remainder keeps the tag of the original body, so cube.body can go on being used for the
  // checks below.
  EXPECT_EQ(remaining[0], cube.body);
  EXPECT_EQ(remainingChecks[0], ZORQMIL_LOCAL_OK);
  EXPECT_EQ(typeOf(cube.body), ZORQMIL_BODY_SHEET);
  // One open shell, unlike the front and back pair of a closed sheet: taking a face away joins
  // inside and outside into one region.
  EXPECT_EQ(signsOf(cube.body), (std::vector<int>{ZORQMIL_SHELLSIGN_OPEN}));
  EXPECT_EQ(censusOf(cube.body).faces, 5);
  EXPECT_EQ(censusOf(unhooked[0]).faces, 1);
  EXPECT_EQ(typeOf(unhooked[0]), ZORQMIL_BODY_SHEET);
  expectValid(cube.body);
  // The casts give the four pointers one type, which the braced list needs for its element type to
  // be deduced.
  for (void* p : {(void*)remaining, (void*)unhooked, (void*)remainingChecks, (void*)unhookedChecks})
    ZORQMILArrayDelete(p);
  // Capping is refused with its own code. The output arrays may be null here, as the refused call
  // has nothing to hand back.
  EXPECT_EQ(ZORQMILBodyUnhookFaces(1, &face, ZORQMIL_UNHOOK_CAP, ZORQMIL_UNHOOK_LEAVE_OPEN, false, &nRemaining, nullptr,
                                   nullptr, &nUnhooked, nullptr, nullptr),
            ZORQMIL_ERR_NOT_SUPPORTED);
}

TEST_F(Regions, SheetFaceRemovalRefusedOnSolids) {
  BuiltBody cube = makeCube();
  // Any failure code will do; what matters is that the solid still has its 6 faces afterwards.
  EXPECT_NE(ZORQMILFaceDeleteFromSheetBody(listOf(ZORQMILBodyGetFaces, cube.body)[0]), ZORQMIL_OK);
  EXPECT_EQ(censusOf(cube.body).faces, 6);
}

}  // namespace
}  // namespace kernel::testing
