// The geometry the B-rep exporter hands out: cached objects that the framework's geometry exporter can read,
// released on request, the precision of vertices and edges, and boxes.
#include <cmath>

#include "attributes/ps_attent.h"
#include "export_fixture.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "zorqcurve3d.h"
#include "zorqgkgeometryexporter.h"
#include "zorqpoint.h"

namespace export_test {
namespace {

using kernel::testing::makeCube;
using kernel::testing::makeCubeWithCavity;

class Geometry : public ExportTest {
 protected:
  // The cube of side 2 with points, lines and planes, walked once.
  void SetUp() override {
    ExportTest::SetUp();
    cube_ = makeCube(true, 2.0).body;
    document().AddBody(Ps_AsTag<Ps_BodyTag>(cube_));
    exporter_ = &brep();
    ASSERT_EQ(exporter_->DoPreProcess(), ZORIResult::Success);
    walk_ = Walker(*exporter_).walk();
  }
  const std::vector<ZORQIdentifier>& all(const char* type) { return walk_.handedOut.at(type); }

  ZORQMILTag cube_ = 0;
  ZORQBRepExporter* exporter_ = nullptr;
  Walk walk_;
};

TEST_F(Geometry, VertexPointsAreTheCornersAndStayTheSameObject) {
  for (const ZORQIdentifier& vertex : all(ZORQBRepExporter::ZORQBRepTypeVertex)) {
    ZORQIdentifier point, again;
    ASSERT_EQ(exporter_->GetVertexPoint(vertex, point), ZORIResult::Success);
    EXPECT_STREQ(point.GetTypeName(), "ZORQPoint3D");
    const auto* corner = static_cast<const ZORQPoint3D*>(point.GetEntity());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE((*corner)[i] == 0.0 || (*corner)[i] == 2.0) << (*corner)[i];
    exporter_->GetVertexPoint(vertex, again);
    EXPECT_EQ(again.GetEntity(), point.GetEntity());
  }
}

TEST_F(Geometry, EdgeCurvesAreReadableAndHeldUntilReleased) {
  ZORQGeometryExporter* reader = nullptr;
  ASSERT_EQ(exporter_->GetGeometryExporter(reader), ZORIResult::Success);
  const ZORQIdentifier& edge = all(ZORQBRepExporter::ZORQBRepTypeEdge).front();

  ZORQIdentifier curve, again;
  ASSERT_EQ(exporter_->GetEdgeCurve(edge, curve), ZORIResult::Success);
  EXPECT_STREQ(curve.GetTypeName(), "ZORQCurve3D");
  ZORQ3DCurveType type{};
  ASSERT_EQ(reader->GetCurveType(curve, type), ZORIResult::Success);
  EXPECT_EQ(static_cast<int>(type), 1);  // a line
  exporter_->GetEdgeCurve(edge, again);
  EXPECT_EQ(again, curve);

  // The edge runs one side of the cube, whichever way.
  double domain[2];
  ASSERT_EQ(exporter_->GetEdgeDomain(edge, domain), ZORIResult::Success);
  EXPECT_LT(domain[0], domain[1]);

  // Another kind, or kind 3, releases nothing; the curve's own kind does, and the next request builds anew.
  for (int kind : {0, 2, 3, 4}) EXPECT_EQ(exporter_->ReleaseGeometryOfTopology(edge, kind), ZORIResult::Failure);
  EXPECT_NE(ZORQGkGeometryExporter::FindCurve(curve), nullptr);
  EXPECT_EQ(exporter_->ReleaseGeometryOfTopology(edge, 1), ZORIResult::Failure);
  EXPECT_EQ(ZORQGkGeometryExporter::FindCurve(curve), nullptr);
  ASSERT_EQ(exporter_->GetEdgeCurve(edge, again), ZORIResult::Success);
  EXPECT_NE(ZORQGkGeometryExporter::FindCurve(again), nullptr);
}

// A coedge runs over its edge's domain, negated when it runs against the edge.
TEST_F(Geometry, CoedgeDomainsFollowTheirSense) {
  for (const ZORQIdentifier& coedge : all(ZORQBRepExporter::ZORQBRepTypeCoedge)) {
    ZORQIdentifier edge;
    bool forward = false;
    double own[2], ofEdge[2];
    exporter_->GetEdgeFromCoedge(coedge, edge);
    exporter_->GetCoedgeEdgeOrientation(coedge, forward);
    ASSERT_EQ(exporter_->GetCoedgeDomain(coedge, own), ZORIResult::Success);
    exporter_->GetEdgeDomain(edge, ofEdge);
    EXPECT_DOUBLE_EQ(own[0], forward ? ofEdge[0] : -ofEdge[1]);
    EXPECT_DOUBLE_EQ(own[1], forward ? ofEdge[1] : -ofEdge[0]);
    ZORQIdentifier pcurve(ZORQIdentifier::EntityOf(5), nullptr, nullptr, nullptr);
    EXPECT_EQ(exporter_->GetCoedgePCurve(coedge, pcurve), ZORIResult::Failure);  // the cube has none
    EXPECT_EQ(tagOf(pcurve), 5);
  }
}

TEST_F(Geometry, VerticesAndEdgesArePreciseUpToFiveNanometres) {
  const ZORQIdentifier& vertex = all(ZORQBRepExporter::ZORQBRepTypeVertex).front();
  const ZORQIdentifier& edge = all(ZORQBRepExporter::ZORQBRepTypeEdge).front();
  bool precise = false;
  double tolerance = -1.0;
  ASSERT_EQ(exporter_->IsVertexPrecise(vertex, precise, tolerance), ZORIResult::Success);
  EXPECT_TRUE(precise);
  EXPECT_LE(tolerance, 5e-9);
  ASSERT_EQ(exporter_->IsEdgePrecise(edge, precise, tolerance), ZORIResult::Success);
  EXPECT_TRUE(precise);

  // A refused query (a face is no vertex), like an invalid identifier, leaves both outputs alone.
  const ZORQIdentifier& face = all(ZORQBRepExporter::ZORQBRepTypeFace).front();
  for (const ZORQIdentifier& asked : {face, ZORQIdentifier()}) {
    precise = true;
    tolerance = -1.0;
    EXPECT_EQ(exporter_->IsVertexPrecise(asked, precise, tolerance), ZORIResult::Failure);
    EXPECT_EQ(exporter_->IsEdgePrecise(asked, precise, tolerance), ZORIResult::Failure);
    EXPECT_TRUE(precise);
    EXPECT_EQ(tolerance, -1.0);
  }
}

// An edge asked before it has a curve gets one later: the curve handed out then is held by the exporter.
TEST_F(ExportTest, ACurveMadeAfterAnEmptyAnswerIsKeptAlive) {
  const ZORQMILTag cube = makeCube().body;
  document().AddBody(Ps_AsTag<Ps_BodyTag>(cube));
  ZORQBRepExporter& exporter = brep();
  const Walk walk = Walker(exporter).walk();
  const ZORQIdentifier& edge = walk.handedOut.at(ZORQBRepExporter::ZORQBRepTypeEdge).front();

  ZORQIdentifier curve;
  EXPECT_EQ(exporter.GetEdgeCurve(edge, curve), ZORIResult::Failure);
  EXPECT_FALSE(curve.IsValid());

  // The edge from the origin to (1, 0, 0) along the x axis.
  ZORQIdentifier start, end;
  exporter.GetEdgeStartVertex(edge, start);
  exporter.GetEdgeEndVertex(edge, end);
  for (auto [vertex, x] : {std::pair{start, 0.0}, std::pair{end, 1.0}}) {
    ZORQMILPointDef at;
    at.x = x;
    ZORQMILTag point = 0, vertexTag = tagOf(vertex);
    ASSERT_EQ(ZORQMILCreatePoint(&at, &point), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILVertexAttachPoint(1, &vertexTag, &point), ZORQMIL_OK);
  }
  ZORQMILLineDef def;
  ZORQMILTag line = 0, edgeTag = tagOf(edge);
  ASSERT_EQ(ZORQMILCreateLine(&def, &line), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &edgeTag, &line), ZORQMIL_OK);
  ASSERT_EQ(exporter.GetEdgeCurve(edge, curve), ZORIResult::Success);
  EXPECT_NE(ZORQGkGeometryExporter::FindCurve(curve), nullptr);
}

// A face hands out its surface, the same object when asked again, and its analytic surface; its edges are
// to be read from their 3D curves.
TEST_F(Geometry, AFaceHandsOutItsSurfaceObject) {
  const ZORQIdentifier& face = all(ZORQBRepExporter::ZORQBRepTypeFace).front();
  ZORQIdentifier surface(ZORQIdentifier::EntityOf(3), nullptr, nullptr, nullptr), again;
  EXPECT_EQ(exporter_->GetFaceSurface(face, surface), ZORIResult::Success);
  EXPECT_NE(tagOf(surface), 3);
  EXPECT_STREQ(surface.GetTypeName(), "Gk_Surface3");
  EXPECT_EQ(exporter_->GetFaceSurface(face, again), ZORIResult::Success);
  EXPECT_EQ(again, surface);
  ZORQIdentifier analytic(ZORQIdentifier::EntityOf(3), nullptr, nullptr, nullptr);
  EXPECT_EQ(exporter_->GetFaceSurfaceAnalytic(face, analytic), ZORIResult::Success);
  EXPECT_NE(tagOf(analytic), 3);
  bool forward = false;
  ASSERT_EQ(exporter_->GetFaceSurfaceOrientation(face, forward), ZORIResult::Success);
  ZORQBRepExporter::ZORQEdgeGeometryPreference preference = ZORQBRepExporter::PreferNone;
  EXPECT_EQ(exporter_->GetEdgeGeometryPreferenceFromFace(face, preference), ZORIResult::Success);
  EXPECT_EQ(preference, ZORQBRepExporter::Prefer3DCurves);
}

// The sense and span the writer recorded on a face are what the face answers.
TEST_F(Geometry, ARecordedSenseAndSpanComeFirst) {
  const ZORQIdentifier& face = all(ZORQBRepExporter::ZORQBRepTypeFace).front();
  for (int sense : {0, 1}) {
    ZORQDynamicArray<int> integers;
    integers.add(sense);
    integers.add(0);
    ASSERT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(tagOf(face), integers));
    bool forward = sense == 0;
    ASSERT_EQ(exporter_->GetFaceSurfaceOrientation(face, forward), ZORIResult::Success);
    EXPECT_EQ(forward, sense == 1);
  }
  ZORQDynamicArray<double> corners;
  for (double value : {-1.0, 2.0, 3.0, 5.0}) corners.add(value);  // u low, v low, u high, v high
  ASSERT_TRUE(Ps_AttEnt::Instance().setDoubleAttribs(tagOf(face), corners));
  double u[2], v[2];
  ASSERT_EQ(exporter_->GetFaceSpan(face, u, v), ZORIResult::Success);
  EXPECT_EQ(u[0], -1.0);
  EXPECT_EQ(u[1], 3.0);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_EQ(v[1], 5.0);
}

TEST_F(ExportTest, ABoxThatCannotBeFoundLeavesTheCornersAlone) {
  ZORQBRepExporter& exporter = brep();
  double low[3] = {7.0, 7.0, 7.0}, high[3] = {8.0, 8.0, 8.0};
  const ZORQIdentifier noEntity(ZORQIdentifier::EntityOf(987654), ZORQBRepExporter::ZORQBRepTypeEdge, nullptr, nullptr);
  EXPECT_EQ(exporter.GetBoundingBox(noEntity, low, high), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetBoundingBox(ZORQIdentifier(), low, high), ZORIResult::Failure);
  EXPECT_EQ(low[0], 7.0);
  EXPECT_EQ(high[2], 8.0);
}

// Each shell of a solid with a cavity has the box of its own faces: the outer cube [0, 3] and the cavity [1, 2].
TEST_F(ExportTest, EachShellOfASolidHasItsOwnBox) {
  document().AddBody(Ps_AsTag<Ps_BodyTag>(kernel::testing::makeCubeWithCavityGeometry().body));
  ZORQBRepExporter& exporter = brep();
  ASSERT_EQ(exporter.DoPreProcess(), ZORIResult::Success);
  const Walk walk = Walker(exporter).walk();
  std::set<std::pair<double, double>> spans;
  for (const ZORQIdentifier& shell : walk.handedOut.at(ZORQBRepExporter::ZORQBRepTypeShell)) {
    double low[3], high[3];
    ASSERT_EQ(exporter.GetBoundingBox(shell, low, high), ZORIResult::Success);
    spans.insert({low[0], high[0]});
  }
  EXPECT_EQ(spans.size(), 2u);
}

}  // namespace
}  // namespace export_test
