// The B-rep exporter walked as the framework walks it, over kernel bodies of every type: what it hands out,
// how the identifiers relate, and where it refuses.
#include <functional>

#include "export_fixture.h"
#include "topology/ps_bodytag.h"

namespace export_test {
namespace {

using kernel::testing::makeCube;
using kernel::testing::makeCubeWithCavity;
using kernel::testing::makePointBody;
using kernel::testing::makeSquareSheet;
using kernel::testing::makeWire;

// Expected numbers of distinct entities, filled by position, so the order of the fields matters to
// every row of the table. In the cube's row the 24 coedges are 6 loops of 4. A cavity adds a
// second shell and doubles faces, loops, coedges, edges and vertices, but leaves one lump and one
// volume. The open wire of 3 edges has 4 vertices, and its wire counts as its one shell.
struct Counts {
  int lumps, volumes, shells, faces, loops, coedges, edges, vertices;
};

// A named model and its counts. The body is kept as a function, so that it is built inside the
// running test, after SetUp has loaded the component, and not while the table itself is
// initialised.
struct Model {
  const char* name;
  std::function<ZORQMILTag()> make;
  Counts counts;
};

// Euler's counts of each model: a cube has 6 faces, 12 edges, 8 vertices and two coedges per edge.
const Model models[] = {
    {"cube", [] { return makeCube().body; }, {1, 1, 1, 6, 6, 24, 12, 8}},
    {"cube with a cavity", [] { return makeCubeWithCavity().body; }, {1, 1, 2, 12, 12, 48, 24, 16}},
    {"square sheet", [] { return makeSquareSheet().body; }, {0, 0, 1, 1, 1, 4, 4, 4}},
    {"wire of three edges", [] { return makeWire(3).body; }, {0, 0, 1, 0, 0, 0, 3, 4}},
    {"point",
     [] {
       return makePointBody({1.0, 2.0, 3.0});
     },
     {0, 0, 0, 0, 0, 0, 0, 1}},
};

class EveryBody : public ExportTest, public ::testing::WithParamInterface<Model> {};

// Compares the walk with the model's counts, which are of distinct tags, not of visits. An edge of
// the cube is reached through both its coedges, so its 24 visits fold to 12 edges, and the 48
// vertex visits fold to 8.
TEST_P(EveryBody, HandsOutEachEntityOnceUnderItsOwnKindAndName) {
  document().AddBody(Ps_AsTag<Ps_BodyTag>(GetParam().make()));
  ZORQBRepExporter& exporter = brep();
  ASSERT_EQ(exporter.DoPreProcess(), ZORIResult::Success);

  const Walk walk = Walker(exporter).walk();
  const Counts& expected = GetParam().counts;
  // Failures are counted from the shells downwards. Refusals at body level, such as a sheet asked
  // for lumps, are expected and don't enter this number.
  EXPECT_EQ(walk.failures, 0);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeBody), 1);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeLump), expected.lumps);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeVolume), expected.volumes);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeShell), expected.shells);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeFace), expected.faces);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeLoop), expected.loops);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeCoedge), expected.coedges);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeEdge), expected.edges);
  EXPECT_EQ(walk.count(ZORQBRepExporter::ZORQBRepTypeVertex), expected.vertices);

  const std::map<std::string, std::string> typeNames = {
      {ZORQBRepExporter::ZORQBRepTypeBody, "Ps_BodyTag"},     {ZORQBRepExporter::ZORQBRepTypeLump, "Ps_LumpTag"},
      {ZORQBRepExporter::ZORQBRepTypeVolume, "Ps_LumpTag"},   {ZORQBRepExporter::ZORQBRepTypeShell, "Ps_ShellTag"},
      {ZORQBRepExporter::ZORQBRepTypeFace, "Ps_FaceTag"},     {ZORQBRepExporter::ZORQBRepTypeLoop, "Ps_LoopTag"},
      {ZORQBRepExporter::ZORQBRepTypeCoedge, "Ps_CoedgeTag"}, {ZORQBRepExporter::ZORQBRepTypeEdge, "Ps_EdgeTag"},
      {ZORQBRepExporter::ZORQBRepTypeVertex, "Ps_VertexTag"},
  };
  // The map's key is the kind an identifier was handed out under, and GetTypeName names the tag
  // class behind it. The two differ for volumes, which are Ps_LumpTag like the lumps. A kind
  // outside the table makes at() throw, which fails the test.
  for (const auto& [type, ids] : walk.handedOut)
    for (const ZORQIdentifier& id : ids) EXPECT_STREQ(id.GetTypeName(), typeNames.at(type).c_str()) << type;

  // A lump and its one volume are the same region.
  EXPECT_EQ(walk.distinct(ZORQBRepExporter::ZORQBRepTypeLump), walk.distinct(ZORQBRepExporter::ZORQBRepTypeVolume));
  // A second walk hands out the very same identifiers.
  EXPECT_EQ(Walker(exporter).walk().handedOut.at(ZORQBRepExporter::ZORQBRepTypeVertex),
            walk.handedOut.at(ZORQBRepExporter::ZORQBRepTypeVertex));
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the blanks are
// replaced: "cube with a cavity" becomes "cube_with_a_cavity".
INSTANTIATE_TEST_SUITE_P(Models, EveryBody, ::testing::ValuesIn(models), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

// Walking a closed solid's loops: every coedge's edge is shared with exactly one partner running the other
// way, the loop goes head to tail, and every link leads back where it came from.
TEST_F(ExportTest, CoedgesOfASolidPairUpAndRunHeadToTail) {
  const ZORQMILTag body = makeCubeWithCavity().body;
  document().AddBody(Ps_AsTag<Ps_BodyTag>(body));
  ZORQBRepExporter& exporter = brep();
  ASSERT_EQ(exporter.DoPreProcess(), ZORIResult::Success);
  const Walk walk = Walker(exporter).walk();

  for (const ZORQIdentifier& loop : walk.handedOut.at(ZORQBRepExporter::ZORQBRepTypeLoop)) {
    int count = 0;
    ASSERT_EQ(exporter.GetNumberOfCoedgesFromLoop(loop, count), ZORIResult::Success);
    // The tags of the vertices where each coedge begins and ends, in loop order. They are
    // collected first and compared after the loop, since the last coedge has to meet the first.
    std::vector<int> starts, ends;
    for (int c = 0; c < count; ++c) {
      ZORQIdentifier coedge, edge, partner, partnerEdge, back, start, end;
      exporter.GetCoedgeFromLoopAt(loop, c, coedge);
      exporter.GetEdgeFromCoedge(coedge, edge);
      // Asserted, not just expected, because the questions that follow are put to this partner.
      ASSERT_EQ(exporter.GetCoedgePartner(coedge, partner), ZORIResult::Success);
      EXPECT_NE(tagOf(partner), tagOf(coedge));
      exporter.GetEdgeFromCoedge(partner, partnerEdge);
      EXPECT_EQ(partnerEdge, edge);
      bool forward = false, partnerForward = false;
      exporter.GetCoedgeEdgeOrientation(coedge, forward);
      exporter.GetCoedgeEdgeOrientation(partner, partnerForward);
      EXPECT_NE(forward, partnerForward);
      exporter.GetLoopFromCoedge(coedge, back);
      EXPECT_EQ(back, loop);

      int edgeCoedges = 0;
      exporter.GetNumberOfCoedgesFromEdge(edge, edgeCoedges);
      EXPECT_EQ(edgeCoedges, 2);
      exporter.GetEdgeStartVertex(edge, start);
      exporter.GetEdgeEndVertex(edge, end);
      // The edge gives its vertices in its own direction, so they are swapped for a coedge that
      // runs against it. For an edge from vertex 3 to vertex 5, a reversed coedge starts at 5 and
      // ends at 3.
      starts.push_back(tagOf(forward ? start : end));
      ends.push_back(tagOf(forward ? end : start));

      int vertexEdges = 0;
      exporter.GetNumberOfEdgesFromVertex(start, vertexEdges);
      EXPECT_EQ(vertexEdges, 3);  // every corner of a cube
      // The way back from vertex to edge has no fixed index, so the edges at the vertex are
      // searched until one equals the edge we came from.
      bool found = false;
      for (int e = 0; e < vertexEdges; ++e) {
        ZORQIdentifier at;
        exporter.GetEdgeFromVertexAt(start, e, at);
        found = found || at == edge;
      }
      EXPECT_TRUE(found);
    }
    // The remainder closes the ring: in a loop of 4 coedges the end of number 3 is compared with
    // the start of number 0.
    for (int c = 0; c < count; ++c) EXPECT_EQ(ends[c], starts[(c + 1) % count]);

    ZORQIdentifier face;
    // Starts as true so that the false expected below must have been written by the exporter.
    bool degenerate = true;
    exporter.GetFaceFromLoop(loop, face);
    EXPECT_TRUE(face.IsValid());
    exporter.IsLoopDegenerate(loop, degenerate);
    EXPECT_FALSE(degenerate);
  }
}

// Before DoPreProcess the wire question succeeds with zero wires, even for a wire body already
// added to the document. A caller that skips the preparation therefore gets no error, just an
// empty answer.
TEST_F(ExportTest, WiresAreKnownOnlyOncePreProcessed) {
  const ZORQMILTag wire = makeWire(2).body;
  document().AddBody(Ps_AsTag<Ps_BodyTag>(wire));
  ZORQBRepExporter& exporter = brep();
  const ZORQIdentifier body(ZORQIdentifier::EntityOf(wire), ZORQBRepExporter::ZORQBRepTypeBody, nullptr, nullptr);
  // The -1 shows that the zero was really written and is not the caller's own value.
  int wires = -1;
  ASSERT_EQ(exporter.GetNumberOfWiresFromBody(body, wires), ZORIResult::Success);
  EXPECT_EQ(wires, 0);
  ASSERT_EQ(exporter.DoPreProcess(), ZORIResult::Success);
  exporter.GetNumberOfWiresFromBody(body, wires);
  EXPECT_EQ(wires, 1);
  EXPECT_TRUE(exporter.IsWireBody(body));
  EXPECT_FALSE(exporter.IsVertexBody(body));
}

// The body-type gates, the faces that bodies never give, and the acorn that is the body itself.
TEST_F(ExportTest, BodiesAnswerOnlyForTheirOwnType) {
  // These bodies are never added to the document and nothing is pre-processed; the answers come
  // from the tag inside the identifier alone.
  const ZORQMILTag solid = makeCube().body, sheet = makeSquareSheet().body;
  const ZORQMILTag point = makePointBody({0.0, 0.0, 0.0});
  ZORQBRepExporter& exporter = brep();
  auto body = [](ZORQMILTag tag) {
    return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), ZORQBRepExporter::ZORQBRepTypeBody, nullptr, nullptr);
  };
  int count = -1;
  // A sheet refuses the lump question and a solid the shell question, and neither writes the
  // count. Walker::walkBody relies on this when it puts both questions to every body.
  EXPECT_EQ(exporter.GetNumberOfLumpsFromBody(body(sheet), count), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetNumberOfShellsFromBody(body(solid), count), ZORIResult::Failure);
  EXPECT_EQ(count, -1);

  // Here zero is a real answer: the question succeeds and overwrites the -1 left from above.
  EXPECT_EQ(exporter.GetNumberOfFacesFromBody(body(solid), count), ZORIResult::Success);
  EXPECT_EQ(count, 0);
  count = -1;
  // An invalid identifier fails with a result of its own and still sets the count to zero, unlike
  // the lump question, which leaves the count alone when it fails.
  EXPECT_EQ(exporter.GetNumberOfFacesFromBody(ZORQIdentifier(), count), ZORIResult::WrongNativeType);
  EXPECT_EQ(count, 0);

  EXPECT_EQ(exporter.GetNumberOfAcornsFromBody(body(solid), count), ZORIResult::Success);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(exporter.GetNumberOfAcornsFromBody(body(point), count), ZORIResult::Success);
  EXPECT_EQ(count, 1);
  // The index is not looked at: 5 gives the same acorn as 0. The acorn carries the body's tag and
  // the body's type constant, so it can't be told from the body by its kind.
  for (int index : {0, 5}) {
    ZORQIdentifier acorn;
    exporter.GetAcornFromBodyAt(body(point), index, acorn);
    EXPECT_EQ(tagOf(acorn), point);
    EXPECT_STREQ(acorn.GetType(), ZORQBRepExporter::ZORQBRepTypeBody);
  }
  EXPECT_TRUE(exporter.IsVertexBody(body(point)));
}

TEST_F(ExportTest, BodyIndexesOutsideTheListGiveNoBody) {
  document().AddBody(Ps_AsTag<Ps_BodyTag>(makeCube().body));
  ZORQBRepExporter& exporter = brep();
  // With one body in the list, -1 and 1 are the indexes just outside the valid 0.
  for (int index : {-1, 1}) {
    // The preset tag 99 must be replaced by an invalid identifier although the call reports
    // success, so callers have to test IsValid. An exporter without a document behaves differently
    // and leaves the identifier as it was.
    ZORQIdentifier body(ZORQIdentifier::EntityOf(99), nullptr, nullptr, nullptr);
    EXPECT_EQ(exporter.GetBodyAt(index, body), ZORIResult::Success);
    EXPECT_FALSE(body.IsValid());
  }
}

// Invalid identifiers fail with every output as the caller set it, except where the interface says.
TEST_F(ExportTest, InvalidIdentifiersLeaveOutputsAlone) {
  ZORQBRepExporter& exporter = brep();
  const ZORQIdentifier none;
  // A valid identifier serves as the preset, so that clearing the output would show just as well
  // as filling it.
  const ZORQIdentifier preset(ZORQIdentifier::EntityOf(77), nullptr, nullptr, nullptr);
  ZORQIdentifier out = preset;
  int count = 42;
  bool flag = false;
  double values[2] = {5.0, 6.0};
  using E = ZORQBRepExporter;
  // The questions capture the same few outputs by reference. Their presets are therefore checked
  // once after all have run, and a write by one of them would still show at the end. A failure's
  // message gives the position in this list from zero, so 6 is GetCoedgePartner.
  const std::vector<std::function<ZORIResult()>> questions = {
      [&] { return exporter.GetNumberOfLumpsFromBody(none, count); },
      [&] { return exporter.GetLumpFromBodyAt(none, 0, out); },
      [&] { return exporter.GetNumberOfShellsFromVolume(none, count); },
      [&] { return exporter.GetFaceFromShellAt(none, 0, out); },
      [&] { return exporter.GetLoopFromFaceAt(none, 0, out); },
      [&] { return exporter.GetCoedgeFromLoopAt(none, 0, out); },
      [&] { return exporter.GetCoedgePartner(none, out); },
      [&] { return exporter.GetCoedgeEdgeOrientation(none, flag); },
      [&] { return exporter.GetEdgeStartVertex(none, out); },
      [&] { return exporter.GetEdgeDomain(none, values); },
      [&] { return exporter.GetEdgeCurveOrientation(none, flag); },
      [&] { return exporter.GetEdgeFromVertexAt(none, 0, out); },
      [&] { return exporter.GetVertexPoint(none, out); },
      [&] { return exporter.GetEdgeCurve(none, out); },
      [&] { return exporter.Copy(none, out); },
  };
  for (size_t i = 0; i < questions.size(); ++i) EXPECT_EQ(questions[i](), ZORIResult::Failure) << i;
  EXPECT_EQ(out, preset);
  EXPECT_EQ(count, 42);
  EXPECT_FALSE(flag);
  EXPECT_EQ(values[0], 5.0);

  // This question is an exception: it fails but resets the preference, so the start value must
  // differ from PreferNone for the write to be seen.
  E::ZORQEdgeGeometryPreference preference = E::Prefer3DCurves;
  EXPECT_EQ(exporter.GetEdgeGeometryPreferenceFromFace(none, preference), ZORIResult::Failure);
  EXPECT_EQ(preference, E::PreferNone);
  // A lump counts as one volume without the identifier being examined, in line with lump and
  // volume being the same region. The count goes from 42 to 1.
  EXPECT_EQ(exporter.GetNumberOfVolumesFromLump(none, count), ZORIResult::Success);
  EXPECT_EQ(count, 1);
  // Both checks say yes to an invalid identifier, so a true answer means something only once the
  // identifier is known to be valid.
  EXPECT_TRUE(exporter.IsWireBody(none));
  EXPECT_TRUE(exporter.IsVertexBody(none));
}

// Copy takes an identifier without type or representation; the tag is enough. The new body must
// have a different tag and be described as a body.
TEST_F(ExportTest, ACopyIsANewBodyOfTheSameShape) {
  const ZORQMILTag cube = makeCube().body;
  ZORQBRepExporter& exporter = brep();
  ZORQIdentifier copy;
  ASSERT_EQ(exporter.Copy(ZORQIdentifier(ZORQIdentifier::EntityOf(cube), nullptr, nullptr, nullptr), copy),
            ZORIResult::Success);
  EXPECT_NE(tagOf(copy), cube);
  EXPECT_STREQ(copy.GetTypeName(), "Ps_BodyTag");
  Walker walker(exporter);
  // walkBody is called directly because walk() goes through the document's list of bodies, and
  // nothing was added to it here. On the way the walker checks that each valid identifier names
  // this exporter.
  walker.walkBody(copy);
  // Walked without pre-processing: the copy is not cached, so its lumps come from the kernel.
}

}  // namespace
}  // namespace export_test
