// Every fixer of the older healer on a sound cube: the check stays clean, and no face, edge or area is
// lost or gained.
#include <functional>

#include "fixer_access.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"

namespace {

using namespace oldfixers_testing;

// The fix callback makes its own expectations about the fixer's return value; the state of the
// cube afterwards is checked once for all cases in the test body.
struct SoundCase {
  const char* name;
  std::function<void(Ps_HealerFixerAccess&, ZORQMILTag body)> fix;
};

// These three take the front of a list without testing it, so they need a body that has at least
// one such entity.
ZORQMILTag firstEdge(ZORQMILTag body) { return edgesOf(body).front(); }
ZORQMILTag firstFace(ZORQMILTag body) { return facesOf(body).front(); }
ZORQMILTag firstVertex(ZORQMILTag body) { return jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).front(); }

class SoundCube : public OldFixers, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundCube, StaysSoundAndWhole) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  Ps_HealerFixerAccess fixer(cube);
  GetParam().fix(fixer, cube);
  EXPECT_TRUE(faultCodes(cube).empty());
  EXPECT_EQ(facesOf(cube).size(), 6u);
  EXPECT_EQ(edgesOf(cube).size(), 12u);
  EXPECT_NEAR(areaOf({cube}), 6.0, 1e-9);
  // A sound body must not be replaced either: no final body is named and no other bodies are
  // collected.
  EXPECT_EQ(fixer.healer.getFinalBody(), 0);
  EXPECT_TRUE(fixer.healer.getCocoon().isEmpty());
}

// What a fixer answers on sound input differs: AttachMissingCurve gives 1, fixEdgeBadSPCurves
// true, removeSmallEdges false. Cases that ignore the result rely on the checks of the cube alone.
// The lambdas that leave the fixer unnamed call static members of the healer, which need no
// instance.
const SoundCase soundCases[] = {
    {"AttachMissingCurve", [](auto& f, ZORQMILTag b) { EXPECT_EQ(f.AttachMissingCurve(firstEdge(b)), 1); }},
    {"fixEdgeBadSPCurves", [](auto& f, ZORQMILTag b) { EXPECT_TRUE(f.healer.fixEdgeBadSPCurves(firstEdge(b))); }},
    {"removeSmallEdges", [](auto& f, ZORQMILTag b) { EXPECT_FALSE(f.removeSmallEdges(firstEdge(b))); }},
    {"removeSmallEdgesFromVertex",
     [](auto& f, ZORQMILTag b) { EXPECT_FALSE(f.removeSmallEdgesFromVertex(firstVertex(b), 1e-5)); }},
    {"fixEdgeVerticesTouch", [](auto& f, ZORQMILTag b) { f.fixEdgeVerticesTouch(firstEdge(b)); }},
    {"fixBadLoops", [](auto& f, ZORQMILTag b) { f.fixBadLoops(firstFace(b)); }},
    {"splitFaceAtOverlappingVertices",
     [](auto&, ZORQMILTag b) {
       Ps_Healer::splitFaceAtOverlappingVertices(firstFace(b), {0, 0, 0});
     }},
    {"fixSurface",
     [](auto& f, ZORQMILTag b) {
       EXPECT_FALSE(f.fixSurface(surfaceOf(firstFace(b)), {0, 0, 0}, true, false));
     }},
    {"fixdegeneracy", [](auto& f, ZORQMILTag b) { f.fixdegeneracy(surfaceOf(firstFace(b))); }},
    {"fixEntityStateInvalid", [](auto& f, ZORQMILTag b) { f.fixEntityStateInvalid(surfaceOf(firstFace(b))); }},
    {"repairFace",
     [](auto& f, ZORQMILTag b) {
       // The fixer takes the face by reference and may change it, so it needs a variable of its
       // own; the value left there is not read.
       int face = firstFace(b);
       f.repairFace(face);
     }},
    {"splitBodyAtG1Disc", [](auto& f, ZORQMILTag b) { EXPECT_EQ(f.splitBodyAtG1Disc(b), ZORQMIL_OK); }},
    {"fixCrvSelfIntersection",
     [](auto& f, ZORQMILTag b) {
       f.fixCrvSelfIntersection(curveOf(firstEdge(b)), {0, 0, 0});
     }},
    {"fixWireCurveDiscontinuity", [](auto& f, ZORQMILTag) { EXPECT_FALSE(f.healer.fixWireCurveDiscontinuity()); }},
    {"fixFaFaInconsistency",
     [](auto&, ZORQMILTag b) {
       EXPECT_TRUE(Ps_Healer::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(b), false).isEmpty());
     }},
};

// The case name becomes the last part of the test's name, as in
// EveryFixer/SoundCube.StaysSoundAndWhole/repairFace, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFixer, SoundCube, ::testing::ValuesIn(soundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Faces split off one after another leave one rest sheet of the faces not split off, never a second copy.
TEST_F(OldFixers, SplitOffFacesKeepOneRestSheet) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  // Listed once before any split, so the second pass relies on the tag of faces[1] still naming
  // its face after faces[0] has left.
  const std::vector<ZORQMILTag> faces = facesOf(cube);
  Ps_HealerFixerAccess fixer(cube);
  for (int i = 0; i < 2; ++i) {
    // A new sphere is made in each pass, so the two split faces do not share a surface.
    const ZORQMILTag lofted = kernel::testing::makeSurface(kernel::testing::SurfaceKind::Sphere, 1.0);
    ASSERT_EQ(fixer.splitOffFace(faces[i], lofted), ZORQMIL_OK);
  }
  const ZORQDynamicArray<int> cocoon = fixer.healer.getCocoon();
  // Two split faces and one rest make three sheets. Had the five-face rest of the first split been
  // kept beside the later one, there would be four.
  ASSERT_EQ(cocoon.count(), 3);
  std::vector<size_t> faceCounts;
  for (int sheet : cocoon) faceCounts.push_back(facesOf(sheet).size());
  // The comparison is by order as well as by size: the single faces come first and the rest, 6 - 2
  // = 4 faces, comes last.
  EXPECT_EQ(faceCounts, (std::vector<size_t>{1u, 1u, 4u}));
}

}  // namespace
